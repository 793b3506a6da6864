/*
 * Ties the names of six component types, and of chosen fields in each, to the C++ members behind
 * them. Each chain starts with a type's registered name, then adds one field name with its
 * pointer-to-member at a time. RegisterRenderTypes only fills TypeRegistry; it creates no
 * component itself.
 */
#include "engine/RenderTypes.hpp"

#include "engine/Fog.hpp"
#include "engine/Light.hpp"
#include "engine/Line.hpp"
#include "engine/MeshFilter.hpp"
#include "engine/MeshRenderer.hpp"
#include "engine/ParticleEffect.hpp"
#include "engine/TypeRegistry.hpp"

namespace engine {

// The registered names are plain strings, so renaming a C++ member does not change them; both must
// be edited to keep them equal.
void RegisterRenderTypes() {
    TypeRegistry::RegisterComponent<MeshFilter>("MeshFilter")
        .Field("primitive", &MeshFilter::primitive)
        .Field("size", &MeshFilter::size)
        .Field("mesh", &MeshFilter::mesh);
    TypeRegistry::RegisterComponent<MeshRenderer>("MeshRenderer")
        .Field("color", &MeshRenderer::color)
        .Field("texture", &MeshRenderer::texture)
        .Field("unlit", &MeshRenderer::unlit);
    TypeRegistry::RegisterComponent<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambient", &Light::ambient);
    TypeRegistry::RegisterComponent<Line>("Line")
        .Field("points", &Line::points)
        .Field("width", &Line::width)
        .Field("color", &Line::color)
        .Field("loop", &Line::loop);
    TypeRegistry::RegisterComponent<Fog>("Fog")
        .Field("color", &Fog::color)
        .Field("start", &Fog::start)
        .Field("end", &Fog::end);
    TypeRegistry::RegisterComponent<ParticleEffect>("ParticleEffect")
        .Field("duration", &ParticleEffect::duration)
        .Field("destroyWhenDone", &ParticleEffect::destroyWhenDone);
}

}  // namespace engine

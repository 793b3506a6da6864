#include "engine/EngineTypes.hpp"

#include "engine/AudioListener.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/UiRect.hpp"

namespace engine {

void RegisterEngineTypes() {
    TypeRegistry::RegisterComponent<Transform>("Transform");
    TypeRegistry::RegisterComponent<UiRect>("UiRect")
        .Base<Transform>()
        .Field("anchorMin", &UiRect::anchorMin)
        .Field("anchorMax", &UiRect::anchorMax)
        .Field("pivot", &UiRect::pivot)
        .Field("anchoredPosition", &UiRect::anchoredPosition)
        .Field("sizeDelta", &UiRect::sizeDelta);
    // Where a scene's positional sounds are heard from (without one, from the main camera).
    TypeRegistry::RegisterComponent<AudioListener>("AudioListener");
}

}  // namespace engine

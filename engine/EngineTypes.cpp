#include "engine/EngineTypes.hpp"

#include "engine/AudioListener.hpp"
#include "engine/SoundSource.hpp"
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
    // Made by code (a car's engine note); readable so that sessions can hear what it does.
    TypeRegistry::RegisterComponent<SoundSource>("SoundSource")
        .Property("pitch", &SoundSource::pitch, &SoundSource::set_pitch)
        .Property("volume", &SoundSource::volume, &SoundSource::set_volume);
}

}  // namespace engine

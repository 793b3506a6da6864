#include "engine/EngineTypes.hpp"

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
}

}  // namespace engine

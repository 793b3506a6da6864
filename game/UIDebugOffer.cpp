/*
 * Switches its own scene object off as soon as it awakes.
 */
#include "game/UIDebugOffer.hpp"

#include "engine/SceneObject.hpp"

namespace ConceptLikeMirel {

void UIDebugOffer::Awake() { gameObject().SetActive(false); }

}  // namespace ConceptLikeMirel

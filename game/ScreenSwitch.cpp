/*
 * Hides before showing, so an object in both lists ends active; empty references are skipped.
 */
#include "game/ScreenSwitch.hpp"

#include "engine/SceneObject.hpp"

namespace Game {

void ScreenSwitch::Apply() {
    for (const auto& object : hide)
        if (object) object->SetActive(false);
    for (const auto& object : show)
        if (object) object->SetActive(true);
}

}  // namespace Game

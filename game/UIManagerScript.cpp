/*
 * Drives the main menu's buttons: it plays the start button's animations, enables the level
 * panel's animator, and turns a level button's index into a scene for SceneLoader.
 */
#include "game/UIManagerScript.hpp"

#include <array>

#include "engine/Application.hpp"
#include "engine/SceneObject.hpp"
#include "game/SceneLoader.hpp"

namespace Game {
namespace {

// The level buttons' scenes in button order; the last two share their scene.
constexpr std::array kLevelScenes{Scenes::MenuScene, Scenes::level1, Scenes::level2, Scenes::level4, Scenes::level5,
                                  Scenes::level6,    Scenes::level7, Scenes::level8, Scenes::load9,  Scenes::load9};

}  // namespace

void UIManagerScript::StartGame() {
    if (startButton) startButton->SetBool("isHidden", true);
    // The panel is looked up by name on each press; a missing panel or animator is passed over.
    if (engine::SceneObject* panel = engine::SceneObject::Find("Panel_level"))
        if (auto* animator = panel->GetComponent<engine::Animator>()) animator->set_enabled(true);
}

void UIManagerScript::Play() {
    if (startButton) startButton->Play("btn_start_slide_in");
    if (exitButton) exitButton->SetActive(true);
}

void UIManagerScript::ExitGame() { engine::Application::Quit(); }

// Index 2 (StartLevel3) gives level2. An index outside 0 to 9 throws std::out_of_range, a negative
// one too, as the cast makes it huge.
Scenes UIManagerScript::LevelScene(int index) { return kLevelScenes.at(static_cast<std::size_t>(index)); }

void UIManagerScript::StartLevel(int index) { SceneLoader::SwitchToScene(LevelScene(index), -1); }

}  // namespace Game

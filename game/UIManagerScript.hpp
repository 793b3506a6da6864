#pragma once

#include "engine/Animator.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "gameplay/Scenes.hpp"

namespace Game {

/// The main menu's buttons: the start button's slide, the level choice and quitting. Every
/// operation is bound to a button.
class UIManagerScript : public engine::Component {
public:
    engine::Ref<engine::Animator> startButton;
    engine::Ref<engine::SceneObject> exitButton;

    /// Hides the start button and slides in the level panel ("Panel_level").
    void StartGame();
    /// Slides the start button back in and shows the exit button.
    void Play();
    void StartLevel1() { StartLevel(0); }
    void StartLevel2() { StartLevel(1); }
    void StartLevel3() { StartLevel(2); }
    void StartLevel4() { StartLevel(3); }
    void StartLevel5() { StartLevel(4); }
    void StartLevel6() { StartLevel(5); }
    void StartLevel7() { StartLevel(6); }
    void StartLevel8() { StartLevel(7); }
    void StartLevel9() { StartLevel(8); }
    void StartLevel10() { StartLevel(9); }
    /// Quits the application.
    void ExitGame();

    /// The scene of level button `index` (0 for StartLevel1).
    static Scenes LevelScene(int index);

private:
    static void StartLevel(int index);
};

}  // namespace Game

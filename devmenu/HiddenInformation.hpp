#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Input.hpp"
#include "engine/Routine.hpp"
#include "engine/EngineFwd.hpp"
#include "foundation/events/SafeEvent.hpp"

namespace ZUV {

/// The hidden spot that opens the developer menu: kTapsToOpen taps within kSeriesSeconds
/// (scaled) open the access gate in a scene of its own ("HiddenMenu"); the right code opens
/// the menu there. A tap is a click on a UI element, a press on a world object's collider.
/// Main thread only.
class HiddenInformation : public engine::Component,
                          public engine::IPointerClickHandler,
                          public engine::IPointerDownHandler {
public:
    /// The scene the gate and the menu are shown in (the scene list holds it).
    static constexpr const char* kSceneName = "HiddenMenu";
    static constexpr int kTapsToOpen = 6;
    static constexpr float kSeriesSeconds = 8;

    /// Taps are counted.
    bool active = true;
    /// Taps since the first tap of the series.
    int clicksInRow = 0;

    /// A tap on a UI element.
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    /// A tap on a collider: it counts as it goes down, whether or not it comes up there.
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    /// One tap of the series; the sixth within the series' time opens the gate.
    void CountTap();
    /// Ends the series.
    void ClearCountClicks();
    void OnDestroy() override;

    /// Leaves the active scene for "HiddenMenu" and opens the access gate there; the code is
    /// the settings' `hidden_menu_access_code`, a cancel goes back to the scene left.
    static void ShowAccessWindow();
    /// Opens the menu in the active scene; closing it goes back to `backToSceneName`.
    static void ShowWindow(const std::string& backToSceneName);
    /// The menu window has been built (since the context began).
    static bool isOpened();
    static void set_isOpened(bool opened);
    /// Told the menu's line group while the menu is built, after the tool entries (superseded
    /// by the registry's GUILine entries).
    static SafeEvent<void(engine::Transform*)>& onCreateGUI();

private:
    engine::RoutineHandle clear_;
};

}  // namespace ZUV

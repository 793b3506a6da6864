#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Input.hpp"
#include "engine/Object.hpp"

namespace engine {
struct LogEntry;
}

namespace ZUV {

/// The testers' overlay, on the service container: a button showing the frame rate that opens
/// a label with the scene, its time, the interstitials shown, the real time and the frame
/// rate, and a time-scale control; the errors logged meanwhile behind an "ERRORS: N" button,
/// readable full screen and copied to the clipboard by "Click to copy". The main button can be
/// dragged about the screen. Main thread only.
class TestHelper : public engine::Component {
public:
    /// On the main button: a pointer going down on it drags the button until it comes up.
    class MainButtonGrip final : public engine::Component,
                                 public engine::IPointerDownHandler,
                                 public engine::IDragHandler,
                                 public engine::IPointerUpHandler {
    public:
        engine::Ref<TestHelper> helper;
        void OnPointerDown(const engine::PointerEventData& event) override;
        void OnDrag(const engine::PointerEventData& event) override;
        void OnPointerUp(const engine::PointerEventData& event) override;
    };

    static constexpr int kPortraitLineLength = 55;
    static constexpr int kLandscapeLineLength = 110;
    static constexpr int kStackLines = 3;
    static constexpr float kMaxTimeScale = 6;

    /// Adds the overlay to the service container (on) or removes it (off).
    static void SetShown(bool on);

    int errorsCount = 0;
    /// Extra lines the wrapped error texts take.
    int additionalLine = 0;
    int interShownCount = 0;
    /// Characters on one line of the error log.
    int maxLogLineCount = kPortraitLineLength;
    int lastFPS = 0;
    /// Real time of the next label refresh.
    float nextUpdateTime = 0;
    bool open = true;
    bool openErrorsLog = false;
    bool firstChange = true;
    /// The main button is being dragged.
    bool drag = false;
    /// Where the pointer grabbed the main button, from its lower-left corner (pixels).
    glm::vec2 startTouch{0, 0};
    /// The main button.
    engine::Ref<engine::UiRect> mainBtnRect;
    std::string totalSystemInfo;
    /// The collected errors.
    std::string errorsList;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    /// Collects errors, assertions and exceptions; plain lines and warnings are ignored.
    void OnLog(const engine::LogEntry& entry);
    void OnFullscreenAdVisibilityChanged(bool visible);
    /// The label's text for now.
    std::string SystemInfoText() const;
    /// The main button: the label and the time-scale control shown or hidden.
    void ToggleOpen();
    void OpenErrorsLog();
    void CloseErrorsLog();
    /// Copies the collected errors to the clipboard.
    void CopyErrors() const;
    /// The time scale `halfSteps` half-steps further, within 0 .. kMaxTimeScale.
    void ChangeTimeScale(int halfSteps);
    /// Starts dragging the main button from `pointer` (screen pixels); a drag that moves it is
    /// not a click on it.
    void BeginDrag(glm::vec2 pointer);
    /// While dragging: the main button follows `pointer`, grabbed where it was.
    void DragTo(glm::vec2 pointer);
    void EndDrag();

private:
    void BuildOverlay();
    /// Leaves the log and the advert visibility, and removes the overlay.
    void StopListening();
    void Refresh();

    /// The pointer holding the main button has moved it.
    bool dragMoved_ = false;
    engine::Ref<engine::SceneObject> overlay_;
    engine::Ref<engine::Text> mainLabel_, infoLabel_, scaleLabel_, errorsLabel_, logText_;
    engine::Ref<engine::SceneObject> infoPanel_, errorsButton_, logPanel_;
};

}  // namespace ZUV

/*
 * Keeps a tally of logged errors, fullscreen adverts shown and the frame rate, and paints it onto
 * an overlay built in code. Enabling subscribes to the log and the advert events, builds the
 * widgets and then fills them; disabling or destroying undoes that. Taps change plain fields and
 * call Refresh, which copies them into the widgets, while OnLog writes the error widgets itself.
 * LateUpdate samples the frame rate about once a second. Pointer events on the main button reach
 * the drag methods through a grip component on the same object.
 */
#include "devmenu/TestHelper.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "ads_interop/AdsInterop.hpp"
#include "engine/Button.hpp"
#include "engine/Log.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "engine/UiRect.hpp"
#include "foundation/lifecycle/OrientationMonitor.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "platform/Clipboard.hpp"
#include "ui_services/CanvasConstructor.hpp"

namespace ZUV {
namespace {

std::string ShortNumber(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}

// The limits are exclusive: 14 is red, 15 to 49 orange, and 50 upwards carries no tag.
std::string ColouredFps(int fps) {
    const std::string number = std::to_string(fps);
    if (fps < 15) return "<color=red>" + number + "</color>";
    if (fps < 50) return "<color=orange>" + number + "</color>";
    return number;
}

// A button whose label the overlay rewrites; `anchor` is min (x, y) then max (z, w).
engine::Text* AddOverlayButton(engine::Transform* parent, const std::string& label, glm::vec4 anchor,
                               const engine::Action& onClick, engine::SceneObject** object = nullptr) {
    engine::Button* button = CanvasConstructor::AddButton(parent, label, onClick);
    auto* rect = button->gameObject().rect();
    rect->anchorMin = {anchor.x, anchor.y};
    rect->anchorMax = {anchor.z, anchor.w};
    // A zero sizeDelta makes the button exactly fill its anchors, so its size is a fraction of the
    // parent: x from 0.01 to 0.075 is 6.5% of the width.
    rect->sizeDelta = {0, 0};
    if (object) *object = &button->gameObject();
    return button->gameObject().GetComponentInChildren<engine::Text>();
}

}  // namespace

// The component's presence is the on/off state, so switching on twice adds no second overlay.
void TestHelper::SetShown(bool on) {
    engine::SceneObject& container = ServiceContainer::gameObject();
    TestHelper* helper = container.GetComponent<TestHelper>();
    if (on && !helper) container.AddComponent<TestHelper>();
    if (!on && helper) engine::SceneObject::Destroy(helper);
}

void TestHelper::OnEnable() {
    maxLogLineCount = OrientationMonitor::IsLandscape() ? kLandscapeLineLength : kPortraitLineLength;
    // Listening starts before the overlay exists, so an error logged during the build is still
    // collected; OnLog tests the widgets for that reason.
    engine::Log::AddListener({this, &TestHelper::OnLog});
    ADS::AdsInterop::add_OnFullscreenAdVisibilityChanged({this, &TestHelper::OnFullscreenAdVisibilityChanged});
    BuildOverlay();
    Refresh();
}

void TestHelper::OnDisable() { StopListening(); }

// A destroyed helper may not hear its disabling first.
void TestHelper::OnDestroy() { StopListening(); }

void TestHelper::StopListening() {
    engine::Log::RemoveListener({this, &TestHelper::OnLog});
    ADS::AdsInterop::remove_OnFullscreenAdVisibilityChanged({this, &TestHelper::OnFullscreenAdVisibilityChanged});
    if (overlay_) engine::SceneObject::Destroy(overlay_.get());
    // Clearing the reference keeps a second call, from OnDestroy after OnDisable, from destroying
    // the overlay again, and makes Refresh return early.
    overlay_ = nullptr;
}

void TestHelper::OnLog(const engine::LogEntry& entry) {
    if (entry.type == engine::LogType::Log || entry.type == engine::LogType::Warning) return;
    ++errorsCount;
    std::string appended = "-- " + entry.message + "\n";
    std::istringstream stack(entry.stack);
    int lines = 0;
    // The count is tested before the read, and empty lines don't use it up: at most the first
    // three non-empty stack lines are kept.
    for (std::string line; lines < kStackLines && std::getline(stack, line);)
        if (!line.empty()) {
            appended += " > " + line + "\n";
            ++lines;
        }
    appended += "\n";
    // Whole extra lines by integer division over the entire entry, line breaks included: 130 bytes
    // at 55 a line add 2. The max keeps a zero line length from dividing by zero.
    additionalLine += static_cast<int>(appended.size()) / std::max(1, maxLogLineCount);
    errorsList += appended;
    // BuildOverlay assigns errorsLabel_ before errorsButton_, so testing the button covers both.
    if (errorsButton_) {
        errorsButton_->SetActive(true);
        errorsLabel_->text = "ERRORS: " + std::to_string(errorsCount);
    }
    if (logText_) logText_->text = errorsList;
}

void TestHelper::OnFullscreenAdVisibilityChanged(bool visible) {
    // Only the appearance counts; the advert's disappearance raises the same event with false.
    if (visible) ++interShownCount;
}

std::string TestHelper::SystemInfoText() const {
    const double real = engine::Time::realtimeSinceStartupAsDouble();
    char clock[32];
    // Minutes don't roll over into hours: 125.7 s shows as 02:05 and 3700 s as 61:40.
    std::snprintf(clock, sizeof clock, "%02d:%02d", static_cast<int>(real / 60), static_cast<int>(std::fmod(real, 60)));
    return "Scene: <b>" + engine::SceneManager::GetActiveScene().name() + "</b> : " +
           std::to_string(static_cast<int>(engine::Time::timeSinceLevelLoad())) + " sec" + "\nInter count " +
           std::to_string(interShownCount) + "\nTime: " + clock + " FPS: " + ColouredFps(lastFPS);
}

void TestHelper::LateUpdate() {
    // Real time drives the refresh, so the label keeps updating when the time scale is 0.
    if (engine::Time::realtimeSinceStartup() < nextUpdateTime) return;
    nextUpdateTime = engine::Time::realtimeSinceStartup() + 1;
    const float frame = engine::Time::unscaledDeltaTime();
    // The frame time is a float: 1/60 s reads back as 59.99… frames a second.
    lastFPS = frame > 0 ? static_cast<int>(1.0 / frame + 1e-3) : 0;
    // The text is composed only while the panel is open, so a reopened panel shows the previous
    // text until the next tick.
    if (open) totalSystemInfo = SystemInfoText();
    Refresh();
}

void TestHelper::ToggleOpen() {
    open = !open;
    Refresh();
}

// The open log covers the whole screen, so the game under it takes no taps; any tap on it closes it.
void TestHelper::OpenErrorsLog() {
    openErrorsLog = true;
    Refresh();
}

void TestHelper::CloseErrorsLog() {
    openErrorsLog = false;
    Refresh();
}

void TestHelper::CopyErrors() const { platform::Clipboard::SetText(errorsList); }

void TestHelper::ChangeTimeScale(int halfSteps) {
    // Counts in half-steps after rounding down, so an odd scale lands on the grid: 1.3 gives
    // floor(2.6) = 2, and one step up makes 3, or 1.5. The clamp at 12 half-steps holds the scale
    // at 6.
    const float steps = std::floor(engine::Time::timeScale() * 2) + static_cast<float>(halfSteps);
    engine::Time::set_timeScale(std::clamp(steps, 0.0f, kMaxTimeScale * 2) * 0.5f);
    firstChange = false;
    Refresh();
}

void TestHelper::BeginDrag(glm::vec2 pointer) {
    if (!mainBtnRect) return;
    drag = true;
    dragMoved_ = false;
    // Keeping the grab offset from the corner stops the button from jumping to the pointer on the
    // first move.
    startTouch = pointer - glm::vec2(mainBtnRect->GetWorldCorners()[0]);
}

// Screen-space UI has its corners in pixels; the canvas scale turns pixels into its units.
void TestHelper::DragTo(glm::vec2 pointer) {
    engine::UiRect* button = mainBtnRect.get();
    if (!drag || !button) return;
    // The distance still to go is measured from the button's present corner, so errors don't add
    // up over a drag. With pointer x 300, grab offset 10 and corner 280, moved is 10 pixels; at a
    // canvas scale of 2 that is 5 units.
    const glm::vec2 moved = pointer - startTouch - glm::vec2(button->GetWorldCorners()[0]);
    const glm::vec2 scale(button->lossyScale());
    if (scale.x <= 0 || scale.y <= 0) return;
    button->anchoredPosition += moved / scale;
    dragMoved_ = dragMoved_ || moved != glm::vec2(0, 0);
}

// dragMoved_ is left as it is, because the click handler reads it after the release; the next
// BeginDrag clears it.
void TestHelper::EndDrag() { drag = false; }

void TestHelper::MainButtonGrip::OnPointerDown(const engine::PointerEventData& event) {
    if (helper) helper->BeginDrag(event.position);
}

void TestHelper::MainButtonGrip::OnDrag(const engine::PointerEventData& event) {
    if (helper) helper->DragTo(event.position);
}

void TestHelper::MainButtonGrip::OnPointerUp(const engine::PointerEventData&) {
    if (helper) helper->EndDrag();
}

void TestHelper::BuildOverlay() {
    engine::UiRect* root = nullptr;
    // The new objects show their initial labels and active states until Refresh runs, so OnEnable
    // calls it straight after this.
    overlay_ = CanvasConstructor::AddObject("TestHelperOverlay", &ServiceContainer::canvas(), root, {0, 0, 1, 1},
                                            {0, 0, 0, 0}, 0.5f, 0.5f);
    engine::SceneObject* object = nullptr;
    // Let go after dragging it, the button stays as it was.
    mainLabel_ = AddOverlayButton(root, "Hide", {0.01f, 0.5f, 0.075f, 0.56f}, [this] { if (!dragMoved_) ToggleOpen(); },
                                  &object);
    mainBtnRect = object->rect();
    object->AddComponent<MainButtonGrip>()->helper = this;
    errorsLabel_ = AddOverlayButton(root, "ERRORS: 0", {0.01f, 0.44f, 0.14f, 0.5f}, {this, &TestHelper::OpenErrorsLog},
                                    &object);
    errorsButton_ = object;
    // Errors collected before a rebuild keep the button visible; otherwise OnLog reveals it at the
    // first one.
    errorsButton_->SetActive(errorsCount > 0);
    engine::UiRect* info = nullptr;
    infoPanel_ = CanvasConstructor::AddObject("Info", root, info, {0, 0.5f, 0.5f, 1}, {5, 0, 0, 0}, 0, 1);
    infoLabel_ = CanvasConstructor::AddText(info, {0, 0}, {1, 1}, 0);
    infoLabel_->color = {1, 1, 1, 1};
    infoLabel_->alignment = engine::TextAnchor::UpperLeft;
    // The label spans the main button's corner of the screen; the button must still take the pointer.
    infoLabel_->raycastTarget = false;
    AddOverlayButton(info, "-", {0.3f, 0, 0.4f, 0.1f}, [this] { ChangeTimeScale(-1); });
    scaleLabel_ = CanvasConstructor::AddText(info, {0.4f, 0}, {0.8f, 0.1f}, 0);
    AddOverlayButton(info, "+", {0.8f, 0, 0.9f, 0.1f}, [this] { ChangeTimeScale(1); });
    // The log is itself a button with anchors over the full screen, starting with the errors
    // collected so far. The copy button below is its child, so it appears and disappears with it.
    logText_ = AddOverlayButton(root, errorsList, {0, 0, 1, 1}, {this, &TestHelper::CloseErrorsLog}, &object);
    logPanel_ = object;
    logText_->alignment = engine::TextAnchor::UpperLeft;
    AddOverlayButton(logPanel_->rect(), "Click to copy", {0.7f, 0.9f, 0.98f, 0.98f},
                     [this] { CopyErrors(); });
}

// The overlay reference stands for the other widgets, which are created with it. While the panel
// is closed, the main button serves as the frame rate display; an open log hides the panel without
// changing `open`.
void TestHelper::Refresh() {
    if (!overlay_) return;
    mainLabel_->text = open ? "Hide" : std::to_string(lastFPS);
    infoPanel_->SetActive(open && !openErrorsLog);
    infoLabel_->text = totalSystemInfo;
    scaleLabel_->text = "<b>Scale x" + ShortNumber(engine::Time::timeScale()) + "</b>";
    logPanel_->SetActive(openErrorsLog);
}

}  // namespace ZUV

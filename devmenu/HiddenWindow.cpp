/*
 * Builds the developer menu's window in steps and closes it again. Open creates the window on a
 * new canvas and starts Build, a routine that yields between the container, the information text,
 * the tool lines and the blocks. The steps share contentHeight_, the running distance from the
 * content's top: each one places its part there and moves it on, so their order is the order on
 * screen. Registered entries are called through Attach, which keeps a failing one from stopping
 * the rest. CloseWindow runs the closing entries, then loads the scene to go back to.
 */
#include "devmenu/HiddenWindow.hpp"

#include <algorithm>
#include <string>

#include "devmenu/HiddenInformation.hpp"
#include "devmenu/HiddenMenuExtensions.hpp"
#include "devmenu/TestHelper.hpp"
#include "engine/Application.hpp"
#include "engine/Button.hpp"
#include "engine/AsyncOperation.hpp"
#include "engine/CanvasScaler.hpp"
#include "engine/Image.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/ScrollArea.hpp"
#include "engine/Scrollbar.hpp"
#include "engine/SystemInfo.hpp"
#include "engine/Text.hpp"
#include "engine/Toggle.hpp"
#include "engine/UiRect.hpp"
#include "foundation/lifecycle/OrientationMonitor.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "foundation/utils/Utils.hpp"
#include "store/InAppReview.hpp"

namespace ZUV {
namespace {

using Utility::HiddenMenuExtension;
using Utility::HiddenMenuExtensionAttribute;

constexpr engine::Color kMenuBackground{0, 0.208f, 0.208f, 1};
constexpr engine::Color kLoadingColor{0.6f, 0.6f, 0.6f, 0.7f};
constexpr engine::Color kProgressColor{0.3f, 1, 0.3f, 1};
constexpr float kInfoLineHeight = 30;
constexpr engine::Color kScrollTrackColor{0, 0, 0, 0.3f};
constexpr engine::Color kScrollHandleColor{0.63f, 1, 0.63f, 1};

engine::Image* AddFilledImage(engine::Transform* parent, const std::string& name, engine::Color color,
                              engine::UiRect*& rect) {
    engine::SceneObject* object = CanvasConstructor::AddObject(name, parent, rect, {0, 0, 1, 1}, {0, 0, 0, 0}, 0.5f, 0.5f);
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

}  // namespace

std::shared_ptr<HiddenWindow> HiddenWindow::Open(std::string backToSceneName) {
    // The window has to be owned by a shared_ptr before Build starts, because Build and
    // BuildToolLines call shared_from_this, which throws std::bad_weak_ptr without an owner.
    auto window = std::make_shared<HiddenWindow>(CreateSimpleCanvas(), std::move(backToSceneName));
    HiddenInformation::set_isOpened(true);
    CoroutineHandler::Start(window->Build().Share());
    return window;
}

HiddenWindow::HiddenWindow(engine::UiRect* canvasRect, std::string backTo)
    : CanvasConstructor("HiddenMenu", canvasRect), backToSceneName(std::move(backTo)) {
    // The canvas height × (the safe area's lower y / the screen height), from the scale the
    // canvas will take: a canvas made this frame has not been scaled yet.
    const glm::vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    const auto* scaler = canvasRect->gameObject().GetComponent<engine::CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFactorFor(screen) : 1;
    // Turns pixels into canvas units: a lower edge at 100 pixels with a scale of 2 gives 50. A
    // scale of zero or less counts as 1, which avoids a division by zero.
    safeAreaTopOffset = engine::Screen::safeArea().y / (scale > 0 ? scale : 1);
}

// Held by its own routine while it builds, then by its controls.
engine::Coroutine HiddenWindow::Build() {
    const auto self = shared_from_this();
    BuildContainer();
    // Each yield gives control back before the next step, so the loading overlay can appear and
    // its bar can move.
    co_yield {};
    // Read once and kept: the same list serves the building and CloseWindow, so an entry
    // registered later takes part in neither.
    extensions = Utility::HiddenMenuExtensions::Find();
    Progress(0.4f);
    co_yield {};
    BuildInformationText();
    Progress(0.5f);
    co_yield {};
    BuildToolLines();
    Progress(0.7f);
    co_yield {};
    BuildBlocks();
    Progress(1);
    // The parent of the bar is the "Loading" overlay, so this removes both and uncovers the menu.
    if (loadProgressRect) engine::SceneObject::Destroy(loadProgressRect->gameObject().parent());
}

void HiddenWindow::BuildContainer() {
    contentHeight_ = safeAreaTopOffset + 5;
    engine::UiRect* background = nullptr;
    AddFilledImage(baseTran.get(), "Background", kMenuBackground, background);
    // Horizontally within the safe area, the scroll bar's width kept free on the right.
    const engine::Rect safe = engine::Screen::safeArea();
    // At least 1, since it is a divisor below.
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    engine::UiRect* view = nullptr;
    mainContentTran = AddRectView(background, contentHeight_, view);
    // The safe area as fractions of the screen: with a width of 1000, a safe area from 50 to 950
    // gives the anchors 0.05 and 0.95.
    view->anchorMin = {safe.x / width, 0};
    view->anchorMax = {(safe.x + safe.width) / width, 1};
    view->sizeDelta = {0, 0};
    // The view moves left by half the bar's width, while the content is a whole bar's width
    // narrower. For centred content and a bar of 20, the left edge moves 10 in and 10 back, and
    // the right edge ends 20 further in, where the bar goes.
    view->anchoredPosition = {-rightScrollOffset / 2, 0};
    mainScrollRect = view->gameObject().GetComponent<engine::ScrollArea>();
    mainContentTran->sizeDelta = {-rightScrollOffset, contentHeight_};
    mainScrollRect->verticalScrollbar = AddScrollbar(background, (safe.x + safe.width) / width);
    mainScrollRect->verticalScrollbarVisibility = engine::ScrollbarVisibility::AutoHide;
    engine::UiRect* loading = nullptr;
    // Added after the background under the same parent, so that it is drawn over the menu while
    // the steps run.
    AddFilledImage(baseTran.get(), "Loading", kLoadingColor, loading);
    engine::UiRect* progress = nullptr;
    AddFilledImage(loading, "Progress", kProgressColor, progress);
    // Both horizontal anchors start at 0, so the bar has no width until Progress moves the right
    // one. The vertical pair makes it a strip 4% of the overlay's height.
    progress->anchorMin = {0, 0.48f};
    progress->anchorMax = {0, 0.52f};
    loadProgressRect = progress;
}

// The bar ends at the safe area's right edge, where the content's inset leaves it room.
engine::Scrollbar* HiddenWindow::AddScrollbar(engine::UiRect* parent, float rightAnchor) {
    engine::UiRect* track = nullptr;
    auto* bar = AddFilledImage(parent, "Scroll", kScrollTrackColor, track)->gameObject().AddComponent<engine::Scrollbar>();
    track->anchorMin = {rightAnchor, 0};
    track->anchorMax = {rightAnchor, 1};
    // With the pivot on the right edge, the track's width extends to the left, into the room kept
    // free for it.
    track->pivot = {1, 0.5f};
    track->sizeDelta = {rightScrollOffset, 0};
    engine::UiRect* handle = nullptr;
    AddFilledImage(track, "Handle", kScrollHandleColor, handle);
    bar->direction = engine::ScrollbarDirection::BottomToTop;
    bar->handleRect = handle;
    bar->set_size(1);
    // Value 1 is the top end of a bottom-to-top bar, so the menu opens at its start.
    bar->SetValueWithoutNotify(1);
    return bar;
}

std::string HiddenWindow::BuildInformation() const {
    std::string info = engine::Application::identifier() + ": <b>" + engine::Application::version() + "</b>\n<b>" +
                       engine::Application::kEngineName + " " + engine::Application::kEngineVersion +
                       "</b> Prototype: <b>" + kPrototypeVersion + "</b>\nCore: " +
                       std::to_string(engine::SystemInfo::processorCount()) + "x" +
                       std::to_string(engine::SystemInfo::processorFrequency()) + "hz " +
                       engine::SystemInfo::operatingSystem() + " RAM: " +
                       std::to_string(engine::SystemInfo::systemMemorySize()) + " GPU: " +
                       std::to_string(engine::SystemInfo::graphicsMemorySize()) + "\n";
    // Entries append to the same string, so one that throws midway leaves in place what it had
    // already added.
    for (const auto& extension : extensions)
        if (extension.type == HiddenMenuExtension::BuildInfo)
            Attach(extension, [&](auto method) { std::get<HiddenMenuExtensionAttribute::BuildInfoMethod>(method)(info); });
    // The height is worked out from the line breaks, so a trailing one would add an empty line.
    if (!info.empty() && info.back() == '\n') info.pop_back();
    return info;
}

void HiddenWindow::BuildInformationText() {
    const std::string info = BuildInformation();
    // One line more than there are breaks: the three built-in lines hold two breaks and take 90,
    // and an entry that adds one line makes it 120.
    const float height = kInfoLineHeight * static_cast<float>(1 + std::ranges::count(info, '\n'));
    engine::Text* text = AddText(info, mainContentTran.get(), height, contentHeight_);
    text->gameObject().set_name("Information");
    text->color = {1, 1, 1, 1};
    text->alignment = engine::TextAnchor::UpperCenter;
    contentHeight_ += height;
}

void HiddenWindow::BuildToolLines() {
    engine::UiRect* group = AddVertical(mainContentTran.get());
    group->gameObject().set_name("Lines");
    group->pivot = {0.5f, 1};
    group->anchorMin = {0, 1};
    group->anchorMax = {1, 1};
    group->anchoredPosition = {0, -contentHeight_};
    engine::UiRect* line = AddHorizontal(group);
    line->gameObject().set_name("Tools");
    AddButton(line, "Rate app", [] { InAppReview::Launch(); })
        ->gameObject()
        .set_name("Rate app");
    AddToggle(line, "Test Helper", ServiceContainer::gameObject().GetComponent<TestHelper>() != nullptr,
              [](CanvasConstructor::ChangeToggle&, bool on) { TestHelper::SetShown(on); })
        ->gameObject()
        .set_name("Test Helper");
    AddButton(line, "Clear data", [] { engine::Prefs::DeleteAll(); })->gameObject().set_name("Clear data");
    const auto self = shared_from_this();
    AddButton(line, "Close", [self] { self->CloseWindow(); })->gameObject().set_name("Close");
    // Starts at 1 for the "Tools" row above. The count becomes the group's height, so each row
    // added below has to be counted.
    int lines = 1, utilities = 0;
    const int perLine = OrientationMonitor::IsLandscape() ? kEntriesPerLineLandscape : kEntriesPerLinePortrait;
    for (const auto& extension : extensions) {
        if (extension.type != HiddenMenuExtension::Utility) continue;
        if (utilities++ % perLine == 0) {
            line = AddHorizontal(group);
            line->gameObject().set_name("Line " + std::to_string(lines++));
        }
        Attach(extension, [&](auto method) { std::get<HiddenMenuExtensionAttribute::LineMethod>(method)(line); });
    }
    // Each handler of the event counts as one row, whatever it adds.
    lines += HiddenInformation::onCreateGUI().Count();
    HiddenInformation::onCreateGUI().Invoke(group);
    // A line entry is counted only when it succeeds, so a failed one reserves no height.
    for (const auto& extension : extensions)
        if (extension.type == HiddenMenuExtension::GUILine &&
            Attach(extension, [&](auto method) { std::get<HiddenMenuExtensionAttribute::LineMethod>(method)(group); }))
            ++lines;
    const float height = singleControllLineHeight * static_cast<float>(lines);
    group->sizeDelta = {0, height};
    contentHeight_ += height;
}

void HiddenWindow::BuildBlocks() {
    for (const auto& extension : extensions)
        if (extension.type == HiddenMenuExtension::GUIBlock)
            Attach(extension, [&](auto method) {
                // Assigned only once the method has returned, so after a block that throws the
                // next one starts at the same height.
                contentHeight_ =
                    std::get<HiddenMenuExtensionAttribute::BlockMethod>(method)(mainContentTran.get(), contentHeight_);
            });
}

// Besides moving the bar, this gives the content its current height, so it has to follow each step
// that changes contentHeight_. Both references are tested because the scene may have been left
// between two steps.
void HiddenWindow::Progress(float progress) {
    if (loadProgressRect) loadProgressRect->anchorMax = {progress, loadProgressRect->anchorMax.y};
    if (mainContentTran) mainContentTran->sizeDelta = {-rightScrollOffset, contentHeight_};
}

template <typename F>
bool HiddenWindow::Attach(const HiddenMenuExtensionAttribute& extension, F&& call) const {
    // The call includes the std::get in the caller's lambda, so a mismatched method form is logged
    // like a failure of the operation itself.
    try {
        call(extension.method);
        return true;
    } catch (...) {
        Utils::LogCurrentException("Hidden menu attach " + engine::EnumToString(extension.type) +
                                   " extension failed. Target: " + extension.target);
        return false;
    }
}

void HiddenWindow::CloseWindow() {
    // Run before the load is requested, while the menu's objects are still there for the entries
    // to use.
    for (const auto& extension : extensions)
        if (extension.type == HiddenMenuExtension::OnClosed)
            Attach(extension, [](auto method) { std::get<HiddenMenuExtensionAttribute::ClosedMethod>(method)(); });
    const auto load = engine::SceneManager::LoadSceneAsync(backToSceneName);
    // Checked only after the load, when it is known whether the scene brought an event system of
    // its own.
    if (load) load->add_completed([](engine::AsyncOperation&) { CreateEventSystemIfNotExist(); });
}

}  // namespace ZUV

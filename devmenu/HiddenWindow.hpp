#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devmenu/HiddenMenuExtensionAttribute.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "ui_services/CanvasConstructor.hpp"

namespace ZUV {

/// The developer menu "HiddenMenu" on a canvas of its own: build and device information, the
/// tool lines (rate, test overlay, clearing the store, closing, then the registry's Utility
/// entries), the GUILine entries and the GUIBlock sections, in a vertical scroll area. It is
/// built one step a frame on the persistent runner, under a loading bar. Main thread only.
class HiddenWindow : public CanvasConstructor, public std::enable_shared_from_this<HiddenWindow> {
public:
    static constexpr float rightScrollOffset = 25;
    static constexpr float singleControllLineHeight = 70;
    /// Utility entries on one tool line, by orientation.
    static constexpr int kEntriesPerLineLandscape = 7;
    static constexpr int kEntriesPerLinePortrait = 4;
    /// The framework's version shown in the information text.
    static constexpr const char* kPrototypeVersion = "7.11.0";

    /// Opens the menu on a new simple canvas and starts building it.
    static std::shared_ptr<HiddenWindow> Open(std::string backToSceneName);

    std::string backToSceneName;
    float safeAreaTopOffset = 0;
    engine::Ref<engine::UiRect> mainContentTran;
    engine::Ref<engine::ScrollArea> mainScrollRect;
    engine::Ref<engine::UiRect> loadProgressRect;
    std::vector<Utility::HiddenMenuExtensionAttribute> extensions;

    /// Runs the OnClosed entries, then goes back to `backToSceneName`.
    void CloseWindow();

    /// The information text: the application, the engine, the device, then the BuildInfo
    /// entries' additions, without a final line break.
    std::string BuildInformation() const;

    HiddenWindow(engine::UiRect* canvasRect, std::string backTo);

private:
    engine::Coroutine Build();
    void BuildContainer();
    /// The vertical bar "Scroll" on the right, `rightScrollOffset` wide, handle "Handle".
    static engine::Scrollbar* AddScrollbar(engine::UiRect* parent, float rightAnchor);
    void BuildInformationText();
    void BuildToolLines();
    void BuildBlocks();
    /// Sets the loading bar and the content area's height.
    void Progress(float progress);
    /// Calls one entry; a failing one is reported with its target and the rest go on.
    template <typename F>
    bool Attach(const Utility::HiddenMenuExtensionAttribute& extension, F&& call) const;

    float contentHeight_ = 0;
};

}  // namespace ZUV

#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Canvas.hpp"
#include "engine/Color.hpp"
#include "engine/Delegate.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "engine/Rect.hpp"
#include "foundation/events/SafeEvent.hpp"

namespace ZUV {

/// Builds plain UI in code, without object templates, in one fixed look: canvases, rows,
/// texts, buttons, two-state toggles, scroll areas and input fields. An instance is one
/// window: a root object stretched over a canvas. Main thread only.
///
/// Placement arguments: `anchor` holds the minimum anchor (x, y) then the maximum (z, w);
/// `rect` holds the position (x, y) and the size offset (width, height).
class CanvasConstructor {
public:
    /// The flag, label and control of a toggle made by AddToggle; it shows the state on the flag.
    class ChangeToggle {
    public:
        using ChangeEvent = SafeEvent<void(ChangeToggle&, bool)>;

        ChangeToggle(engine::Image* background, engine::Text* label, engine::Toggle* toggle);

        /// The coloured flag.
        engine::Ref<engine::Image> background;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Toggle> toggle;
        /// Told (this, isOn) after every change of the toggle.
        ChangeEvent OnChangeEvent;

        /// Places and colours the flag for `isOn` (on: left half, green; off: right half, red),
        /// then raises OnChangeEvent.
        void OnChange(bool isOn);
    };

    /// Fixed look.
    static constexpr engine::Color kButtonColor{190 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    static constexpr engine::Color kToggleOnColor{150 / 255.0f, 220 / 255.0f, 160 / 255.0f, 1};
    static constexpr engine::Color kToggleOffColor{215 / 255.0f, 160 / 255.0f, 160 / 255.0f, 1};
    static constexpr engine::Color kTextColor{0, 0, 0, 1};
    static constexpr engine::Color kScrollBackgroundColor{0.8f, 0.8f, 0.8f, 0.3f};
    static constexpr float kRowSpacing = 10;
    static constexpr float kRowPadding = 5;

    /// A window `nameObj` on the service canvas.
    explicit CanvasConstructor(const std::string& nameObj);
    /// A window `nameObj` stretched over `canvasRect`.
    CanvasConstructor(const std::string& nameObj, engine::Transform* canvasRect);

    /// The window's root object.
    engine::Ref<engine::SceneObject> baseObject;
    /// Its rectangle, stretched over the whole parent.
    engine::Ref<engine::UiRect> baseTran;

    /// A new root object `nameObj` with a canvas in `renderMode`, scaled with the screen size
    /// ("expand"); `rectTran` receives its rectangle. Makes sure an event system exists.
    static engine::Canvas* CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode,
                                        engine::UiRect*& rectTran);
    /// The same with the canvas's drawing order; answers the rectangle.
    static engine::UiRect* CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode, int sortingOrder);
    /// The canvas "SimpleCanvas": screen overlay, drawing order -500, reference 700 x 700.
    static engine::UiRect* CreateSimpleCanvas();
    /// Creates the object "EventSystem" with an event system when none is current.
    static void CreateEventSystemIfNotExist();

    /// A new UI object under `parent` (local placement kept); `rectTran` receives its rectangle.
    static engine::SceneObject* AddObject(const std::string& name, engine::Transform* parent,
                                          engine::UiRect*& rectTran);
    /// The same, placed by `anchor`, `rect` and the pivot.
    static engine::SceneObject* AddObject(const std::string& name, engine::Transform* parent,
                                          engine::UiRect*& rectTran, glm::vec4 anchor, engine::Rect rect,
                                          float pivotX, float pivotY);
    static engine::SceneObject* AddObject(const std::string& name, engine::Transform* parent, glm::vec4 anchor,
                                          engine::Rect rect, float pivotX, float pivotY);

    /// A row "Horizontal" (spacing 10, padding 5).
    static engine::UiRect* AddHorizontal(engine::Transform* parent);
    /// The same as a full-width row `height` high whose top is `positionY` below the parent's top.
    static engine::UiRect* AddHorizontal(engine::Transform* parent, float height, float positionY);
    /// A column "Vertical" with the layout's default settings.
    static engine::UiRect* AddVertical(engine::Transform* parent);

    /// A text "Text" in the fixed look (black, centred both ways, sized to fit) and the default font.
    static engine::Text* AddText(engine::Transform* parent, glm::vec4 anchor, engine::Rect rect, float pivotX,
                                 float pivotY);
    /// The same between two anchors, `height` high, centred.
    static engine::Text* AddText(engine::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax, float height);
    /// A full-width line `height` high whose top is `positionY` below the parent's top, showing `label`.
    static engine::Text* AddText(const std::string& label, engine::Transform* parent, float height, float positionY);

    /// A button "Button" showing `label`; `onClick` is added to its click.
    static engine::Button* AddButton(engine::Transform* parent, const std::string& label, const engine::Action& onClick);
    /// A toggle "Toggle" showing `label` and its state on a flag. `onChange` hears later changes,
    /// not the initial state.
    static engine::Toggle* AddToggle(engine::Transform* parent, const std::string& label, bool isOn,
                                     const ChangeToggle::ChangeEvent::Handler& onChange);
    /// A vertical scroll area "RectView" (its rectangle goes to `viewTran`) over a child
    /// "Content" `contentHeight` high along its top; answers the content.
    static engine::UiRect* AddRectView(engine::Transform* parent, float contentHeight, engine::UiRect*& viewTran);
    /// An input field "InputField" whose plain text (no markup) fills it.
    static engine::InputField* AddInputField(engine::Transform* parent);

private:
    struct State {
        std::shared_ptr<engine::Font> defaultFont;
        bool fontLoaded = false;
    };
    static State& state();

    /// The font every text gets: "Arial.ttf", else "LegacyRuntime.ttf", looked up once.
    static const std::shared_ptr<engine::Font>& DefaultFont();
    /// A text in the fixed look filling `parent`, showing `label`.
    static engine::Text* AddFillingText(engine::Transform* parent, const std::string& label);
};

}  // namespace ZUV

#pragma once

#include <string>
#include <string_view>

#include "engine/EngineFwd.hpp"
#include "engine/EnumTable.hpp"
#include "engine/Input.hpp"
#include "engine/PersistentCall.hpp"
#include "engine/Selectable.hpp"

namespace engine {

/// Which typed characters an input field keeps.
ENGINE_ENUM(CharacterValidation, int, None, Integer, Decimal, Alphanumeric)

/// A text box the player types into. A click focuses it; typed text goes in while it is
/// focused; losing focus ends the edit.
class InputField final : public Selectable, public IPointerClickHandler {
public:
    /// Shows the field's text.
    Ref<Text> textComponent;
    /// Most characters kept; 0 means no limit.
    int characterLimit = 0;
    CharacterValidation characterValidation = CharacterValidation::None;
    /// Told the new text whenever it changes: authored calls, then listeners.
    CallListOf<std::string> onValueChanged;
    /// Told the text when an edit ends.
    CallListOf<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    /// Replaces the text (cut to `characterLimit`) and raises `onValueChanged` when it changed.
    void set_text(std::string value);
    /// The same without raising `onValueChanged` (content reading, restoring).
    void SetTextWithoutNotify(std::string value);

    bool isFocused() const { return focused_; }
    /// The field typed text goes to: the last one focused, while it stays focused; or none.
    static InputField* focused();
    /// Starts an edit (what a click does while the field accepts input).
    void ActivateInputField();
    /// Ends the edit, raising `onEndEdit` with the text.
    void DeactivateInputField();
    /// Typed input while focused: characters the validation rejects and those beyond the
    /// limit are dropped; then `onValueChanged` when the text changed.
    void Append(std::string_view typed);
    /// A typed backspace while focused: the last character goes.
    void Backspace();

    void OnPointerClick(const PointerEventData& event) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// `value` cut to `characterLimit` characters (UTF-8 aware).
    std::string Limited(std::string value) const;
    /// Whether typed `c` may follow `before` under the validation.
    bool Accepts(char c, const std::string& before) const;
    void ShowText();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine

/*
 * Turns typed characters into a field's text and tracks which field is being edited. Activation
 * sets the field's own flag and a slot shared through the context; typing and backspace build a
 * candidate string and hand it to set_text, which limits it, refreshes the widget and raises the
 * change event. Ending the edit, also on disable, clears flag and slot.
 */
#include "engine/InputField.hpp"

#include <cctype>

#include "engine/Context.hpp"
#include "engine/Text.hpp"

namespace engine {
namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character, so counting the other bytes counts
// characters.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

struct FocusedField {
    Ref<InputField> field;
};

Ref<InputField>& Focused() { return Context::Of<FocusedField>().field; }

}  // namespace

void InputField::set_text(std::string value) {
    value = Limited(std::move(value));
    // Compared after the cut, so typing into a full field raises no event.
    if (value == text_) return;
    text_ = std::move(value);
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string value) {
    text_ = Limited(std::move(value));
    ShowText();
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled()) return;
    focused_ = true;
    Focused() = this;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before listeners run, so a listener that ends the edit again stops at the guard
    // above and onEndEdit is not raised twice.
    focused_ = false;
    // Another field may have taken the slot since; its focus must stay.
    if (Focused().get() == this) Focused() = nullptr;
    onEndEdit.Invoke(text_);
}

void InputField::Append(std::string_view typed) {
    if (!focused_) return;
    std::string value = text_;
    // Each character is judged against the text grown so far: "1.2.3" typed into an empty Decimal
    // field gives "1.23".
    for (char c : typed)
        if (Accepts(c, value)) value += c;
    set_text(std::move(value));
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    std::string value = text_;
    while (!value.empty() && IsContinuationByte(value.back())) value.pop_back();
    // The loop took the continuation bytes; this takes the lead byte, so "aé" becomes "a".
    if (!value.empty()) value.pop_back();
    set_text(std::move(value));
}

InputField* InputField::focused() {
    InputField* field = Focused().get();
    return field && field->focused_ ? field : nullptr;
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (AcceptsClick()) ActivateInputField();
}

// The shown text follows the field's, whatever was authored on the text widget.
void InputField::OnEnable() { ShowText(); }

void InputField::OnDisable() { DeactivateInputField(); }

std::string InputField::Limited(std::string value) const {
    if (characterLimit <= 0) return value;
    int characters = 0;
    // With a limit of 2, "héllo" is cut at byte 3, where the third character starts, leaving "hé".
    for (std::size_t i = 0; i < value.size(); ++i)
        if (!IsContinuationByte(value[i]) && ++characters > characterLimit) {
            value.resize(i);
            break;
        }
    return value;
}

// A sign only at the start and one decimal point, as a number is typed.
bool InputField::Accepts(char c, const std::string& before) const {
    // The <cctype> functions are undefined for negative values, which a plain char may hold.
    const auto u = static_cast<unsigned char>(c);
    switch (characterValidation) {
        case CharacterValidation::None: return true;
        case CharacterValidation::Integer: return std::isdigit(u) || (c == '-' && before.empty());
        case CharacterValidation::Decimal:
            return std::isdigit(u) || (c == '-' && before.empty()) ||
                   (c == '.' && before.find('.') == std::string::npos);
        case CharacterValidation::Alphanumeric: return std::isalnum(u);
    }
    return false;
}

void InputField::ShowText() {
    if (Text* shown = textComponent.get()) shown->text = text_;
}

}  // namespace engine

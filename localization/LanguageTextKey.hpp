#pragma once

#include <string>

#include "engine/Component.hpp"
#include "foundation/settings/Language.hpp"

namespace ZUV {

/// Shows the current language's text of `text_key` on the text widget of its object, and
/// again whenever a language is loaded.
class LanguageTextKey final : public engine::Component {
public:
    /// The table entry shown.
    std::string text_key;
    /// Shown when the key has no entry; taken from the widget's own text when empty.
    std::string defaultValue;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh(Language any_lang);
};

}  // namespace ZUV

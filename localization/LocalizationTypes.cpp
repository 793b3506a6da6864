/*
 * Makes five localization components known to the engine's type registry, each under a text name
 * with chosen fields and methods. Each entry pairs a string with a member pointer, so members not
 * listed here are not registered.
 */
#include "localization/LocalizationTypes.hpp"

#include "engine/Image.hpp"
#include "engine/ScrollArea.hpp"
#include "engine/Sprite.hpp"
#include "engine/Text.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "localization/LangButton.hpp"
#include "localization/LangToggle.hpp"
#include "localization/LanguageText.hpp"
#include "localization/LanguageTextKey.hpp"
#include "localization/SlidingPanel.hpp"

namespace ZUV {

// The strings are independent of the C++ names: renaming a member leaves its registered name as it
// was, odd spellings such as "sliderDeuration" included.
void RegisterLocalizationTypes() {
    using engine::TypeRegistry;
    TypeRegistry::RegisterComponent<LanguageTextKey>("LanguageTextKey")
        .Field("text_key", &LanguageTextKey::text_key)
        .Field("defaultValue", &LanguageTextKey::defaultValue)
        .Method("Refresh", &LanguageTextKey::Refresh);
    TypeRegistry::RegisterComponent<LanguageText>("LanguageText")
        .Field("alias", &LanguageText::alias)
        .Method("Refresh", &LanguageText::Refresh);
    TypeRegistry::RegisterComponent<LangToggle>("LangToggle")
        .Field("lang", &LangToggle::lang)
        .Field("mark", &LangToggle::mark)
        .Method("OnValueChanged", &LangToggle::OnValueChanged);
    TypeRegistry::RegisterComponent<LangButton>("LangButton")
        .Field("lang_array", &LangButton::lang_array)
        .Field("parentSettings", &LangButton::parentSettings)
        .Field("language_text", &LangButton::language_text)
        .Method("SetSprite", &LangButton::SetSprite);
    // Rotator may stay unset, which skips the arrow's turn, and an unset scroller is searched for
    // among the children by SlidingPanel::Init. That method also overwrites sliderShown from
    // default_hidden, so the start state is chosen through default_hidden.
    TypeRegistry::RegisterComponent<SlidingPanel>("SlidingPanel")
        .Field("default_hidden", &SlidingPanel::default_hidden)
        .Field("Rotator", &SlidingPanel::Rotator)
        .Field("scroller", &SlidingPanel::scroller)
        .Field("slide_direction", &SlidingPanel::slide_direction)
        .Field("sliderDeuration", &SlidingPanel::sliderDeuration)
        .Field("sliderShown", &SlidingPanel::sliderShown)
        .Method("ShowMenu", &SlidingPanel::ShowMenu);
}

}  // namespace ZUV

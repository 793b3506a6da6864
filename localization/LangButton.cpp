/*
 * Keeps a flag image and a caption in step with the current language. Awake finds the image and
 * indexes the flags by language; OnEnable depends on both, as it shows the current language
 * straight away and then listens for changes until OnDisable. Each change arrives in SetSprite,
 * which looks up the flag through the index and the caption in a fixed table.
 */
#include "localization/LangButton.hpp"

#include <unordered_map>

#include "engine/Image.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Sprite.hpp"
#include "engine/Text.hpp"
#include "engine/Texture.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/utils/Utils.hpp"
#include "localization/Languages.hpp"

namespace ZUV {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

void LangButton::Awake() {
    // With a single language there is nothing to choose, so the whole settings block goes. The
    // image and the index are still prepared below.
    if (engine::SceneObject* parent = parentSettings.get(); parent && Languages::available_languages().size() <= 1)
        parent->SetActive(false);
    img = GetComponent<engine::Image>();
    ParseIcons();
}

void LangButton::OnEnable() {
    // Shown before subscribing, because the language may have changed while the button was
    // disabled and no event was received.
    SetSprite(Languages::GetLanguage());
    Languages::add_OnLangChange({this, &LangButton::SetSprite});
}

// Has to name the same object and method as OnEnable, since that pair identifies the subscription.
void LangButton::OnDisable() { Languages::remove_OnLangChange({this, &LangButton::SetSprite}); }

void LangButton::SetSprite(Language lang) {
    // A language without a flag leaves the previous flag in place, while the caption below still
    // changes. The lookup comes first, so a missing flag is reported even when there is no image.
    if (auto sprite = GetLangSprite(lang); sprite && img) img->sprite = std::move(sprite);
    if (engine::Text* caption = language_text.get()) caption->text = GetLangText(lang);
}

std::shared_ptr<engine::Sprite> LangButton::GetLangSprite(Language lang) const {
    // The index holds positions in lang_array, not sprites. After the array is reordered or
    // shortened, ParseIcons must run again before the next lookup.
    if (const auto it = lang_icons.find(lang); it != lang_icons.end()) return lang_array[it->second];
    ZUVDebugExtensions::Error(ZUVDebug::Localization,
                              "Language icon not found for name: " + engine::EnumToString(lang));
    return nullptr;
}

void LangButton::ParseIcons() {
    // Starting from an empty index lets the method be called again after lang_array has changed.
    lang_icons.clear();
    for (std::size_t i = 0; i < lang_array.size(); ++i) {
        // Empty slots are passed over but still count, so `i` remains the true position in the
        // array.
        if (!lang_array[i]) continue;
        // The name compared is that of the sprite's texture, not of the sprite.
        const std::string& name = lang_array[i]->texture()->name();
        // None doubles as the mark of a failed match, so it cannot have a flag of its own.
        const Language lang = Utils::ToEnum(name, Language::None);
        if (lang == Language::None)
            ZUVDebugExtensions::Error(ZUVDebug::Localization, "Icon Key should be language name, but is: " + name);
        else lang_icons.try_emplace(lang, i);
    }
}

std::string LangButton::GetLangText(Language lang) {
    // Built once, on the first call, and shared by all buttons.
    static const std::unordered_map<Language, const char*> captions{{Language::Belarusian, "Мова: Беларуская"},
                                                                    {Language::Catalan, "Idioma: català"},
                                                                    {Language::Chinese, "语言中文"},
                                                                    {Language::Czech, "Jazyk: čeština"},
                                                                    {Language::Danish, "Sprog: dansk"},
                                                                    {Language::Dutch, "Taal: Nederlands"},
                                                                    {Language::Finnish, "Suomalainen"},
                                                                    {Language::French, "Langue: Française"},
                                                                    {Language::German, "Sprache: Deutsche"},
                                                                    {Language::Greek, "ελληνική γλώσσα"},
                                                                    {Language::Indonesian, "Bahasa: Indonesia"},
                                                                    {Language::Italian, "lingua italiana"},
                                                                    {Language::Japanese, "日本語"},
                                                                    {Language::Korean, "언어 한국어"},
                                                                    {Language::Norwegian, "Norsk språk"},
                                                                    {Language::Polish, "Język: Polski"},
                                                                    {Language::Portuguese, "Idioma: Portugues"},
                                                                    {Language::Romanian, "limba română"},
                                                                    {Language::Russian, "Язык: Русский"},
                                                                    {Language::Spanish, "Lengua: Española"},
                                                                    {Language::Turkish, "Dil Türkçe"},
                                                                    {Language::Ukrainian, "Мова: Українська"},
                                                                    {Language::Vietnamese, "Tiếng việt"},
                                                                    {Language::Hindi, "भाषा हिंदी"}};
    const auto it = captions.find(lang);
    // A language added to the enumeration without a caption here still gets readable text made
    // from its enumerator name, in English.
    return it != captions.end() ? it->second : "Language: " + engine::EnumToString(lang);
}

}  // namespace ZUV

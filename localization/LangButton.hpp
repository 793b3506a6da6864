#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "foundation/settings/Language.hpp"

namespace ZUV {

/// Shows the current language as a flag on its image and a caption in that language.
class LangButton final : public engine::Component {
public:
    /// One flag per language, each named as its language (letter case ignored).
    std::vector<std::shared_ptr<engine::Sprite>> lang_array;
    /// Switched off when the product offers one language or none.
    engine::Ref<engine::SceneObject> parentSettings;
    /// Shows the caption of the current language, when set.
    engine::Ref<engine::Text> language_text;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shows the flag and caption of `lang`.
    void SetSprite(Language lang);
    /// The flag of `lang`; none with the error "Language icon not found for name: <name>".
    std::shared_ptr<engine::Sprite> GetLangSprite(Language lang) const;
    /// The caption of `lang`, in that language ("Language: English" for the others).
    static std::string GetLangText(Language lang);
    engine::Image* GetButtonImage() const { return img.get(); }
    /// Maps every flag to its language; a flag not named as a language is reported.
    void ParseIcons();

private:
    std::map<Language, std::size_t> lang_icons;
    engine::Ref<engine::Image> img;
};

}  // namespace ZUV

#pragma once

#include <cstdint>

#include "engine/Component.hpp"
#include "engine/EnumTable.hpp"
#include "foundation/settings/Language.hpp"

namespace ZUV {

/// The fixed text keys a LanguageText can show.
ENGINE_ENUM(AliasNames, std::int32_t, play_btn = 0)

/// Shows the text of a fixed alias key on the text widget of its object, refreshed whenever a
/// language is loaded; "####" when the key is missing.
class LanguageText final : public engine::Component {
public:
    AliasNames alias = AliasNames::play_btn;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh(Language any_lang);
};

}  // namespace ZUV

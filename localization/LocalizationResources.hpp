#pragma once

#include "localization/LocalizationStorage.hpp"

namespace ZUV {

/// The store that reads the application's resources: the language-neutral sounds once, at
/// construction, and each language's sounds when it is made ready.
class LocalizationResources : public LocalizationStorage {
public:
    static constexpr const char* multilanguage_path = "Sounds/MultiLanguage/";
    static constexpr const char* nonlanguage_path = "Sounds/NonLanguage/";

    LocalizationResources();

    using LocalizationStorage::InitLanguage;
    /// An unavailable language is refused (the loaded one stays ready); otherwise its sounds
    /// replace the previous language's and it is made ready.
    void InitLanguage(Language required_lang) override;
};

}  // namespace ZUV

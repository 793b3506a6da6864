/*
 * Prefers a loaded language and otherwise runs the detection unchecked, so the result may be a
 * language that is not in the offered list.
 */
#include "localization/LocalizationManager.hpp"

namespace ZUV {

LocalizationManager::Language LocalizationManager::GetLanguage() {
    if (const auto loaded = StoreLoadedLanguage()) return *loaded;
    return Languages::DetectLanguage(false);
}

std::optional<LocalizationManager::Language> LocalizationManager::StoreLoadedLanguage() { return std::nullopt; }

}  // namespace ZUV

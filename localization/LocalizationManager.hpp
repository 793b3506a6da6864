#pragma once

#include <optional>

#include "localization/Languages.hpp"

namespace ZUV {

/// The class-level front of the localization store. Main thread only.
class LocalizationManager {
public:
    using Language = Languages::Language;

    /// The store's loaded language once a store is installed; before that the detected
    /// start language, without checking that it is offered.
    static Language GetLanguage();

private:
    /// The installed store's loaded language, none before start-up; filled when the
    /// localization store arrives.
    static std::optional<Language> StoreLoadedLanguage();
};

}  // namespace ZUV

#pragma once

#include "foundation/settings/Language.hpp"

namespace ZUV {

/// Starts localization once the first scene has loaded: installs the resources store, which
/// makes the start language ready, with text tables loading as scene-change loadables.
class InitLocalization {
public:
    /// The name `Init` is registered under as an after-load start-up hook.
    static constexpr const char* kStartupHook = "InitLocalization.Init";

    static void Init();
    /// Starts the text table of `lang` from the settings' path and format, for the next
    /// scene change to wait for.
    static void LoadLanguageText(Language lang);
};

}  // namespace ZUV

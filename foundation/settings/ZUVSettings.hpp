#pragma once

#include <string>

#include "engine/EngineFwd.hpp"
#include "foundation/settings/ZUVSettingsData.hpp"

namespace ZUV {

/// The framework settings, loaded once from the built-in resource "ProjectSettings" on the
/// first access to anything here; that load also sets AwakeStatic::enabled.
class ZUVSettings {
public:
    /// The built-in resource holding the settings record.
    static constexpr const char* kResourceName = "ProjectSettings";

    /// The loaded record (the defaults when the resource is missing).
    static ZUVSettingsData& settings();
    /// Whether remote content may be used.
    static bool AllowedAssetBundles();

    /// The developer menu's "Unlock progress" switch (not stored).
    static bool isUnlockedProgress();
    /// Developer-menu Utility entry: the toggle "Unlock progress" under `parent`. Defined
    /// with the menu's code (devmenu/), which builds controls above this layer.
    static void AddUnlockProgressToHiddenMenu(engine::Transform* parent);
    /// Change handler of the developer menu's toggle.
    static void ToggleUnlockProgressInHiddenMenu(engine::Component* toggle, bool enabled);

    /// Reads the data asset at `resourcePath` as a settings record. Missing: the defaults,
    /// silently. Unreadable values keep their defaults and one error names the file.
    static ZUVSettingsData Load(const std::string& resourcePath);
};

}  // namespace ZUV

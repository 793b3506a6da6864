#pragma once

namespace ZUV {

/// The in-app update: where the update bridge exists (the phone's Java side), the first scene
/// change waits for its check (InAppUpdateLoadable).
class InAppUpdate {
public:
    static constexpr const char* kStartupHook = "InAppUpdate.Init";
    static constexpr const char* kBridgeClass = "com.zuvplugins.appupdate.AppUpdateBridge";

    /// Start-up hook before the first scene loads: registers the check with the scene loader.
    static void Init();
};

}  // namespace ZUV

#pragma once

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "engine/SceneObject.hpp"

namespace ZUV {

/// Shows its `plug` exactly while the network is not reachable, checked when enabled and then
/// every second. The plug, on top, takes the presses meant for what lies behind it.
class NoInternetPlug : public engine::Component {
public:
    /// Shown while offline.
    engine::Ref<engine::SceneObject> plug;
    /// Only where asset bundles are used (the settings' `asset_bundle_storage_enabled`).
    bool forAssetBundlesOnly = false;

    void OnEnable() override;
    void OnDisable() override;

    /// Shows or hides the plug for the network as it is now.
    void Refresh();

private:
    engine::RoutineHandle repeat_;
};

}  // namespace ZUV

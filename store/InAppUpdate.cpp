#include "store/InAppUpdate.hpp"

#include <memory>

#include "platform/java/JavaBridge.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "store/InAppUpdateLoadable.hpp"

namespace ZUV {

// Without the bridge (any platform but the phone's) there is nothing to ask.
void InAppUpdate::Init() {
    using platform::java::JavaBridge;
    if (!JavaBridge::HasClass(kBridgeClass)) return;
    SceneManagement::SceneLoaderBase::AddLoadable(
        std::make_shared<InAppUpdateLoadable>(platform::java::JavaClass(kBridgeClass)));
}

}  // namespace ZUV

/*
 * Passes each query straight to EditorBridge, so callers of these utilities need not include the
 * settings bridge themselves.
 */
#include "foundation/utils/EditorQueries.hpp"

#include "foundation/settings/EditorBridge.hpp"

namespace ZUV {

bool EditorQueries::isEditor() { return EditorBridge::isEditor(); }
engine::RuntimePlatform EditorQueries::GetTargetPlatform() { return EditorBridge::GetTargetPlatform(); }
std::string EditorQueries::GetApplicationBundle(engine::RuntimePlatform platform) {
    return EditorBridge::GetApplicationBundle(platform);
}

}  // namespace ZUV

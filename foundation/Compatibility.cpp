#include "foundation/Compatibility.hpp"

#include <algorithm>

#include "engine/Camera.hpp"

// SceneLoaderBaseObsolete is defined beside SceneLoaderBase, a layer above.

namespace ZUV::Compatibility {

// Equal bounds leave no span to place the aspect in, so they answer 0 like a missing camera.
float UtilsObsolete::GetAspectDelta(float min_aspect, float max_aspect) {
    const engine::Camera* camera = engine::Camera::main();
    const float lo = std::min(min_aspect, max_aspect), hi = std::max(min_aspect, max_aspect);
    if (!camera || hi <= lo) return 0;
    return (std::clamp(camera->aspect(), lo, hi) - lo) / (hi - lo);
}

}  // namespace ZUV::Compatibility

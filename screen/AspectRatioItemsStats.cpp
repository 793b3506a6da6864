/*
 * Copies a camera's aspect and a transform's world and local placement into one record, which
 * later movement of the object does not change.
 */
#include "screen/AspectRatioItemsStats.hpp"

#include "engine/Camera.hpp"
#include "engine/Transform.hpp"

namespace CameraScaler {

AspectRatioItemsStats::AspectRatioItemsStats(const engine::Camera& cam, const engine::Transform& tr)
    : aspect(cam.aspect()),
      point(tr.position()),
      rotation(tr.rotation()),
      scale(tr.lossyScale()),
      localpoint(tr.localPosition()),
      localrotation(tr.localRotation()),
      localscale(tr.localScale()) {}

}  // namespace CameraScaler

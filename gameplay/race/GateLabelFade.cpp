/*
 * Scales the label's alpha by camera distance every late update, working from the opacity read in
 * Start so that the fade does not compound.
 */
#include "gameplay/race/GateLabelFade.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Camera.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Race {

float GateLabelFade::Visibility(float distance) const {
    // Equal bounds would divide by zero, so these become a hard step at `hideWithin`.
    if (showBeyond <= hideWithin) return distance > hideWithin ? 1.0f : 0.0f;
    // With bounds 30 and 40, a distance of 35 gives 0.5.
    return std::clamp((distance - hideWithin) / (showBeyond - hideWithin), 0.0f, 1.0f);
}

void GateLabelFade::Start() {
    if (_text) authoredAlpha_ = _text->color.a;
}

void GateLabelFade::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!_text || !camera) return;
    const float distance = glm::distance(camera->transform().position(), transform().position());
    _text->color.a = authoredAlpha_ * Visibility(distance);
}

}  // namespace Race

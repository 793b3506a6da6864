/*
 * Places an AI-driven car 3 units above waypoint 0 of its controller's container, and does nothing
 * while the controller or container is absent.
 */
#include "gameplay/garage/CarAISettings.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Gameplay {

void CarAISettings::SetCarInStartPosition() {
    if (!_aiCarController || !_aiCarController->waypointContainer) return;
    transform().set_position(_aiCarController->waypointContainer->point(0) + glm::vec3(0, 3, 0));
}

void CarAISettings::OnValidate() { _aiCarController = GetComponent<platform::vehicle::AICarController>(); }

}  // namespace Gameplay

/*
 * Eases the camera toward a place behind the watched car each frame, unless an active orbit on the
 * same object has taken over. Enabled cameras enter themselves in a list held by the engine
 * context, from which FindInScene picks the first that is still active.
 */
#include "platform/vehicle/VehicleCamera.hpp"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Context.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "platform/vehicle/CameraAim.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/OrbitCamera.hpp"

namespace platform::vehicle {

OrbitCamera* VehicleCamera::orbit() const { return GetComponent<OrbitCamera>(); }

namespace {

// The enabled cameras, in the order they were enabled.
struct CameraState {
    std::vector<engine::Ref<VehicleCamera>> enabled;
};

CameraState& CurrentVehicleCamera() { return engine::Context::Of<CameraState>(); }

}  // namespace

VehicleCamera* VehicleCamera::FindInScene() {
    // A reference may have lost its camera, so it is tested before use.
    for (const auto& ref : CurrentVehicleCamera().enabled)
        if (VehicleCamera* camera = ref.get(); camera && camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

void VehicleCamera::OnEnable() { CurrentVehicleCamera().enabled.emplace_back(this); }

void VehicleCamera::OnDisable() { std::erase(CurrentVehicleCamera().enabled, engine::Ref<VehicleCamera>(this)); }

void VehicleCamera::LateUpdate() {
    if (const OrbitCamera* o = orbit(); o && o->isActiveAndEnabled()) return;
    const CarController* car = WatchedCar();
    if (!car) return;
    const engine::Transform& t = car->transform();
    glm::vec3 back = -t.forward();
    back.y = 0;
    back = glm::length(back) > 1e-4f ? glm::normalize(back) : glm::vec3(0, 0, -1);
    const glm::vec3 place = t.position() + back * distance + glm::vec3(0, height, 0);
    // The exponential keeps the pace equal at different frame rates: sharpness 6 and a frame of
    // 1/60 s give 1 - exp(-0.1), about 0.095 of the way.
    const float share = followSharpness > 0 ? 1 - std::exp(-followSharpness * engine::Time::deltaTime()) : 1.0f;
    Aim(transform(), place, t.position() + glm::vec3(0, 1, 0), share);
}

}  // namespace platform::vehicle

#pragma once

#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/PersistentCall.hpp"
#include "platform/PlatformFwd.hpp"

namespace platform::vehicle {

/// Puts cars that left the world back on the road: a car below `killHeight`, or on its roof for
/// `roofSeconds`, goes to the nearest waypoint of the enabled waypoint loops (this object's place
/// when there are none), upright, at rest and facing along the loop.
class CarRescue final : public engine::Component {
public:
    float killHeight = -10;
    float roofSeconds = 3;
    /// Called after the player's car was put back (a message to the player).
    engine::CallList onPlayerCarRescued;

    /// Puts `car` on the road point nearest to it, upright and at rest.
    void PutOnRoad(CarController& car) const;
    /// The driving screen's reset button: the player's car (if any) back on the road, told as a
    /// rescue is.
    void RescuePlayerCar();

    void FixedUpdate() override;

private:
    /// Seconds each car has lain on its roof.
    std::vector<std::pair<engine::Ref<CarController>, float>> onRoof_;

    /// Whether `car` has lain on its roof for `roofSeconds`, counting this step.
    bool RoofTimeUp(CarController& car, bool upsideDown);
    /// Puts `car` on the road; the player's car is logged and raises `onPlayerCarRescued`.
    void Rescue(CarController& car);
};

}  // namespace platform::vehicle

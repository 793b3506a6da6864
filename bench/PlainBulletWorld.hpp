#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

// The peer of the engine's physics step in the benchmarks: the same static boxes, car bodies,
// suspension tuning and step built straight on Bullet, with none of the engine's scene around.
namespace bench {

/// One car as the engine builds it from a car template.
struct PlainCarModel {
    struct Box {
        glm::vec3 center, size;
    };
    struct Wheel {
        glm::vec3 position;
        float radius;
        bool steers, drives;
    };
    std::vector<Box> boxes;
    float mass = 1;
    glm::vec3 centerOfMass{0};
    float angularDrag = 0.05f;
    float restLength = 0.3f, stiffness = 30, damping = 4.4f, frictionSlip = 2;
    float engineForce = 4000;  ///< at full throttle
    std::vector<Wheel> wheels;
};

/// A Bullet world of static boxes and raycast cars, stepped as the engine steps its own.
class PlainBulletWorld {
public:
    /// `ownRaycaster`: the wheels cast through the project's VehicleRaycaster, else Bullet's default.
    explicit PlainBulletWorld(bool ownRaycaster);
    ~PlainBulletWorld();
    PlainBulletWorld(const PlainBulletWorld&) = delete;
    PlainBulletWorld& operator=(const PlainBulletWorld&) = delete;

    void AddStaticBox(glm::vec3 center, glm::vec3 size);
    /// A car at rest at `position`, unturned.
    void AddCar(const PlainCarModel& model, glm::vec3 position);
    /// Every car's controls for the next step: `engineForce` on the driven wheels, `brake` on all.
    void Drive(float engineForce, float brake);
    void Step(float dt);

    std::size_t carCount() const;
    /// Where the car's object is (its chassis less the centre of mass).
    glm::vec3 carPosition(std::size_t car) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench

#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/MeshFilter.hpp"
#include "platform/vehicle/CollisionHistory.hpp"

namespace platform::vehicle {

/// A car's damage record: hits above `minimumImpulse` are kept as collision histories and
/// dent the car's meshes near the contact; a repair puts every mesh back as it was.
class VehicleDamage final : public engine::Component {
public:
    /// Hits softer than this (newton-seconds) leave no mark.
    float minimumImpulse = 500;
    /// Meshes within this distance of a contact are dented.
    float deformRadius = 1;
    /// The largest dent, in units, at any impulse.
    float maxDeform = 0.15f;
    /// Dent depth per unit of impulse.
    float deformPerImpulse = 0.00005f;
    /// The meshes that dent; empty: every MeshFilter on the car and its children.
    std::vector<engine::Ref<engine::MeshFilter>> meshes;

    /// Set, then run `UpdateRepair`, to restore the car.
    bool repairNow = false;

    const std::vector<CollisionHistory>& collisionHistories() const { return histories_; }
    /// Records a hit and dents the meshes near it.
    void AddCollision(const CollisionHistory& hit);
    /// Replays a stored record's hits on this car.
    void Apply(const std::vector<CollisionHistory>& histories);
    /// Restores every dented mesh and forgets the hits, when `repairNow` is set (then clears it).
    void UpdateRepair();
    bool damaged() const { return !histories_.empty(); }

    /// Records the hits the car's colliders take.
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    struct Original {
        engine::Ref<engine::Transform> mesh;
        glm::vec3 localPosition;
        glm::vec3 localScale;
    };
    void Dent(const CollisionHistory& hit);

    std::vector<CollisionHistory> histories_;
    std::vector<Original> originals_;
};

}  // namespace platform::vehicle

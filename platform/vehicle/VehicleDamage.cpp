/*
 * Turns collisions into recorded hits and shows them by shifting and shrinking whole meshes, not
 * vertices. OnCollisionEnter and Apply both end in AddCollision, which filters by impulse, stores
 * the hit and calls Dent. Dent saves a mesh's local place and scale before first moving it;
 * UpdateRepair restores from those and clears them together with the hits.
 */
#include "platform/vehicle/VehicleDamage.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Collision.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace platform::vehicle {

void VehicleDamage::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Transform& car = transform();
    CollisionHistory hit;
    hit.impulse = collision.impulse;
    // Kept in car space, so a replay dents the same spots wherever the car then stands.
    for (const engine::ContactPoint& p : collision.contacts)
        hit.contactPoints.push_back(car.InverseTransformPoint(p.point));
    hit.carPosition = car.position();
    hit.carRotation = car.rotation();
    AddCollision(hit);
}

void VehicleDamage::AddCollision(const CollisionHistory& hit) {
    if (hit.impulse < minimumImpulse) return;
    histories_.push_back(hit);
    Dent(hit);
}

void VehicleDamage::Apply(const std::vector<CollisionHistory>& histories) {
    for (const CollisionHistory& hit : histories) AddCollision(hit);
}

// Meshes near a contact are pushed in toward the car's middle, no further than `maxDeform`
// from where they stood.
void VehicleDamage::Dent(const CollisionHistory& hit) {
    std::vector<engine::MeshFilter*> targets;
    for (const auto& ref : meshes)
        if (ref) targets.push_back(ref.get());
    // Tests the setting, not the targets: a list whose meshes are all gone dents nothing.
    if (meshes.empty()) targets = gameObject().GetComponentsInChildren<engine::MeshFilter>(true);
    const engine::Transform& car = transform();
    // With the default settings an impulse of 1000 gives 0.05, and from 3000 on the cap of 0.15
    // holds.
    const float depth = std::min(maxDeform, hit.impulse * deformPerImpulse);
    for (engine::MeshFilter* mesh : targets) {
        engine::Transform& t = mesh->transform();
        auto original =
            std::find_if(originals_.begin(), originals_.end(), [&](const Original& o) { return o.mesh == &t; });
        for (const glm::vec3& local : hit.contactPoints) {
            const glm::vec3 point = car.TransformPoint(local);
            const float distance = glm::distance(t.position(), point);
            if (distance > deformRadius) continue;
            // Saved once per mesh until a repair, so later dents are limited from the undented
            // place instead of adding up without end.
            if (original == originals_.end())
                original = originals_.insert(originals_.end(), {&t, t.localPosition(), t.localScale()});
            const glm::vec3 inward = car.position() - point;
            if (glm::length(inward) < 1e-4f) continue;
            // The push fades linearly: half a radius away the mesh moves by half the depth.
            const glm::vec3 moved = t.position() + glm::normalize(inward) * depth * (1 - distance / deformRadius);
            glm::vec3 place = t.parent() ? t.parent()->InverseTransformPoint(moved) : moved;
            const glm::vec3 offset = place - original->localPosition;
            if (glm::length(offset) > maxDeform) place = original->localPosition + glm::normalize(offset) * maxDeform;
            t.set_localPosition(place);
            // The scale shrinks with the offset: at 0.15 it is 1 - 0.075, or 0.925 of the
            // original.
            t.set_localScale(original->localScale * (1 - 0.5f * std::min(glm::length(offset), maxDeform)));
        }
    }
}

void VehicleDamage::UpdateRepair() {
    if (!repairNow) return;
    repairNow = false;
    for (const Original& o : originals_) {
        if (engine::Transform* t = o.mesh.get()) {
            t->set_localPosition(o.localPosition);
            t->set_localScale(o.localScale);
        }
    }
    originals_.clear();
    histories_.clear();
}

}  // namespace platform::vehicle

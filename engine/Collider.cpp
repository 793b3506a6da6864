/*
 * Turns box and sphere colliders into world-space volumes and tests pairs of them for overlap.
 * Overlaps() asks both colliders for their worldShape() and hands the results to ShapesOverlap(),
 * which picks the test by the two kinds. Volumes are worked out anew on each call, so they follow
 * the transform.
 */
#include "engine/Collider.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Physics.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/Transform.hpp"

namespace engine {
namespace {

glm::vec3 WorldCenter(const Transform& t, glm::vec3 center) {
    // The local centre is scaled before it is rotated, so the scale acts along the object's own
    // axes.
    return t.position() + t.rotation() * (center * t.lossyScale());
}

bool SphereBox(const Collider::WorldShape& sphere, const Collider::WorldShape& box) {
    // Clamping the sphere's centre gives the nearest point of the box; a centre inside the box
    // gives itself, so the distance is 0.
    const glm::vec3 closest = glm::clamp(sphere.center, box.center - box.halfExtents, box.center + box.halfExtents);
    const glm::vec3 d = sphere.center - closest;
    return glm::dot(d, d) <= sphere.radius * sphere.radius;
}

}  // namespace

// The derived part does not exist yet here, so registration cannot call worldShape().
Collider::Collider() { Physics::Register(this); }

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(true); }

bool Collider::Overlaps(const Collider& other) const { return ShapesOverlap(worldShape(), other.worldShape()); }

Collider::WorldShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    WorldShape shape;
    shape.center = WorldCenter(t, center);
    // A mirrored (negative) scale would give negative extents without the abs.
    shape.halfExtents = glm::abs(size * t.lossyScale()) * 0.5f;
    return shape;
}

Collider::WorldShape SphereCollider::worldShape() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    WorldShape shape;
    shape.sphere = true;
    shape.center = WorldCenter(t, center);
    shape.radius = radius * std::max({scale.x, scale.y, scale.z});
    return shape;
}

bool ShapesOverlap(const Collider::WorldShape& a, const Collider::WorldShape& b) {
    if (a.sphere && b.sphere) {
        const glm::vec3 d = a.center - b.center;
        const float reach = a.radius + b.radius;
        // Squared lengths save a square root: radii 1 and 2 reach 3, so centres 3 apart give 9 <=
        // 9 and overlap.
        return glm::dot(d, d) <= reach * reach;
    }
    if (a.sphere) return SphereBox(a, b);
    if (b.sphere) return SphereBox(b, a);
    // Boxes overlap only if they do on all three axes; one positive gap keeps them apart.
    const glm::vec3 gap = glm::abs(a.center - b.center) - (a.halfExtents + b.halfExtents);
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

}  // namespace engine

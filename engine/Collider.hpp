#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.hpp"

namespace engine {

class Rigidbody;

/// A volume on a scene object. Trigger colliders report overlaps through the trigger hooks
/// of the components on both objects (see Physics).
class Collider : public Component {
public:
    /// The collider's volume in world space: an axis-aligned box or a sphere.
    struct WorldShape {
        bool sphere = false;
        glm::vec3 center{0, 0, 0};
        glm::vec3 halfExtents{0, 0, 0};  ///< boxes
        float radius = 0;                ///< spheres
    };

    bool isTrigger = false;

    virtual WorldShape worldShape() const = 0;
    /// The rigid body on this object or the nearest parent, or null.
    Rigidbody* attachedRigidbody() const;
    /// The volumes overlap (touching counts).
    bool Overlaps(const Collider& other) const;

protected:
    Collider();
};

/// A box; the object's rotation is ignored (its world volume stays axis-aligned), which is
/// all trigger zones need.
class BoxCollider final : public Collider {
public:
    glm::vec3 center{0, 0, 0};
    glm::vec3 size{1, 1, 1};

    WorldShape worldShape() const override;
};

/// A sphere; the radius grows with the largest axis of the world scale.
class SphereCollider final : public Collider {
public:
    glm::vec3 center{0, 0, 0};
    float radius = 0.5f;

    WorldShape worldShape() const override;
};

/// Whether two world volumes overlap (touching counts).
bool ShapesOverlap(const Collider::WorldShape& a, const Collider::WorldShape& b);

}  // namespace engine

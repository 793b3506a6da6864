#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.hpp"

class btCollisionShape;

namespace engine {

class Rigidbody;

/// A volume on a scene object. Solid colliders block rigid bodies (static geometry when no
/// rigid body is attached; never on UI objects); trigger colliders report overlaps through the trigger hooks of
/// the components on both objects (see Physics).
class Collider : public Component {
public:
    /// The collider's volume in world space for trigger and overlap tests: an axis-aligned
    /// box or a sphere.
    struct WorldShape {
        bool sphere = false;
        glm::vec3 center{0, 0, 0};
        glm::vec3 halfExtents{0, 0, 0};  ///< boxes
        float radius = 0;                ///< spheres
    };

    bool isTrigger = false;

    virtual WorldShape worldShape() const = 0;
    /// Numbers that change whenever the solid shape does (the world scale aside).
    using ShapeKey = std::array<float, 8>;
    virtual ShapeKey shapeKey() const = 0;
    /// The solid shape at world scale `scale`, centred on `localCenter()`; `moving` when it
    /// belongs to a rigid body.
    virtual std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale, bool moving) const = 0;
    /// Where the shape's centre lies in the object's space.
    virtual glm::vec3 localCenter() const { return {0, 0, 0}; }
    /// The rigid body on this object or the nearest parent, or null (kept until a body is
    /// made, the found one goes, or the object moves to another parent).
    Rigidbody* attachedRigidbody() const;
    /// The volumes overlap (touching counts).
    bool Overlaps(const Collider& other) const;
    /// Where the collider came among the colliders made in this run.
    std::uint64_t order() const { return order_; }
    /// How many changes of placement (up to the root) or shape the physics steps have seen
    /// on this collider while it had no rigid body.
    unsigned placementChanges() const { return moves_; }

protected:
    Collider();

private:
    friend class Physics;
    friend class PhysicsWorld;
    /// Compares the local placements up to the root and the shape with those seen last;
    /// counts a change in `moves_`.
    void Track();
    /// attachedRigidbody, told how many bodies were made.
    Rigidbody* FindBody(unsigned bodiesMade) const;
    /// On a UI object: in pixels, never solid.
    bool onScreen() const;

    // One transform between the collider and the root, as last seen.
    struct Link {
        const Transform* transform;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
        bool operator==(const Link&) const = default;
    };
    std::vector<Link> links_;
    ShapeKey seenKey_{};
    unsigned moves_ = 0;
    mutable signed char onScreen_ = -1;                // not yet known
    std::uint32_t solidSlot_ = ~0u, stillSlot_ = ~0u;  ///< PhysicsSlots of the world and the trigger step
    std::uint64_t order_ = 0;                          ///< registration order
    mutable Ref<Rigidbody> body_;
    mutable std::vector<const SceneObject*> bodyPath_;
    mutable unsigned bodyMade_ = ~0u;  ///< bodies made when body_ was found
};

/// A box. For trigger and overlap tests the object's rotation is ignored (the world volume
/// stays axis-aligned), which is all trigger zones need; as a solid it turns with its object.
class BoxCollider final : public Collider {
public:
    glm::vec3 center{0, 0, 0};
    glm::vec3 size{1, 1, 1};

    WorldShape worldShape() const override;
    ShapeKey shapeKey() const override;
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale, bool moving) const override;
    glm::vec3 localCenter() const override { return center; }
};

/// A sphere; the radius grows with the largest axis of the world scale.
class SphereCollider final : public Collider {
public:
    glm::vec3 center{0, 0, 0};
    float radius = 0.5f;

    WorldShape worldShape() const override;
    ShapeKey shapeKey() const override;
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale, bool moving) const override;
    glm::vec3 localCenter() const override { return center; }
};

/// A capsule along one of the object's axes (0 x, 1 y, 2 z); `height` includes both caps.
/// Trigger and overlap tests use its bounding box.
class CapsuleCollider final : public Collider {
public:
    glm::vec3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    WorldShape worldShape() const override;
    ShapeKey shapeKey() const override;
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale, bool moving) const override;
    glm::vec3 localCenter() const override { return center; }
};

/// A triangle mesh in the object's space (three vertex indices per triangle); without
/// triangles, the shape of the object's MeshFilter primitive. A mesh with triangles is solid
/// only as static geometry (on a rigid body it counts as its bounding box). Trigger and
/// overlap tests use its bounding box.
class MeshCollider final : public Collider {
public:
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;

    WorldShape worldShape() const override;
    ShapeKey shapeKey() const override;
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale, bool moving) const override;
};

/// Whether two world volumes overlap (touching counts).
bool ShapesOverlap(const Collider::WorldShape& a, const Collider::WorldShape& b);

}  // namespace engine

/*
 * Gives each collider two volumes: worldShape makes the axis-aligned box or sphere that
 * ShapesOverlap tests, and MakeShape makes the Bullet shape for solid contact. MakeShape applies
 * the world scale but not the centre, which localCenter gives separately. The base class keeps two
 * records of the parent chain: FindBody uses one to tell whether the rigid body it found last
 * still holds, and Track uses the other to count changes of placement or shape in moves_.
 */
#include "engine/Collider.hpp"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>
#include <glm/geometric.hpp>

#include "engine/MeshFilter.hpp"
#include "engine/Physics.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRect.hpp"

namespace engine {
namespace {

btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }

glm::vec3 WorldCenter(const Transform& t, glm::vec3 center) {
    return t.position() + t.rotation() * (center * t.lossyScale());
}

// Clamping the sphere's centre to the box gives the box's nearest point; a centre inside the box
// is its own nearest point, so the distance is 0 and they overlap.
bool SphereBox(const Collider::WorldShape& sphere, const Collider::WorldShape& box) {
    const glm::vec3 closest = glm::clamp(sphere.center, box.center - box.halfExtents, box.center + box.halfExtents);
    const glm::vec3 d = sphere.center - closest;
    return glm::dot(d, d) <= sphere.radius * sphere.radius;
}

float Largest(glm::vec3 v) {
    v = glm::abs(v);
    return std::max({v.x, v.y, v.z});
}

// The world box around a local box (centre, half extents) on the object.
Collider::WorldShape BoundingBox(const Transform& t, glm::vec3 center, glm::vec3 half) {
    const glm::mat4 m = t.localToWorldMatrix();
    Collider::WorldShape shape;
    shape.center = glm::vec3(m * glm::vec4(center, 1));
    // Column `axis` of the matrix is where that local axis points in the world, scale included.
    // Half extents (1, 2, 3) turned 90 degrees about z become (2, 1, 3).
    for (int axis = 0; axis < 3; ++axis) shape.halfExtents += glm::abs(glm::vec3(m[axis])) * half[axis];
    return shape;
}

// Keeps the triangles a Bullet mesh shape only points at.
struct MeshStorage {
    std::unique_ptr<btTriangleMesh> mesh;
};

// MeshStorage must stay the first base: the triangles are then in place before Bullet builds its
// tree from them, and outlive the shape that points at them.
struct OwnedMeshShape final : MeshStorage, btBvhTriangleMeshShape {
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> triangles)
        : MeshStorage{std::move(triangles)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

std::unique_ptr<btCollisionShape> CapsuleShape(float radius, float height, int direction) {
    // Bullet's capsule height leaves out the caps: radius 0.5 and height 2 give a cylinder of 1. A
    // height below the diameter gives 0, a plain sphere.
    const float cylinder = std::max(height - 2 * radius, 0.0f);
    if (direction == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

// The shape of a built-in primitive of `size` (see MeshFilter).
std::unique_ptr<btCollisionShape> PrimitiveShape(PrimitiveType primitive, glm::vec3 size) {
    const float radius = size.x * 0.5f;
    switch (primitive) {
        // The plane becomes a box 0.02 thick before scaling; size.y is not read.
        case PrimitiveType::Plane: return std::make_unique<btBoxShape>(ToBt({size.x * 0.5f, 0.01f, size.z * 0.5f}));
        case PrimitiveType::Sphere: return std::make_unique<btSphereShape>(radius);
        case PrimitiveType::Cylinder: return std::make_unique<btCylinderShape>(ToBt({radius, size.y * 0.5f, radius}));
        case PrimitiveType::Capsule: return CapsuleShape(radius, size.y, 1);
        default: return std::make_unique<btBoxShape>(ToBt(size * 0.5f));
    }
}

}  // namespace

// The derived part does not exist yet, so worldShape, shapeKey and MakeShape must not be called
// during registration.
Collider::Collider() { Physics::Register(this); }

Rigidbody* Collider::attachedRigidbody() const { return FindBody(Physics::bodiesMade()); }

Rigidbody* Collider::FindBody(unsigned bodiesMade) const {
    std::size_t depth = 0;
    // "No body" is a valid kept answer too (an unset id); an id whose body has gone forces a new
    // search.
    bool same = bodyMade_ == bodiesMade && (body_.id() == ObjectId{} || body_);
    for (const SceneObject* o = &gameObject(); same && o; o = o->parent(), ++depth)
        same = depth < bodyPath_.size() && bodyPath_[depth] == o;
    // The lengths must match as well: after a parent is detached, the shorter chain still equals
    // the start of the old one.
    if (same && depth == bodyPath_.size()) return body_.get();
    bodyPath_.clear();
    for (const SceneObject* o = &gameObject(); o; o = o->parent()) bodyPath_.push_back(o);
    bodyMade_ = bodiesMade;
    // A body being destroyed is still found, as before its Ref went null.
    Rigidbody* body = gameObject().GetComponentInParent<Rigidbody>(true);
    body_ = body;
    return body;
}

bool Collider::onScreen() const {
    // Needs the owner to be set, and is asked once: the answer then stays for the collider's life.
    if (onScreen_ < 0) onScreen_ = dynamic_cast<const UiRect*>(&transform()) != nullptr;
    return onScreen_ > 0;
}

void Collider::Track() {
    const ShapeKey key = shapeKey();
    // With no links seen yet, the first call counts as a change.
    bool same = key == seenKey_ && !links_.empty();
    std::size_t depth = 0;
    for (const Transform* t = &transform(); t; t = t->parent(), ++depth) {
        const Link link{t, t->localPosition(), t->localRotation(), t->localScale()};
        // The walk goes on after a difference, so that every link is up to date for the next
        // comparison.
        if (depth < links_.size() && links_[depth] == link) continue;
        same = false;
        if (depth < links_.size()) links_[depth] = link;
        else links_.push_back(link);
    }
    // The collider now has fewer parents; links past the root would otherwise stay behind.
    if (depth != links_.size()) links_.resize(depth), same = false;
    seenKey_ = key;
    if (!same) ++moves_;
}

Collider::WorldShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    WorldShape shape;
    shape.center = WorldCenter(t, center);
    // The absolute value keeps a mirrored object's box valid: size 2 at scale -3 gives a half
    // extent of 3.
    shape.halfExtents = glm::abs(size * t.lossyScale()) * 0.5f;
    return shape;
}

Collider::ShapeKey BoxCollider::shapeKey() const { return {center.x, center.y, center.z, size.x, size.y, size.z}; }

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(glm::vec3 scale, bool) const {
    return std::make_unique<btBoxShape>(ToBt(glm::abs(size * scale) * 0.5f));
}

Collider::WorldShape SphereCollider::worldShape() const {
    const Transform& t = transform();
    WorldShape shape;
    shape.sphere = true;
    shape.center = WorldCenter(t, center);
    shape.radius = radius * Largest(t.lossyScale());
    return shape;
}

Collider::ShapeKey SphereCollider::shapeKey() const { return {center.x, center.y, center.z, radius}; }

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(glm::vec3 scale, bool) const {
    return std::make_unique<btSphereShape>(radius * Largest(scale));
}

Collider::WorldShape CapsuleCollider::worldShape() const {
    glm::vec3 half(radius);
    // At least the radius, so that a capsule shorter than its caps is bounded as a sphere. The
    // clamp keeps the index within the vector.
    half[std::clamp(direction, 0, 2)] = std::max(height * 0.5f, radius);
    return BoundingBox(transform(), center, half);
}

Collider::ShapeKey CapsuleCollider::shapeKey() const {
    return {center.x, center.y, center.z, radius, height, static_cast<float>(direction)};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(glm::vec3 scale, bool) const {
    const int axis = std::clamp(direction, 0, 2);
    glm::vec3 across = glm::abs(scale);
    // Only the two axes across the capsule widen it. Radius 0.5 and height 2 along y at scale (2,
    // 3, 1) give radius 1 and height 6.
    across[axis] = 0;
    return CapsuleShape(radius * Largest(across), height * std::abs(scale[axis]), axis);
}

Collider::WorldShape MeshCollider::worldShape() const {
    if (triangles.empty() || vertices.empty()) {
        const MeshFilter* filter = GetComponent<MeshFilter>();
        return BoundingBox(transform(), {0, 0, 0}, filter ? filter->size * 0.5f : glm::vec3(0.5f));
    }
    glm::vec3 low = vertices.front(), high = vertices.front();
    for (glm::vec3 v : vertices) low = glm::min(low, v), high = glm::max(high, v);
    return BoundingBox(transform(), (low + high) * 0.5f, (high - low) * 0.5f);
}

Collider::ShapeKey MeshCollider::shapeKey() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const glm::vec3 size = filter ? filter->size : glm::vec3(1);
    // The mesh enters the key by its two counts, not its coordinates. Without a MeshFilter the
    // primitive's place holds -1 and the size is that of the unit box MakeShape falls back to.
    return {static_cast<float>(vertices.size()),
            static_cast<float>(triangles.size()),
            filter ? static_cast<float>(filter->primitive) : -1.0f,
            size.x,
            size.y,
            size.z};
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(glm::vec3 scale, bool moving) const {
    if (triangles.size() < 3 || vertices.empty()) {
        const MeshFilter* filter = GetComponent<MeshFilter>();
        auto shape =
            filter ? PrimitiveShape(filter->primitive, filter->size) : PrimitiveShape(PrimitiveType::Box, {1, 1, 1});
        // The primitive was built at its unscaled size, so the scale is applied here.
        shape->setLocalScaling(ToBt(glm::abs(scale)));
        return shape;
    }
    // On a rigid body the mesh becomes the convex hull of its vertices, so hollows are filled in.
    // The bounds are computed once after the last point, not for each one.
    if (moving) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (glm::vec3 v : vertices) hull->addPoint(ToBt(v * scale), false);
        hull->recalcLocalAabb();
        return hull;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    const auto vertex = [&](std::size_t i) {
        const auto index = static_cast<std::size_t>(triangles[i]);
        // A negative index turns into a huge one in the cast, so this one test catches both ends;
        // such a corner lands on the origin.
        return ToBt(index < vertices.size() ? vertices[index] * scale : glm::vec3(0));
    };
    // One or two indices left over at the end make no triangle and are skipped.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        mesh->addTriangle(vertex(i), vertex(i + 1), vertex(i + 2));
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

bool ShapesOverlap(const Collider::WorldShape& a, const Collider::WorldShape& b) {
    if (a.sphere && b.sphere) {
        const glm::vec3 d = a.center - b.center;
        const float reach = a.radius + b.radius;
        return glm::dot(d, d) <= reach * reach;
    }
    if (a.sphere) return SphereBox(a, b);
    if (b.sphere) return SphereBox(b, a);
    // Boxes overlap only if they do on all three axes. Centres 3 apart on x with half extents 1
    // and 1.5 leave a gap of 0.5, so they are apart.
    const glm::vec3 gap = glm::abs(a.center - b.center) - (a.halfExtents + b.halfExtents);
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

}  // namespace engine

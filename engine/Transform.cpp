/*
 * Computes world placement on demand from the local position, rotation and scale along the parent
 * chain. No world value is stored, so moving a parent needs no refresh of its descendants, but
 * world queries cost a walk to the root. The tree lives in the scene objects: a parent owns its
 * children through unique_ptr, and roots are handed to and from the SceneRegistry. Changing parent
 * or order therefore means moving that owning pointer from one list position to another.
 */
#include "engine/Transform.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/SceneObject.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/World.hpp"

namespace engine {

// The rightmost factor acts first: z, then x, then y. QuatToEuler relies on this exact order, so
// change both together.
glm::quat EulerToQuat(glm::vec3 d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(glm::quat q) {
    // Inverse of y·x·z: read the angles off the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(q);
    // In a y·x·z rotation this element is -sin(x). Rounding can push it just past ±1, where asin
    // would give NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    // Near x = ±90° cos(x) approaches zero, and y and z turn about the same axis and can't be told
    // apart. The other branch then sets z to 0 and lets y carry the whole turn. The limit 0.9999
    // lies at about 89.2°.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    // Shifts negative angles up a full turn: -90 reads back as 270.
    for (int i = 0; i < 3; ++i)
        if (d[i] < 0) d[i] += 360;
    return d;
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::set_localEulerAngles(glm::vec3 degrees) { localRotation_ = EulerToQuat(degrees); }

glm::mat4 Transform::localToWorldMatrix() const {
    // Scale acts first, then rotation, then translation, so an object's own scale never stretches
    // its offset from the parent.
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition()) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::set_position(glm::vec3 world) {
    const Transform* p = parent();
    set_localPosition(p ? p->InverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::set_rotation(glm::quat world) {
    const Transform* p = parent();
    // World is parent * local, so the parent's inverse must stand on the left.
    set_localRotation(p ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1));
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const { return rotation() * local; }

void Transform::Rotate(glm::vec3 degrees) { set_localRotation(localRotation_ * EulerToQuat(degrees)); }

Transform* Transform::parent() const {
    SceneObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, which so counts as its own child; SetParent thereby also refuses
    // an object as its own parent.
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // World values must be read before the move, while parent() still leads through the old chain.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    SceneObject& self = gameObject();
    SceneRegistry& scenes = World::Get().scenes();
    const int sceneHandle = self.scene().handle();
    std::unique_ptr<SceneObject> owned;
    if (SceneObject* old = self.parent_) {
        auto& siblings = old->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &self; });
        // Ownership leaves the list before the erase; erasing first would destroy this object.
        owned = std::move(*it);
        siblings.erase(it);
    } else {
        owned = scenes.TakeRoot(self);
    }
    if (newParent) {
        self.parent_ = &newParent->gameObject();
        self.parent_->children_.push_back(std::move(owned));
    } else {
        self.parent_ = nullptr;
        scenes.AddRoot(std::move(owned), sceneHandle);
    }
    if (worldPositionStays) {
        set_position(worldPos);
        set_rotation(worldRot);
        // Divides out the new parent's scale per axis: world 6 under a parent of 2 gives local 3.
        // A zero parent axis yields 0 instead of a division by zero.
        const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1);
        localScale_ = glm::vec3(parentScale.x ? worldScale.x / parentScale.x : 0,
                                parentScale.y ? worldScale.y / parentScale.y : 0,
                                parentScale.z ? worldScale.z / parentScale.z : 0);
    }
    World::Get().ActivationChanged(self);
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject().children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[index]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    // Takes one name per pass: "Panel/Title" looks for Panel, then for Title beneath it. Among
    // children of equal name the first wins, with no backtracking, and an empty path returns this
    // transform.
    while (!path.empty() && t) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : t->gameObject().children())
            if (child->name() == name) {
                next = &child->transform();
                break;
            }
        t = next;
    }
    return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
    const SceneObject& self = gameObject();
    if (!self.parent()) return World::Get().scenes().RootIndex(self);
    const auto& siblings = self.parent()->children();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &self) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& self = gameObject();
    if (!self.parent_) {
        World::Get().scenes().SetRootIndex(self, index);
        return;
    }
    auto& siblings = self.parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &self; });
    auto owned = std::move(*it);
    siblings.erase(it);
    // Clamped after the removal, so the index counts the remaining siblings: moving A of A, B, C,
    // D to 2 gives B, C, A, D.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(owned));
}

// For a child, the clamp in SetSiblingIndex turns this huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

}  // namespace engine

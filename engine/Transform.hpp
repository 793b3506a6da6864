#pragma once

#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.hpp"

namespace engine {

/// Placement of a scene object relative to its parent, and the object's place in the tree.
class Transform : public Component {
public:
    virtual glm::vec3 localPosition() const { return localPosition_; }
    virtual void set_localPosition(glm::vec3 p) { localPosition_ = p; }
    glm::quat localRotation() const { return localRotation_; }
    void set_localRotation(glm::quat q) { localRotation_ = glm::normalize(q); }
    glm::vec3 localScale() const { return localScale_; }
    void set_localScale(glm::vec3 s) { localScale_ = s; }
    /// Local rotation as Euler angles in degrees (applied z, then x, then y).
    glm::vec3 localEulerAngles() const;
    void set_localEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    void set_position(glm::vec3 world);
    glm::quat rotation() const;
    void set_rotation(glm::quat world);
    /// World scale ignoring rotation skew.
    glm::vec3 lossyScale() const;
    glm::mat4 localToWorldMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    /// Rotates by Euler angles in degrees about the object's own axes.
    void Rotate(glm::vec3 degrees);

    Transform* parent() const;
    Transform* root() const;
    /// Moves under `parent` (null: a root of the object's scene); with `worldPositionStays`
    /// the world placement is kept, else the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;
    int childCount() const;
    Transform* GetChild(int index) const;
    /// A descendant by a path of names ("Panel/Title"), or null.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    glm::vec3 localPosition_{0, 0, 0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
};

/// Euler angles (degrees, applied z, then x, then y) as a rotation.
glm::quat EulerToQuat(glm::vec3 degrees);
glm::vec3 QuatToEuler(glm::quat q);

}  // namespace engine

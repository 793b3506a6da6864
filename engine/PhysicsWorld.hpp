#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Collision.hpp"
#include "engine/RaycastHit.hpp"

class btActionInterface;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

class Collider;
class Rigidbody;

/// The Bullet world behind Physics: the solid colliders as static geometry or as the shapes
/// of their rigid bodies, kept in step with the scene before each simulation step and read
/// back after it. Engine code and the vehicle package reach Bullet through it.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of this run.
    static PhysicsWorld& Of();

    /// A pair of solid colliders that began touching in the last step, as each side hears it.
    struct NewContact {
        Collision forA, forB;
    };

    /// Brings the world in line with `colliders` (active, enabled; `carriers` gives each one's
    /// attached body, or null) and `bodies` (active), simulates `dt` seconds, then moves the
    /// bodies' objects; answers the new solid contacts. A static collider is placed again only
    /// when its `placementChanges` count moved.
    std::vector<NewContact> Step(float dt, glm::vec3 gravity, const std::vector<Collider*>& colliders,
                                 const std::vector<Rigidbody*>& carriers, const std::vector<Rigidbody*>& bodies);
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const;

    btDiscreteDynamicsWorld& dynamics();
    /// The Bullet body of `body`, made now when it has none yet; it lives as long as `body`.
    btRigidBody& BodyOf(Rigidbody& body);
    /// Runs `action` each simulation step while `body` lives; removed with the body, when
    /// `running` turns false (it must outlive the action's stay in the world).
    void AddAction(Rigidbody& body, btActionInterface* action, bool& running);
    void RemoveAction(btActionInterface* action);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

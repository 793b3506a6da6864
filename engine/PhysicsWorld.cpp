/*
 * Mirrors the scene's solid colliders and rigid bodies into a Bullet world, simulates it and
 * carries the result back. Step first gathers the solid colliders of its listed bodies, syncs
 * statics and bodies, drops what is gone, simulates, collects contacts and reads poses back.
 * Contacts must come before the read-back, since they need the velocities from before the step.
 * Bullet objects made here carry an Owner as user pointer, through which contacts and rays find
 * their collider. The values remembered at read-back let the next step tell the scene's own
 * changes from Bullet's.
 */
#include "engine/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/Context.hpp"
#include "engine/Collider.hpp"
#include "engine/Log.hpp"
#include "engine/PhysicsSlots.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace engine {
namespace {

btVector3 Bt(glm::vec3 v) { return {v.x, v.y, v.z}; }
// Bullet takes w last and glm's constructor takes it first: identity is (0, 0, 0, 1) there and {1,
// 0, 0, 0} here.
btQuaternion Bt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
glm::quat Glm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// The index fills the high half and the generation the low half, so an index used again under a
// new generation gives a new key. Index 3 with generation 2 packs to 3 * 2^32 + 2.
std::uint64_t Pack(ObjectId id) { return (std::uint64_t{id.index} << 32) | id.generation; }

// What a Bullet object stands for: one static collider, or a body and its parts in
// compound-child order.
struct Owner {
    std::vector<Ref<Collider>> colliders;
    Ref<Rigidbody> body;

    // With a single collider the index is ignored, because Bullet may then report -1 or a triangle
    // number. With several it is the compound child: of three colliders, 2 answers the last, while
    // 3 and -1 answer null. Callers must be ready for null.
    Collider* ColliderAt(int index) const {
        if (colliders.size() == 1) return colliders.front().get();
        return index >= 0 && static_cast<std::size_t>(index) < colliders.size() ? colliders[index].get() : nullptr;
    }
};

// The place and shape of a solid collider relative to what carries it.
struct Placement {
    // Part of the comparison, so that swapping a collider for an identical one in the same place
    // still counts as a change.
    std::uint64_t id = 0;
    Collider::ShapeKey key{};
    glm::vec3 scale{1};
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    // Floats are compared exactly, so the smallest move or rescale makes two placements differ.
    bool operator==(const Placement&) const = default;
};

// A static collider as it stands in the world. The object's user pointer is the address of
// `owner`, so a Solid must keep its address while the object is in the world. `shape` is declared
// before `object` so that it outlives it on destruction.
struct Solid {
    std::uint64_t key = 0;
    Owner owner;
    Placement placement;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> object;  // a body without mass: vehicle rays only see bodies
    unsigned moves = 0;                   // the collider's placement changes when last placed
    bool seen = false;
};

// A step action and the flag it reads to know it still runs.
struct StepAction {
    btActionInterface* action;
    bool* running;
};

// A rigid body as Bullet holds it. The compound only points at its children, which `shapes` owns.
// Bullet keeps the address of `owner`, and Step keeps pointers to whole entries; both hold because
// an unordered_map does not move its elements when it grows.
struct Body {
    Owner owner;
    std::vector<Placement> parts;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>();
    std::unique_ptr<btRigidBody> body;
    std::vector<StepAction> actions;
    std::vector<Collider*> stepParts;  // its solid colliders in this step
    bool listed = false;               // among this step's active bodies
    // What the scene held after the last read-back: a difference is the scene's own change.
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 velocity{0}, angularVelocity{0};
    // Below anything SetMass computes, so -1 forces it to set mass and inertia afresh.
    float mass = -1;
    glm::vec3 centerOfMass{0};
    unsigned inertiaResets = 0;
    // The last sound pose read back, where a body whose numbers run off is put back.
    glm::vec3 finitePosition{0};
    glm::quat finiteRotation{1, 0, 0, 0};
    bool reportedNonFinite = false;
    bool seen = false;
};

// A Bullet transform has no scale; scale goes into the shapes instead.
btTransform Pose(glm::vec3 position, glm::quat rotation) { return btTransform(Bt(rotation), Bt(position)); }

bool Finite(const btRigidBody& body) {
    const btTransform& pose = body.getWorldTransform();
    const btQuaternion turn = pose.getRotation();
    const btScalar values[] = {turn.x(), turn.y(), turn.z(), turn.w()};
    const btVector3 vectors[] = {pose.getOrigin(), body.getLinearVelocity(), body.getAngularVelocity()};
    return std::all_of(std::begin(values), std::end(values), [](btScalar v) { return std::isfinite(v); }) &&
           std::all_of(std::begin(vectors), std::end(vectors), [](const btVector3& v) {
               return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
           });
}

// The collider's shape centre, turn and scale in its carrier's space, from the local
// placements between them (so they do not drift as the carrier moves).
Placement PlacementIn(const Collider& c, const Transform* carrier, glm::vec3 carrierScale) {
    // Walks from the collider up to the carrier, leaving the carrier's own transform out, since
    // the body supplies that pose. Without a carrier the walk reaches the root and the result is
    // in world space.
    glm::mat4 m(1);
    glm::quat turn(1, 0, 0, 0);
    glm::vec3 scale = carrierScale;
    for (const Transform* t = &c.transform(); t && t != carrier; t = t->parent()) {
        const glm::mat4 local = glm::translate(glm::mat4(1), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
                                glm::scale(glm::mat4(1), t->localScale());
        // Parents multiply from the left: a point is first scaled, turned and moved by the
        // collider's own transform, then by its parent's, and so on upwards.
        m = local * m;
        turn = t->localRotation() * turn;
        scale *= t->localScale();
    }
    Placement p;
    p.id = Pack(c.id());
    p.key = c.shapeKey();
    p.scale = carrier ? scale : c.transform().lossyScale();
    // The body has no scale, so the carrier's is applied to the offset here. A child at (1, 0, 0)
    // with its centre at 0, under a carrier scaled by 2, gets the position (2, 0, 0).
    p.position = glm::vec3(m * glm::vec4(c.localCenter(), 1)) * (carrier ? carrierScale : glm::vec3(1));
    p.rotation = turn;
    return p;
}

}  // namespace

// Member order matters: `world` points at the four members before it and so must be built after
// them and destroyed before them.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PhysicsSlots<Solid> solids;
    std::unordered_map<std::uint64_t, Body> bodies;
    // Pairs of packed collider ids, the smaller first, that touched in the last step; NewContacts
    // compares against them.
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
    std::unordered_map<const btActionInterface*, std::uint64_t> actionBodies;
    std::vector<Placement> placements;  // a body's parts as this step finds them
    // Steps since static geometry last changed; counting stops once the broadphase is rebuilt.
    int stepsSinceStaticChange = 0;

    // Bullet boxes only what is awake; whatever the scene moves is boxed again where it is
    // placed (SyncSolid, Place, Stop), so resting statics cost nothing per step.
    Impl() { world.setForceUpdateAllAabbs(false); }

    // `bodies` and `solids` are destroyed before `world`, so their objects are taken out first;
    // otherwise Bullet's destructor would walk freed ones.
    ~Impl() {
        for (auto& [key, b] : bodies) Remove(b);
        solids.ForEach([&](Solid& s) { world.removeRigidBody(s.object.get()); });
    }

    // Takes a body and its actions out of the world, and must run before the entry is erased. It
    // writes through each `running` pointer, so those flags must still exist.
    void Remove(Body& b) {
        for (const StepAction& a : b.actions) {
            world.removeAction(a.action);
            *a.running = false;
            actionBodies.erase(a.action);
        }
        world.removeRigidBody(b.body.get());
    }

    // Finds or makes the entry of a body. A new one has no mass, an empty compound and no place in
    // the world yet; SyncBody supplies these. BodyOf and AddAction can therefore come before the
    // body's first step.
    Body& Entry(Rigidbody& rb) {
        auto [it, made] = bodies.try_emplace(Pack(rb.id()));
        Body& b = it->second;
        if (made) {
            b.owner.body = &rb;
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, b.compound.get());
            b.body = std::make_unique<btRigidBody>(info);
            b.body->setUserPointer(&b.owner);
            // One unit off on each axis makes Place see a difference: an object at 0 is remembered
            // at 1.
            b.position = rb.transform().position() + glm::vec3(1);  // placed at the first sync
            // Gives Stop a pose to return to, even when the very first step goes wrong.
            b.finitePosition = rb.transform().position();
            b.finiteRotation = rb.transform().rotation();
        }
        return b;
    }

    // Tries the cheapest way first: an unchanged placement count ends it at once, a new pose alone
    // moves the existing object, and a new shape key or scale builds shape and object again.
    void SyncSolid(Collider& c) {
        Solid& s = solids.Of(c.solidSlot_, Pack(c.id()));
        if (s.object && s.moves == c.placementChanges()) return;
        s.moves = c.placementChanges();
        stepsSinceStaticChange = 0;
        const Placement p = PlacementIn(c, nullptr, glm::vec3(1));
        const Transform& t = c.transform();
        if (s.object && s.placement.key == p.key && s.placement.scale == p.scale) {
            if (s.placement == p) return;
            // The centre is scaled, then turned, then moved: centre (0, 1, 0) at scale 2 on an
            // unturned object at (5, 0, 0) lands at (5, 2, 0).
            s.object->setWorldTransform(Pose(t.position() + t.rotation() * (c.localCenter() * p.scale), t.rotation()));
            world.updateSingleAabb(s.object.get());
            s.placement = p;
            return;
        }
        // The old object must leave the world before its shape and itself are replaced below, as
        // Bullet holds plain pointers to both.
        if (s.object) world.removeRigidBody(s.object.get());
        s.owner.colliders = {&c};
        s.placement = p;
        s.shape = c.MakeShape(p.scale, false);
        s.object = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, s.shape.get()));
        s.object->setUserPointer(&s.owner);
        s.object->setWorldTransform(Pose(t.position() + t.rotation() * (c.localCenter() * p.scale), t.rotation()));
        world.addRigidBody(s.object.get());
    }

    // Builds the compound again from `parts`, which must match `placements` in length and order.
    // Child i becomes owner.colliders[i], the order ColliderAt relies on. The placements come by
    // value, so moving them into the entry leaves the caller's list intact.
    void Reshape(Body& b, const std::vector<Collider*>& parts, std::vector<Placement> placements) {
        const bool inWorld = b.body->isInWorld();
        // Out of the world while its shape is replaced, so that no box or contact pair made for
        // the old shape stays behind.
        if (inWorld) world.removeRigidBody(b.body.get());
        b.compound = std::make_unique<btCompoundShape>();
        b.shapes.clear();
        b.owner.colliders.clear();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            b.shapes.push_back(parts[i]->MakeShape(placements[i].scale, true));
            // A Bullet body's origin is its centre of mass, so the parts shift the other way: a
            // part at (0, 1, 0) with the centre at (0, 0.5, 0) sits at (0, 0.5, 0) in the
            // compound.
            const glm::vec3 offset = placements[i].position - b.centerOfMass;
            b.compound->addChildShape(Pose(offset, placements[i].rotation), b.shapes.back().get());
            b.owner.colliders.emplace_back(parts[i]);
        }
        b.body->setCollisionShape(b.compound.get());
        b.parts = std::move(placements);
        b.mass = -1;  // inertia follows the new shape
        if (inWorld) world.addRigidBody(b.body.get());
    }

    // Sets mass, inertia and the kinematic flag together. Bullet reads mass 0 as immovable, which
    // suits a kinematic body; others get at least 1e-4. Switching isKinematic thus changes the
    // mass too, and the early return below does not miss it.
    void SetMass(Body& b, const Rigidbody& rb) {
        const float mass = rb.isKinematic ? 0.0f : std::max(rb.mass, 1e-4f);
        if (mass == b.mass && rb.inertiaResets_ == b.inertiaResets) return;
        btVector3 inertia(0, 0, 0);
        // Without shapes the inertia stays zero, which Bullet takes as no turning under torque.
        if (mass > 0 && b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
        b.body->setMassProps(mass, inertia);
        // setMassProps changes only the inertia in the body's own axes; this brings the
        // world-space one in line.
        b.body->updateInertiaTensor();
        // Read after setMassProps, which sets or clears the static flag by itself.
        int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (rb.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        b.body->setCollisionFlags(flags);
        b.body->setActivationState(rb.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        b.mass = mass;
        b.inertiaResets = rb.inertiaResets_;
    }

    // The order counts: shapes come before the mass, whose inertia needs them; the mass comes
    // before the body is added, since Bullet then sorts it as fixed or moving; and a kinematic
    // move comes before Place, which hands the new pose to Bullet.
    void SyncBody(Rigidbody& rb, Body& b, float dt, glm::vec3 gravity) {
        b.seen = true;
        b.listed = false;
        Transform& t = rb.transform();
        const glm::vec3 scale = t.lossyScale();
        placements.clear();
        for (const Collider* c : b.stepParts) placements.push_back(PlacementIn(*c, &t, scale));
        if (placements != b.parts || rb.centerOfMass != b.centerOfMass) {
            b.centerOfMass = rb.centerOfMass;
            Reshape(b, b.stepParts, placements);
        }
        SetMass(b, rb);
        if (!b.body->isInWorld()) world.addRigidBody(b.body.get());
        if (rb.isKinematic) MoveKinematic(rb, dt);
        Place(b, t);
        Push(b, rb, gravity);
    }

    // A kinematic body goes where its velocities take it; Bullet derives its push from the move.
    static void MoveKinematic(Rigidbody& rb, float dt) {
        Transform& t = rb.transform();
        if (rb.velocity != glm::vec3(0)) t.set_position(t.position() + rb.velocity * dt);
        // A zero vector has no axis, and normalizing it would give NaN. The vector's length is the
        // speed in radians per second: 2 over a dt of 0.02 turns by 0.04.
        if (rb.angularVelocity != glm::vec3(0))
            t.set_rotation(glm::angleAxis(glm::length(rb.angularVelocity) * dt, glm::normalize(rb.angularVelocity)) *
                           t.rotation());
    }

    // A pose the scene set since the last read-back moves the body there.
    void Place(Body& b, const Transform& t) {
        const glm::vec3 position = t.position();
        const glm::quat rotation = t.rotation();
        if (position == b.position && rotation == b.rotation) return;
        // The object's origin and the body's differ by the centre of mass, turned with the object;
        // ReadBack undoes this.
        const btTransform pose = Pose(position + rotation * b.centerOfMass, rotation);
        b.body->setWorldTransform(pose);
        // Bullet works out a kinematic body's velocity from the step between its interpolation
        // pose and its world pose, so the old one must stay for it. Any other body jumps without
        // gaining speed.
        if (!b.body->isKinematicObject()) b.body->setInterpolationWorldTransform(pose);
        world.updateSingleAabb(b.body.get());
        // A sleeping body would otherwise hang where it was put.
        b.body->activate(true);
        b.position = position;
        b.rotation = rotation;
    }

    // Hands on velocities, gravity, damping and force. Velocities go to Bullet only where they
    // differ from the last read-back, and what changes the motion wakes the body, as a sleeping
    // one would ignore it.
    void Push(Body& b, Rigidbody& rb, glm::vec3 gravity) {
        btRigidBody& body = *b.body;
        bool wake = false;
        if (rb.velocity != b.velocity) body.setLinearVelocity(Bt(rb.velocity)), wake = true;
        if (rb.angularVelocity != b.angularVelocity) body.setAngularVelocity(Bt(rb.angularVelocity)), wake = true;
        const btVector3 g = Bt(rb.useGravity && !rb.isKinematic ? gravity : glm::vec3(0));
        // Compared with what Bullet holds, so that unchanged gravity does not wake a resting body
        // each step.
        if (body.getGravity() != g) body.setGravity(g), wake = true;
        // Bullet's damping is the share of speed lost in a second: 0.5 leaves half after one
        // second. Larger drags count as 1, so 5 acts like 1.
        body.setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
        if (rb.force_ != glm::vec3(0)) body.applyCentralForce(Bt(rb.force_)), wake = true;
        // Cleared once handed over, so a force acts for one step unless it is added again.
        rb.force_ = glm::vec3(0);
        if (wake) body.activate(true);
    }

    // Copies the simulated motion to the scene and remembers it for the next sync. The finite
    // check comes before the sleep check, so a body with broken numbers is stopped even when
    // Bullet no longer simulates it.
    void ReadBack() {
        for (auto& [key, b] : bodies) {
            Rigidbody* rb = b.owner.body.get();
            if (!rb) continue;
            if (!Finite(*b.body)) Stop(b, *rb);
            else if (!b.body->isActive()) continue;
            Transform& t = rb->transform();
            // A kinematic body's pose belongs to the scene, so nothing is copied from Bullet.
            if (!rb->isKinematic) {
                const btTransform& pose = b.body->getWorldTransform();
                const glm::quat rotation = Glm(pose.getRotation());
                t.set_rotation(rotation);
                // The reverse of the offset in Place: a body origin at (0, 1.5, 0) with the centre
                // of mass at (0, 0.5, 0) and no turn puts the object at (0, 1, 0).
                t.set_position(Glm(pose.getOrigin()) - rotation * b.centerOfMass);
                rb->velocity = Glm(b.body->getLinearVelocity());
                rb->angularVelocity = Glm(b.body->getAngularVelocity());
            }
            // Read from the transform again, not from the Bullet pose: setting a world pose under
            // a parent may round, and Place compares exactly.
            b.position = t.position();
            b.rotation = t.rotation();
            b.velocity = rb->velocity;
            b.angularVelocity = rb->angularVelocity;
            b.finitePosition = b.position;
            b.finiteRotation = b.rotation;
        }
    }

    // A body whose numbers ran off to infinity stops at its last sound pose, said once.
    void Stop(Body& b, Rigidbody& rb) {
        if (!b.reportedNonFinite)
            Log::Error("Rigidbody of " + rb.name() +
                       ": its motion is no longer finite; stopped at its last finite place");
        b.reportedNonFinite = true;
        const btTransform pose = Pose(b.finitePosition + b.finiteRotation * b.centerOfMass, b.finiteRotation);
        b.body->setWorldTransform(pose);
        b.body->setInterpolationWorldTransform(pose);
        b.body->setLinearVelocity(btVector3(0, 0, 0));
        b.body->setAngularVelocity(btVector3(0, 0, 0));
        b.body->clearForces();
        // Bullet takes a body with a runaway box out of the simulation.
        b.body->forceActivationState(rb.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        world.updateSingleAabb(b.body.get());
        // Set here because ReadBack writes no pose for a kinematic body.
        rb.transform().set_position(b.finitePosition);
        rb.transform().set_rotation(b.finiteRotation);
        rb.velocity = rb.angularVelocity = glm::vec3(0);
    }

    // The velocity a side had before the step (its body's field is read back after this).
    static glm::vec3 VelocityOf(const Owner& owner) {
        const Rigidbody* body = owner.body.get();
        return body ? body->velocity : glm::vec3(0);
    }

    // Pairs touching now that did not touch in the previous step, told to both sides.
    std::vector<NewContact> NewContacts() {
        // A pair can have several points, which are gathered under one key. The ordered map also
        // makes the answer follow the keys, not the order of Bullet's manifolds.
        std::map<std::pair<std::uint64_t, std::uint64_t>, NewContact> now;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const auto* ownerA = static_cast<const Owner*>(m->getBody0()->getUserPointer());
            const auto* ownerB = static_cast<const Owner*>(m->getBody1()->getUserPointer());
            // Objects that carry no Owner take no part.
            if (!ownerA || !ownerB) continue;
            for (int p = 0; p < m->getNumContacts(); ++p) {
                const btManifoldPoint& point = m->getContactPoint(p);
                Collider* a = ownerA->ColliderAt(point.m_index0);
                Collider* b = ownerB->ColliderAt(point.m_index1);
                // Bullet also keeps points that are near but still apart. A gap of 0.01 is
                // skipped; 0 or an overlap of -0.002 counts as touching.
                if (!a || !b || point.getDistance() > 0) continue;
                const std::uint64_t ka = Pack(a->id()), kb = Pack(b->id());
                NewContact& c = now[{std::min(ka, kb), std::max(ka, kb)}];
                // The first point of a pair fills in who meets whom. Each side is told the other's
                // velocity less its own: with A at rest and B moving at -3 along x, A hears -3 and
                // B hears 3.
                if (!c.forA.collider) {
                    const glm::vec3 relative = VelocityOf(*ownerB) - VelocityOf(*ownerA);
                    c.forA = {b, a, 0, relative, {}};
                    c.forB = {a, b, 0, -relative, {}};
                }
                // Bullet's normal points from B towards A, so A gets it as it is and B gets it
                // reversed: for each side it points towards itself.
                const glm::vec3 normal = Glm(point.m_normalWorldOnB);
                c.forA.impulse += point.getAppliedImpulse();
                c.forB.impulse += point.getAppliedImpulse();
                c.forA.contacts.push_back({Glm(point.getPositionWorldOnA()), normal});
                c.forB.contacts.push_back({Glm(point.getPositionWorldOnB()), -normal});
            }
        }
        std::vector<NewContact> fresh;
        std::set<std::pair<std::uint64_t, std::uint64_t>> keys;
        for (auto& [key, contact] : now) {
            keys.insert(key);
            if (!touching.count(key)) fresh.push_back(std::move(contact));
        }
        // Replaced whole, so a pair that parts for a step is new when it meets again. This must
        // therefore run once per step.
        touching = std::move(keys);
        return fresh;
    }

    // Bullet moves resting objects into its tree of fixed ones a few steps after they last
    // moved, one insertion at a time; once settled that tree is rebuilt whole, so that rays
    // (a car's wheels) walk a balanced tree.
    void OptimizeWhenSettled() {
        // A change sets the count to 0 and the same step raises it to 1, so the rebuild comes in
        // the fourth step after it if nothing else changes. At -1 the count rests until the next
        // change.
        if (stepsSinceStaticChange < 0 || ++stepsSinceStaticChange <= 4) return;
        broadphase.optimize();
        stepsSinceStaticChange = -1;
    }

    // Erases the bodies that this step's list did not name, with their Bullet body and actions,
    // and clears the mark on the rest for the next step.
    void DropUnseenBodies() {
        for (auto it = bodies.begin(); it != bodies.end();) {
            if (it->second.seen) {
                it->second.seen = false;
                ++it;
                continue;
            }
            Remove(it->second);
            it = bodies.erase(it);
        }
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as the unique_ptr needs it to delete.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of() { return Context::Of<PhysicsWorld>(); }

btDiscreteDynamicsWorld& PhysicsWorld::dynamics() { return impl_->world; }

// Reshape swaps the shape but keeps the btRigidBody, so the reference survives collider changes;
// it ends when the entry is erased.
btRigidBody& PhysicsWorld::BodyOf(Rigidbody& body) { return *impl_->Entry(body).body; }

// Noted in three places: the body's entry, so that Remove can clear `running`; actionBodies, so
// that RemoveAction finds the body; and the world, which runs it.
void PhysicsWorld::AddAction(Rigidbody& body, btActionInterface* action, bool& running) {
    impl_->Entry(body).actions.push_back({action, &running});
    impl_->actionBodies[action] = Pack(body.id());
    impl_->world.addAction(action);
    running = true;
}

// Leaves the `running` flag as it is; only removal along with the body clears it.
void PhysicsWorld::RemoveAction(btActionInterface* action) {
    if (auto it = impl_->actionBodies.find(action); it != impl_->actionBodies.end()) {
        if (auto body = impl_->bodies.find(it->second); body != impl_->bodies.end())
            std::erase_if(body->second.actions, [&](const StepAction& a) { return a.action == action; });
        impl_->actionBodies.erase(it);
    }
    impl_->world.removeAction(action);
}

// `carriers[i]` belongs to `colliders[i]`, so the two lists must be equally long.
std::vector<PhysicsWorld::NewContact> PhysicsWorld::Step(float dt, glm::vec3 gravity,
                                                         const std::vector<Collider*>& colliders,
                                                         const std::vector<Rigidbody*>& carriers,
                                                         const std::vector<Rigidbody*>& bodies) {
    Impl& w = *impl_;
    // Every body's own gravity is set below; the world's applies to bodies as they are added.
    if (w.world.getGravity() != Bt(gravity)) w.world.setGravity(Bt(gravity));
    std::vector<Body*> listed;
    listed.reserve(bodies.size());
    // Marks the listed bodies before looking at colliders, so the next loop can tell which
    // carriers take part.
    for (Rigidbody* rb : bodies) {
        Body& b = w.Entry(*rb);
        b.stepParts.clear();
        b.listed = true;
        listed.push_back(&b);
    }
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider* c = colliders[i];
        // Screen-space boxes (a banner's) are in pixels, not in the world's units.
        if (c->isTrigger || c->onScreen()) continue;
        // A collider whose body is not listed this step is left out altogether; it does not turn
        // into static geometry.
        Rigidbody* rb = carriers[i];
        if (!rb) w.SyncSolid(*c);
        else if (auto it = w.bodies.find(Pack(rb->id())); it != w.bodies.end() && it->second.listed)
            it->second.stepParts.push_back(c);
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) w.SyncBody(*bodies[i], *listed[i], dt, gravity);
    w.solids.Sweep([&](Solid& s) {
        w.world.removeRigidBody(s.object.get());
        w.stepsSinceStaticChange = 0;
    });
    w.OptimizeWhenSettled();
    w.DropUnseenBodies();
    // One substep with dt as its fixed length: Bullet simulates exactly dt, leaving no remainder
    // to interpolate.
    w.world.stepSimulation(dt, 1, dt);
    auto contacts = w.NewContacts();
    w.ReadBack();
    return contacts;
}

// Rays meet solid colliders where the last Step left them; triggers are not in the world and
// cannot be hit.
std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const {
    // A zero direction cannot be normalized, and the negated comparison also turns away a NaN
    // distance.
    if (glm::length(direction) == 0 || !(maxDistance > 0)) return std::nullopt;
    struct Closest : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        int part = -1;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            // For a compound this index is the child's number, which ColliderAt needs. Bullet
            // calls this for hits no farther than the one it holds, so the last value belongs to
            // the hit it keeps.
            part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
        }
    };
    const glm::vec3 to = origin + glm::normalize(direction) * maxDistance;
    Closest ray(Bt(origin), Bt(to));
    impl_->world.rayTest(Bt(origin), Bt(to), ray);
    if (!ray.hasHit()) return std::nullopt;
    const auto* owner = static_cast<const Owner*>(ray.m_collisionObject->getUserPointer());
    RaycastHit hit;
    hit.collider = owner ? owner->ColliderAt(ray.part) : nullptr;
    // A nearest hit without a collider ends the search; what lies behind it is not tried.
    if (!hit.collider) return std::nullopt;
    hit.point = Glm(ray.m_hitPointWorld);
    hit.normal = Glm(ray.m_hitNormalWorld);
    // The fraction runs along the whole ray: 0.25 with a maxDistance of 40 is 10.
    hit.distance = ray.m_closestHitFraction * maxDistance;
    return hit;
}

}  // namespace engine

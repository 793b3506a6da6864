#include "engine/Physics.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include <glm/common.hpp>

#include "engine/Context.hpp"
#include "engine/Collider.hpp"
#include "engine/Log.hpp"
#include "engine/PhysicsWorld.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"

namespace engine {
namespace {

std::uint64_t PackedId(ObjectId id) { return (std::uint64_t{id.index} << 32) | id.generation; }

// A contact is keyed by both colliders' ids, lower first, so either order finds it.
using ContactKey = std::pair<std::uint64_t, std::uint64_t>;

ContactKey KeyOf(const Collider& a, const Collider& b) {
    const std::uint64_t x = PackedId(a.id()), y = PackedId(b.id());
    return x < y ? ContactKey{x, y} : ContactKey{y, x};
}

// The owners are kept too: a destroyed collider's object still hears that it left.
struct Contact {
    Ref<Collider> a, b;
    Ref<SceneObject> ownerA, ownerB;
};

Contact ContactOf(Collider* a, Collider* b) { return {a, b, &a->gameObject(), &b->gameObject()}; }

struct PhysicsState {
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<Rigidbody>> bodies;
    std::map<ContactKey, Contact> contacts;
    glm::vec3 gravity{0, -9.81f, 0};
};

PhysicsState& CurrentPhysics() {
    return Context::Of<PhysicsState>();
}

template <typename T>
void DropDead(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

enum class Message { Enter, Stay, Exit };

struct Pending {
    Message message;
    Contact contact;
};

// Calls `hook` on every active, enabled component on `self`.
template <typename Hook>
void Tell(const SceneObject& self, const Hook& hook) {
    std::vector<Ref<Component>> targets;
    for (const auto& c : self.components()) targets.emplace_back(c.get());
    for (const auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            hook(*c);
        } catch (...) {
            Log::CurrentException();
        }
    }
}

void Tell(Message message, const SceneObject& self, Collider& other) {
    Tell(self, [&](Component& c) {
        if (message == Message::Enter) c.OnTriggerEnter(other);
        else if (message == Message::Stay) c.OnTriggerStay(other);
        else c.OnTriggerExit(other);
    });
}

// The collider's object hears of a solid contact, and its body's object when that is another.
void Tell(const Collision& collision) {
    const SceneObject& self = collision.thisCollider->gameObject();
    const auto hook = [&](Component& c) { c.OnCollisionEnter(collision); };
    Tell(self, hook);
    if (const Rigidbody* body = collision.thisCollider->attachedRigidbody(); body && &body->gameObject() != &self)
        Tell(body->gameObject(), hook);
}

// Contacts are told after the step; a side destroyed by an earlier hook is not told.
void Deliver(const std::vector<PhysicsWorld::NewContact>& contacts) {
    for (const auto& contact : contacts) {
        const Ref<Collider> a = contact.forA.thisCollider, b = contact.forB.thisCollider;
        if (a && b) Tell(contact.forA);
        if (a && b) Tell(contact.forB);
    }
}

// Each side hears about the other while its object lives and the other collider can be
// named; a destroyed collider's partner is not told, as nothing is left to pass it.
void Deliver(const Pending& p) {
    const Contact& c = p.contact;
    if (SceneObject* self = c.ownerA.get(); self && c.b) Tell(p.message, *self, *c.b.get());
    if (SceneObject* self = c.ownerB.get(); self && c.a) Tell(p.message, *self, *c.a.get());
}

std::vector<Rigidbody*> ActiveBodies() {
    auto& s = CurrentPhysics();
    DropDead(s.bodies);
    std::vector<Rigidbody*> active;
    for (const auto& ref : s.bodies)
        if (Rigidbody* body = ref.get(); body && body->isActiveAndEnabled()) active.push_back(body);
    return active;
}

std::vector<Collider*> ActiveColliders() {
    auto& s = CurrentPhysics();
    DropDead(s.colliders);
    std::vector<Collider*> active;
    for (const auto& ref : s.colliders)
        if (Collider* c = ref.get(); c && c->isActiveAndEnabled()) active.push_back(c);
    return active;
}

struct Candidate {
    std::size_t order;  ///< registration order: the earlier collider is the pair's first side
    Collider* collider;
    const Rigidbody* body;
    Collider::WorldShape shape;
};

void Consider(const Candidate& a, const Candidate& b, std::map<ContactKey, Contact>& found) {
    if (!a.collider->isTrigger && !b.collider->isTrigger) return;
    if (a.body == b.body || !ShapesOverlap(a.shape, b.shape)) return;
    const auto [first, second] = a.order < b.order ? std::pair(&a, &b) : std::pair(&b, &a);
    found.emplace(KeyOf(*a.collider, *b.collider), ContactOf(first->collider, second->collider));
}

// A pair needs a rigid body on one side, so only pairs with a moving side are tested.
std::map<ContactKey, Contact> FindContacts(const std::vector<Collider*>& colliders) {
    std::vector<Candidate> moving, still;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const Rigidbody* body = colliders[i]->attachedRigidbody();
        (body ? moving : still).push_back({i, colliders[i], body, colliders[i]->worldShape()});
    }
    std::map<ContactKey, Contact> found;
    for (std::size_t i = 0; i < moving.size(); ++i) {
        for (std::size_t j = i + 1; j < moving.size(); ++j) Consider(moving[i], moving[j], found);
        for (const Candidate& other : still) Consider(moving[i], other, found);
    }
    return found;
}

std::vector<Collider*> Overlapping(const Collider::WorldShape& probe) {
    std::vector<Collider*> found;
    for (Collider* c : ActiveColliders())
        if (ShapesOverlap(probe, c->worldShape())) found.push_back(c);
    return found;
}

}  // namespace

void Physics::Register(Collider* collider) { CurrentPhysics().colliders.emplace_back(collider); }
void Physics::Register(Rigidbody* body) { CurrentPhysics().bodies.emplace_back(body); }

glm::vec3 Physics::gravity() { return CurrentPhysics().gravity; }
void Physics::set_gravity(glm::vec3 gravity) { CurrentPhysics().gravity = gravity; }

void Physics::Step() {
    auto& s = CurrentPhysics();
    const std::vector<Collider*> colliders = ActiveColliders();
    const auto touched = PhysicsWorld::Of().Step(Time::fixedDeltaTime(), s.gravity, colliders, ActiveBodies());
    auto now = FindContacts(colliders);
    // Messages are decided first and delivered after, so hooks may change the scene freely.
    std::vector<Pending> messages;
    for (const auto& [key, contact] : s.contacts)
        if (!now.count(key)) messages.push_back({Message::Exit, contact});
    for (const auto& [key, contact] : now)
        messages.push_back({s.contacts.count(key) ? Message::Stay : Message::Enter, contact});
    s.contacts = std::move(now);
    Deliver(touched);
    for (const auto& m : messages) Deliver(m);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius) {
    Collider::WorldShape probe;
    probe.sphere = true;
    probe.center = center;
    probe.radius = radius;
    return Overlapping(probe);
}

std::vector<Collider*> Physics::OverlapBox(glm::vec3 center, glm::vec3 halfExtents) {
    Collider::WorldShape probe;
    probe.center = center;
    probe.halfExtents = glm::abs(halfExtents);
    return Overlapping(probe);
}

std::optional<RaycastHit> Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) {
    return PhysicsWorld::Of().Raycast(origin, direction, maxDistance);
}

}  // namespace engine

#include "engine/Physics.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/ClassState.hpp"
#include "engine/Collider.hpp"
#include "engine/Log.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"

namespace engine {
namespace {

std::uint64_t Pack(ObjectId id) { return (std::uint64_t{id.index} << 32) | id.generation; }

// A contact is keyed by both colliders' ids, lower first, so either order finds it.
using ContactKey = std::pair<std::uint64_t, std::uint64_t>;

ContactKey KeyOf(const Collider& a, const Collider& b) {
    const std::uint64_t x = Pack(a.id()), y = Pack(b.id());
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

PhysicsState& State() {
    return ClassState::Of<PhysicsState>();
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

// Tells every active, enabled component on `self` about `other`.
void Tell(Message message, const SceneObject& self, Collider& other) {
    std::vector<Ref<Component>> targets;
    for (const auto& c : self.components()) targets.emplace_back(c.get());
    for (const auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            if (message == Message::Enter) c->OnTriggerEnter(other);
            else if (message == Message::Stay) c->OnTriggerStay(other);
            else c->OnTriggerExit(other);
        } catch (...) {
            Log::CurrentException();
        }
    }
}

// Each side hears about the other while its object lives and the other collider can be
// named; a destroyed collider's partner is not told, as nothing is left to pass it.
void Deliver(const Pending& p) {
    const Contact& c = p.contact;
    if (SceneObject* self = c.ownerA.get(); self && c.b) Tell(p.message, *self, *c.b.get());
    if (SceneObject* self = c.ownerB.get(); self && c.a) Tell(p.message, *self, *c.a.get());
}

bool Interacts(const Collider& a, const Collider& b) {
    if (!a.isTrigger && !b.isTrigger) return false;
    const Rigidbody* ra = a.attachedRigidbody();
    const Rigidbody* rb = b.attachedRigidbody();
    return (ra || rb) && ra != rb;
}

void Integrate() {
    auto& s = State();
    DropDead(s.bodies);
    const float dt = Time::fixedDeltaTime();
    for (const auto& ref : s.bodies)
        if (Rigidbody* body = ref.get(); body && body->isActiveAndEnabled()) body->Integrate(dt);
}

std::vector<Collider*> ActiveColliders() {
    auto& s = State();
    DropDead(s.colliders);
    std::vector<Collider*> active;
    for (const auto& ref : s.colliders)
        if (Collider* c = ref.get(); c && c->isActiveAndEnabled()) active.push_back(c);
    return active;
}

// Brute force over all pairs: trigger counts are small.
std::map<ContactKey, Contact> FindContacts(const std::vector<Collider*>& colliders) {
    std::vector<Collider::WorldShape> shapes;
    shapes.reserve(colliders.size());
    for (Collider* c : colliders) shapes.push_back(c->worldShape());
    std::map<ContactKey, Contact> found;
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = i + 1; j < colliders.size(); ++j)
            if (Interacts(*colliders[i], *colliders[j]) && ShapesOverlap(shapes[i], shapes[j]))
                found.emplace(KeyOf(*colliders[i], *colliders[j]), ContactOf(colliders[i], colliders[j]));
    return found;
}

}  // namespace

void Physics::Register(Collider* collider) { State().colliders.emplace_back(collider); }
void Physics::Register(Rigidbody* body) { State().bodies.emplace_back(body); }

glm::vec3 Physics::gravity() { return State().gravity; }
void Physics::set_gravity(glm::vec3 gravity) { State().gravity = gravity; }

void Physics::Step() {
    Integrate();
    auto& s = State();
    auto now = FindContacts(ActiveColliders());
    // Messages are decided first and delivered after, so hooks may change the scene freely.
    std::vector<Pending> messages;
    for (const auto& [key, contact] : s.contacts)
        if (!now.count(key)) messages.push_back({Message::Exit, contact});
    for (const auto& [key, contact] : now)
        messages.push_back({s.contacts.count(key) ? Message::Stay : Message::Enter, contact});
    s.contacts = std::move(now);
    for (const auto& m : messages) Deliver(m);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius) {
    Collider::WorldShape probe;
    probe.sphere = true;
    probe.center = center;
    probe.radius = radius;
    std::vector<Collider*> found;
    for (Collider* c : ActiveColliders())
        if (ShapesOverlap(probe, c->worldShape())) found.push_back(c);
    return found;
}

}  // namespace engine

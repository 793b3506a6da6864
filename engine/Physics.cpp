#include "engine/Physics.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <glm/common.hpp>

#include "engine/Context.hpp"
#include "engine/Collider.hpp"
#include "engine/Log.hpp"
#include "engine/PhysicsSlots.hpp"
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

struct Candidate {
    std::uint64_t order;  ///< registration order: the earlier collider is the pair's first side
    Collider* collider;
    const Rigidbody* body;
    Collider::WorldShape shape;
};

// A collider without a body, boxed in a tree of still triggers or of still solids; its box
// is made again only when its placement or shape changed.
struct StillEntry {
    std::uint64_t key = 0;
    Candidate candidate{};
    unsigned moves = 0;
    bool trigger = false;
    btDbvtNode* leaf = nullptr;
    bool seen = false;
};

struct StillColliders {
    btDbvt triggers, solids;
    PhysicsSlots<StillEntry> entries;

    btDbvt& TreeOf(const StillEntry& e) { return e.trigger ? triggers : solids; }
};

struct PhysicsState {
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<Rigidbody>> bodies;
    std::map<ContactKey, Contact> contacts;
    StillColliders still;
    glm::vec3 gravity{0, -9.81f, 0};
    std::uint64_t collidersMade = 0;
    unsigned bodiesMade = 0;
    std::uint64_t steps = 0;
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
    std::vector<Collider*> active;
    active.reserve(s.colliders.size());
    std::erase_if(s.colliders, [&](const Ref<Collider>& ref) {
        Collider* c = ref.get();
        if (c && c->isActiveAndEnabled()) active.push_back(c);
        return !c;
    });
    return active;
}

void Consider(const Candidate& a, const Candidate& b, std::map<ContactKey, Contact>& found) {
    if (!a.collider->isTrigger && !b.collider->isTrigger) return;
    if (a.body == b.body || !ShapesOverlap(a.shape, b.shape)) return;
    const auto [first, second] = a.order < b.order ? std::pair(&a, &b) : std::pair(&b, &a);
    found.emplace(KeyOf(*a.collider, *b.collider), ContactOf(first->collider, second->collider));
}

btDbvtVolume VolumeOf(const Collider::WorldShape& shape) {
    const glm::vec3 half = shape.sphere ? glm::vec3(shape.radius) : shape.halfExtents;
    const glm::vec3 low = shape.center - half, high = shape.center + half;
    return btDbvtVolume::FromMM({low.x, low.y, low.z}, {high.x, high.y, high.z});
}

// Brings a still collider's box in line with what its last Track saw.
void Refresh(StillColliders& still, Collider& c, std::uint32_t& slot) {
    StillEntry& e = still.entries.Of(slot, PackedId(c.id()));
    e.candidate.collider = &c;
    if (e.leaf && e.trigger == c.isTrigger && e.moves == c.placementChanges()) return;
    if (e.leaf) still.TreeOf(e).remove(e.leaf);
    e.candidate = {c.order(), &c, nullptr, c.worldShape()};
    e.moves = c.placementChanges();
    e.trigger = c.isTrigger;
    e.leaf = still.TreeOf(e).insert(VolumeOf(e.candidate.shape), &e);
}

void DropUnseen(StillColliders& still) {
    still.entries.Sweep([&](StillEntry& e) { still.TreeOf(e).remove(e.leaf); });
}

// Tests one moving collider against the still ones whose boxes overlap its own.
struct StillQuery final : btDbvt::ICollide {
    const Candidate& moving;
    std::map<ContactKey, Contact>& found;
    StillQuery(const Candidate& m, std::map<ContactKey, Contact>& f) : moving(m), found(f) {}
    void Process(const btDbvtNode* leaf) override {
        Consider(moving, static_cast<const StillEntry*>(leaf->data)->candidate, found);
    }
};

// A pair needs a trigger and a rigid body: moving triggers meet every moving collider and
// the still ones near them; moving solids meet the still triggers near them.
// (The still colliders' boxes are brought up to date first: Refresh, DropUnseen.)
std::map<ContactKey, Contact> FindContacts(const std::vector<Collider*>& colliders,
                                           const std::vector<Rigidbody*>& carriers) {
    StillColliders& still = CurrentPhysics().still;
    bool movingTrigger = false;
    for (std::size_t i = 0; i < colliders.size() && !movingTrigger; ++i)
        movingTrigger = carriers[i] && colliders[i]->isTrigger;
    if (!movingTrigger && !still.triggers.m_root) return {};  // no trigger can be met
    std::vector<Candidate> moving;
    for (std::size_t i = 0; i < colliders.size(); ++i)
        if (Collider* c = colliders[i]; carriers[i]) moving.push_back({c->order(), c, carriers[i], c->worldShape()});
    std::map<ContactKey, Contact> found;
    for (std::size_t i = 0; i < moving.size(); ++i) {
        const Candidate& m = moving[i];
        StillQuery query(m, found);
        const btDbvtVolume box = VolumeOf(m.shape);
        still.triggers.collideTV(still.triggers.m_root, box, query);
        if (!m.collider->isTrigger) continue;
        still.solids.collideTV(still.solids.m_root, box, query);
        for (std::size_t j = 0; j < moving.size(); ++j)
            if (j != i) Consider(m, moving[j], found);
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

void Physics::Register(Collider* collider) {
    auto& s = CurrentPhysics();
    collider->order_ = s.collidersMade++;
    s.colliders.emplace_back(collider);
}

void Physics::Register(Rigidbody* body) {
    auto& s = CurrentPhysics();
    ++s.bodiesMade;
    s.bodies.emplace_back(body);
}

unsigned Physics::bodiesMade() { return CurrentPhysics().bodiesMade; }
std::uint64_t Physics::steps() { return CurrentPhysics().steps; }

glm::vec3 Physics::gravity() { return CurrentPhysics().gravity; }
void Physics::set_gravity(glm::vec3 gravity) { CurrentPhysics().gravity = gravity; }

void Physics::Step() {
    auto& s = CurrentPhysics();
    ++s.steps;
    const std::vector<Collider*> colliders = ActiveColliders();
    std::vector<Rigidbody*> carriers;
    carriers.reserve(colliders.size());
    for (Collider* c : colliders) {
        carriers.push_back(c->FindBody(s.bodiesMade));
        if (carriers.back()) continue;
        c->Track();
        Refresh(s.still, *c, c->stillSlot_);
    }
    DropUnseen(s.still);
    const auto touched =
        PhysicsWorld::Of().Step(Time::fixedDeltaTime(), s.gravity, colliders, carriers, ActiveBodies());
    auto now = FindContacts(colliders, carriers);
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

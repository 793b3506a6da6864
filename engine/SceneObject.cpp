/*
 * Builds scene objects, links them into the hierarchy and finds them again. Creation runs through
 * Place, which hands ownership to the parent or to the active scene's roots, settles the active
 * flags, and only then tells the world about the transform. Components added later go through
 * Attach, which likewise fills in their fields before the world hears of them. Destruction and
 * activation changes are passed on to the world.
 */
#include "engine/SceneObject.hpp"

#include "engine/Log.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"

namespace engine {

// The transform is wired by hand instead of through Attach, since the object has no parent or
// final active state yet; Place announces it later. It is the first component, so the destructor,
// which pops from the back, destroys it last.
SceneObject::SceneObject(std::string name, bool ui) : name_(std::move(name)) {
    std::unique_ptr<Transform> transform = ui ? std::make_unique<UiRect>() : std::make_unique<Transform>();
    transform_ = transform.get();
    transform->owner_ = this;
    transform->type_ = TypeRegistry::Find(ui ? std::type_index(typeid(UiRect)) : typeid(Transform));
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Children first, then components, so no component outlives the object it sits on.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

SceneObject* SceneObject::Place(std::unique_ptr<SceneObject> object, Transform* parent) {
    SceneObject* raw = object.get();
    World& world = World::Get();
    if (parent) {
        raw->parent_ = &parent->gameObject();
        raw->parent_->children_.push_back(std::move(object));
    } else {
        world.scenes().AddRoot(std::move(object), world.scenes().activeHandle());
    }
    // Needs the parent link set above. An object created under an inactive parent has activeSelf
    // true but activeInHierarchy false, and the world must see that result in the next call.
    raw->SetActiveInHierarchy(raw->activeSelf_ && (!raw->parent_ || raw->parent_->activeInHierarchy_));
    world.Attached(*raw->transform_);
    return raw;
}

// Changes this object alone and does not descend, so a caller that switches a whole subtree has to
// visit each child.
void SceneObject::SetActiveInHierarchy(bool active) {
    activeInHierarchy_ = active;
    for (const auto& c : components_) c->objectActive_ = active;
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    return Place(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), false)), parent);
}

SceneObject* SceneObject::CreateUI(std::string name, Transform* parent) {
    return Place(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), true)), parent);
}

void SceneObject::Destroy(Object* target, float delay) {
    if (target) World::Get().Destroy(*target, delay);
}

void SceneObject::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // For a nested object the whole tree moves, since just a root can change scene.
    SceneObject* root = &object->transform().root()->gameObject();
    if (root != object) Log::Warning("DontDestroyOnLoad only works for root objects; keeping its root");
    World::Get().scenes().MoveRoot(*root, SceneRegistry::kPersistentHandle);
}

SceneObject* SceneObject::FindFirst(const std::function<bool(const SceneObject&)>& matches) {
    SceneObject* found = nullptr;
    World::Get().scenes().ForEachRoot([&](SceneObject& root) {
        root.VisitDepthFirst(false, [&](const SceneObject& o) {
            if (!found && matches(o)) found = const_cast<SceneObject*>(&o);
            // Returning false only keeps the visit out of this object's children; siblings and
            // further roots are still visited. The test of found above therefore stops a later
            // match from replacing the first.
            return !found;
        });
    });
    return found;
}

SceneObject* SceneObject::Find(std::string_view name) {
    return FindFirst([name](const SceneObject& o) { return o.name_ == name; });
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    return FindFirst([tag](const SceneObject& o) { return o.tag_ == tag; });
}

// Sets the object's own flag only; activeInHierarchy is left to the world, and setting the same
// value again does not notify it.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().ActivationChanged(*this);
}

UiRect* SceneObject::rect() const { return dynamic_cast<UiRect*>(transform_); }

Scene SceneObject::scene() const {
    // The handle is kept up to date on roots only, so a child's own copy must not be read.
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    return Scene(root->sceneHandle_);
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type, unsigned hooks) {
    Component* raw = component.get();
    raw->owner_ = this;
    raw->objectActive_ = activeInHierarchy_;
    raw->type_ = type;
    // Hooks are stored in eight bits, so a flag at 0x100 or above would be lost.
    raw->hooks_ = static_cast<std::uint8_t>(hooks);
    components_.push_back(std::move(component));
    World::Get().Attached(*raw);
    return raw;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, std::type_index type, unsigned hooks) {
    return Attach(std::move(component), TypeRegistry::Find(type), hooks);
}

Component* SceneObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || !type->create) {
        Log::Error("AddComponent: no component type named \"" + std::string(typeName) + "\"");
        return nullptr;
    }
    return Attach(type->create(), type, type->hooks);
}

// An exact match wins even when it comes later: with a derived component first and one of the
// requested type second, the second is returned. Components being destroyed are skipped, as are
// those without a registered type.
Component* SceneObject::GetComponent(const TypeInfo& type) const {
    Component* derived = nullptr;
    for (const auto& c : components_) {
        if (c->destroying_) continue;
        if (c->type() == &type) return c.get();
        if (!derived && c->type() && c->type()->IsA(type)) derived = c.get();
    }
    return derived;
}

}  // namespace engine

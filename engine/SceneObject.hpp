#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Scene.hpp"

namespace engine {

class Component;
class Transform;
class UiRect;
struct TypeInfo;

/// An object placed in a scene: a name, a tag, an active flag, one transform (a UI
/// rectangle for UI objects), components, and children that it owns.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    /// Creates an active root object in the active scene (or under `parent`).
    static SceneObject* Create(std::string name, Transform* parent = nullptr);
    /// The same, with a UI rectangle as its transform.
    static SceneObject* CreateUI(std::string name, Transform* parent = nullptr);

    /// Destroys an object or component at the end of this frame, or `delay` scaled
    /// seconds later. Children go with their parent.
    static void Destroy(Object* target, float delay = 0);
    /// Moves a root object into the persistent scene that survives scene changes.
    static void DontDestroyOnLoad(SceneObject* object);
    /// The first active object with this name in the loaded scenes, or null.
    static SceneObject* Find(std::string_view name);
    /// The first active object with this tag in the loaded scenes, or null.
    static SceneObject* FindWithTag(std::string_view tag);

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor is active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Destroy was called and the object is waiting for the end of the frame.
    bool isDestroying() const { return destroying_; }

    Transform& transform() const { return *transform_; }
    /// The UI rectangle, or null for an object with a plain transform.
    UiRect* rect() const;
    /// The scene the object belongs to (its root's scene).
    Scene scene() const;

    template <typename T, typename... A>
    T* AddComponent(A&&... args);
    /// Adds a component by its registered type name; null (and an error) when unknown.
    Component* AddComponent(std::string_view typeName);

    template <typename T>
    T* GetComponent() const;
    /// The component of exactly this registered type, else the first one derived from it.
    Component* GetComponent(const TypeInfo& type) const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    /// This object, then its parents; inactive ones only with `includeInactive`.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    /// This object, then its descendants depth-first; inactive ones only with `includeInactive`.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    SceneObject* parent() const { return parent_; }

private:
    friend class World;
    friend class Transform;
    friend class SceneRegistry;

    SceneObject(std::string name, bool ui);
    static SceneObject* Place(std::unique_ptr<SceneObject> object, Transform* parent);
    /// Sets activeInHierarchy, and the copy each component keeps.
    void SetActiveInHierarchy(bool active);
    Component* Attach(std::unique_ptr<Component> component, const TypeInfo* type, unsigned hooks);
    /// The same, with the registered type looked up from the C++ type (none when unregistered).
    Component* Attach(std::unique_ptr<Component> component, std::type_index type, unsigned hooks);
    template <typename Visit>
    void VisitDepthFirst(bool includeInactive, Visit&& visit) const;
    /// The first active object of the loaded scenes, depth-first, that `matches` accepts.
    static SceneObject* FindFirst(const std::function<bool(const SceneObject&)>& matches);

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    int sceneHandle_ = 0;     ///< meaningful on roots only
    std::size_t rootPlace_ = 0;  ///< its place in the scene's roots; meaningful on roots only
    SceneObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

}  // namespace engine

#include "engine/Component.hpp"
#include "engine/ComponentHooks.hpp"

namespace engine {

template <typename T, typename... A>
T* SceneObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    Attach(std::move(component), typeid(T), HooksOf<T>());
    return raw;
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroying_) return match;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroying_) found.push_back(match);
    return found;
}

template <typename T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (includeInactive || o->activeInHierarchy())
            if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

template <typename Visit>
void SceneObject::VisitDepthFirst(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy()) return;
    if (!visit(*this)) return;
    for (const auto& child : children_) child->VisitDepthFirst(includeInactive, visit);
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&](const SceneObject& o) {
        if (!found) found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitDepthFirst(includeInactive, [&](const SceneObject& o) {
        for (T* c : o.GetComponents<T>()) found.push_back(c);
        return true;
    });
    return found;
}

}  // namespace engine

#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/BlockPool.hpp"
#include "engine/FrameList.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/RoutineScheduler.hpp"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;
struct TypeInfo;

/// Base of every behaviour placed on a scene object. The engine calls the hooks below in
/// the frame order of docs/engine.md; override the ones a component needs.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    /// The object's name (components share it).
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const { return enabled_ && !destroying_ && objectActive_; }

    /// The registered type of this component (its name is used in logs and content files).
    const TypeInfo* type() const { return type_; }
    /// The registered type name, or the short C++ class name when unregistered.
    std::string TypeName() const;

    template <typename T>
    T* GetComponent() const;

    /// Starts a frame routine owned by this component; its first step runs inside the call.
    RoutineHandle StartRoutine(std::shared_ptr<IEnumerator> routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(const std::shared_ptr<IEnumerator>& routine);
    void StopAllRoutines();

    // Components of a type lie side by side, so the frame's walks over them stream.
    static void* operator new(std::size_t size) { return PoolAllocate(size); }
    static void operator delete(void* block, std::size_t size) { PoolFree(block, size); }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// Two solid colliders started touching (at least one on a moving body).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class World;
    friend class RoutineScheduler;
    friend class FrameList;

    // The flags a frame walk reads come first, next to the vtable the walk calls through.
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  ///< OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    bool objectActive_ = true;  ///< the object's activeInHierarchy, kept here for the walks
    // One byte, so that the base ends at 60 and a component with a field or two fits a
    // 64-byte block: one cache line for a walk to touch.
    std::uint8_t hooks_ = 0;
    SceneObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    OwnedRoutines ownedRoutines_;
    std::array<std::uint32_t, FrameList::kKinds> listed_{FrameList::kUnlisted, FrameList::kUnlisted,
                                                         FrameList::kUnlisted};
};

}  // namespace engine

#include "engine/SceneObject.hpp"

template <typename T>
T* engine::Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

#pragma once

#include <string>

#include "engine/Context.hpp"
#include "engine/Component.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/TypeName.hpp"
#include "foundation/settings/ServiceContainer.hpp"

namespace ZUV {

/// Base of the framework's single-instance components (agents); T is the agent's own type.
/// The first instance to wake registers itself, later ones remove themselves, and a missing
/// agent is made on demand in the service container. A subclass that overrides Awake or
/// OnDestroy calls this base's first. Main thread only.
template <typename T>
class AgentObject : public engine::Component {
public:
    /// The registered agent, or null.
    static T* Instance() { return agent().get(); }

    /// Adds a T to the service container when no agent is registered.
    static void CheckAgent() {
        if (!Instance()) ServiceContainer::AddComponent<T>();
    }
    /// When no agent is registered, instantiates the template at `template_path` in the
    /// service container; false (and a warning) when there is no such template.
    static bool CheckAgent(const std::string& template_path) { return CheckFromTemplate(template_path, false, false); }
    /// The same, placing the template under the service canvas.
    static bool CheckUIAgent(const std::string& template_path, bool add_beginning) {
        return CheckFromTemplate(template_path, true, add_beginning);
    }

    /// Destroys an object or component after `delay` seconds; the service container
    /// itself is refused with an error.
    static void Destroy(engine::Object* obj, float delay = 0) {
        if (!obj) return;
        if (obj == ServiceContainer::container()) {
            engine::Log::Error("It is impossible to destroy a service container!");
            return;
        }
        engine::SceneObject::Destroy(obj, delay);
    }

    void Awake() override {
        if (Instance()) {
            // Disabled as well, so that the duplicate takes no part in this frame's hooks.
            set_enabled(false);
            engine::SceneObject::Destroy(this);
            return;
        }
        agent() = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (agent().get() == this) agent() = nullptr;
    }

protected:
    AgentObject() = default;

    /// Replaces the registered agent (null: none), for agents whose newest instance is the
    /// current one while older ones live on.
    static void set_Instance(T* instance) { agent() = instance; }

private:
    struct Registered {
        engine::Ref<T> agent;
    };
    static engine::Ref<T>& agent() { return engine::Context::Of<Registered>().agent; }

    static bool CheckFromTemplate(const std::string& path, bool ui, bool add_beginning) {
        if (Instance()) return true;
        auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
        if (!source) {
            engine::Log::Warning(engine::FullTypeName(typeid(T)) + ": Prefab not found to path " + path);
            return false;
        }
        if (ui) ServiceContainer::InstantiateUI(*source, add_beginning);
        else ServiceContainer::Instantiate(*source);
        return true;
    }
};

}  // namespace ZUV

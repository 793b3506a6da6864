/*
 * Passes a component's requests on to its owner and the World: names and transforms come from the
 * scene object, routines run in the World's scheduler under this component as owner.
 */
#include "engine/Component.hpp"

#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeName.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/World.hpp"

namespace engine {

// A routine never outlives its owner, however the owner goes.
Component::~Component() {
    // The World may already be gone when a component is destroyed; a component without routines
    // skips the call.
    if (ownedRoutines_.first != OwnedRoutines::kNone && World::Exists()) World::Get().routines().StopAll(this);
}

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the World is told, so that it sees the new state.
    enabled_ = enabled;
    World::Get().EnabledChanged(*this);
}

std::string Component::TypeName() const { return type_ ? type_->name : ShortTypeName(typeid(*this)); }

RoutineHandle Component::StartRoutine(std::shared_ptr<IEnumerator> routine) {
    if (!owner_->activeInHierarchy() || destroying_) {
        // A refused start is logged and gives an empty handle; the routine takes no step.
        Log::Error("Routine couldn't be started because the object '" + name() + "' is inactive");
        return {};
    }
    return World::Get().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { World::Get().routines().Stop(handle); }

void Component::StopRoutine(const std::shared_ptr<IEnumerator>& routine) {
    World::Get().routines().Stop(this, routine);
}

void Component::StopAllRoutines() { World::Get().routines().StopAll(this); }

}  // namespace engine

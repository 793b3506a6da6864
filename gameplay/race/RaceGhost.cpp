/*
 * Polls in fixed steps until the recorder knows a player's car, then loads the stored run once and
 * builds a see-through copy of that car. From that same step on, each fixed step advances one
 * index and puts the copy at the pose stored there. The last pose is held when the run is over.
 * The copy is a scene object of its own, so it is destroyed explicitly along with this component.
 */
#include "gameplay/race/RaceGhost.hpp"

#include <algorithm>

#include "engine/MeshFilter.hpp"
#include "engine/MeshRenderer.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "gameplay/race/RaceRecorder.hpp"
#include "gameplay/race/RaceRunStore.hpp"
#include "platform/vehicle/CarController.hpp"

namespace Race {

void RaceGhost::FixedUpdate() {
    if (!begun_) Begin();
    if (!car_ || !run_) return;
    // Starts from -1, so the first step shows pose 0; a run of 480 steps then rests at 479.
    step_ = std::min(step_ + 1, run_->steps() - 1);
    const RacePose pose = run_->PoseAt(step_);
    car_->transform().set_position(pose.position);
    car_->transform().set_rotation(pose.rotation);
}

void RaceGhost::OnDestroy() {
    if (car_) engine::SceneObject::Destroy(car_.get());
}

// Waits for the player's car: the ghost starts with the player's run and wears its look.
void RaceGhost::Begin() {
    const platform::vehicle::CarController* player = recorder ? recorder->PlayerCar() : nullptr;
    if (!player) return;
    // Set before the load, so that a race without a usable run asks the store once and not at
    // every fixed step.
    begun_ = true;
    run_ = RaceRunStore::Load(recorder->raceName(), recorder->CarId());
    if (!run_) return;
    engine::SceneObject* ghost = engine::SceneObject::Create("RaceGhost");
    BuildLook(player->gameObject(), ghost->transform());
    car_ = ghost;
}

// The shapes of the car's hierarchy, each where it stands on the car, see-through.
void RaceGhost::BuildLook(const engine::SceneObject& from, engine::Transform& to) const {
    if (const auto* shape = from.GetComponent<engine::MeshFilter>()) {
        auto* filter = to.gameObject().AddComponent<engine::MeshFilter>();
        filter->primitive = shape->primitive;
        filter->size = shape->size;
        filter->mesh = shape->mesh;
        auto* renderer = to.gameObject().AddComponent<engine::MeshRenderer>();
        if (const auto* look = from.GetComponent<engine::MeshRenderer>()) {
            renderer->color = look->color;
            renderer->texture = look->texture;
            renderer->unlit = look->unlit;
        }
        // Multiplied, not replaced: glass with alpha 0.5 becomes 0.5 × 0.35 = 0.175 and stays
        // clearer than the body.
        renderer->color.a *= opacity;
    }
    for (const auto& child : from.children()) {
        // An inactive part is left out with everything below it.
        if (!child->activeSelf()) continue;
        engine::SceneObject* part = engine::SceneObject::Create(child->name(), &to);
        part->transform().set_localPosition(child->transform().localPosition());
        part->transform().set_localRotation(child->transform().localRotation());
        part->transform().set_localScale(child->transform().localScale());
        BuildLook(*child, part->transform());
    }
}

}  // namespace Race

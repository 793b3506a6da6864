/*
 * Tints a door under the pointer and moves it when pressed. `state` is the gate: a press sets
 * inProcess, and the routine sets the final state once the clip's length has passed.
 */
#include "gameplay/world/DoorInteraction.hpp"

#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "gameplay/GameSounds.hpp"

namespace Gameplay {

void DoorInteraction::Start() {
    state = DoorState::close;
    if (!doorRenderer) doorRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!animation) animation = gameObject().GetComponent<engine::Animator>();
    // Kept for OnPointerExit, which puts this colour back.
    if (doorRenderer) defaultColor = doorRenderer->color;
}

void DoorInteraction::OnPointerEnter(const engine::PointerEventData&) {
    engine::Log::Info("Mouse Enter");
    if (doorRenderer) doorRenderer->color = kHoverColor;
}

void DoorInteraction::OnPointerExit(const engine::PointerEventData&) {
    engine::Log::Info("Mouse Exit");
    if (doorRenderer) doorRenderer->color = defaultColor;
}

void DoorInteraction::OnPointerDown(const engine::PointerEventData&) {
    engine::Log::Info("Mouse Down");
    if (state == DoorState::inProcess) return;
    const bool wasClosed = state == DoorState::close;
    // Set before the routine starts, so that a further press returns early above; wasClosed had to
    // be read first.
    state = DoorState::inProcess;
    StartRoutine((wasClosed ? OpenDoor() : CloseDoor()).Share());
}

engine::Coroutine DoorInteraction::OpenDoor() { return Move("DoorOpen", DoorState::open); }
engine::Coroutine DoorInteraction::CloseDoor() { return Move("DoorClose", DoorState::close); }

engine::Coroutine DoorInteraction::Move(const char* clip, DoorState end) {
    // Stays 0 without an animator or a clip of that name; the door then still reaches its end
    // state.
    float length = 0;
    if (animation) {
        animation->Play(clip);
        if (const engine::AnimationClip* played = animation->GetClip(clip)) length = played->length;
    }
    Game::GameSounds::Play(doorSound);
    co_yield engine::WaitForSeconds{length};
    state = end;
}

}  // namespace Gameplay

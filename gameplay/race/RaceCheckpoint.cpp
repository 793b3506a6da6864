/*
 * Reports cars that enter the volume and drives the checkpoint's label and effects. Entering
 * collects nothing by itself: `OnPlayerEnter` is raised on further entries too, until
 * `CollectPoint` sets the flag.
 */
#include "gameplay/race/RaceCheckpoint.hpp"

#include <string>

#include "engine/Collider.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "platform/vehicle/CarController.hpp"

namespace Race {

void RaceCheckpoint::Start() {
    // A fail point starts with its idle effect stopped; one on an inactive object is left alone.
    if (isFailPoint && _pFX_playerInLoop && _pFX_playerInLoop->gameObject().activeSelf()) _pFX_playerInLoop->Stop();
}

// A car's colliders may sit on children of the object that carries its controller.
void RaceCheckpoint::OnTriggerEnter(engine::Collider& other) {
    if (collected) return;
    if (auto* car = other.gameObject().GetComponentInParent<platform::vehicle::CarController>())
        OnPlayerEnter.Invoke(this, car);
}

void RaceCheckpoint::InitCheckpoint(int counter, bool finish) {
    engine::Log::Info("InitCheckpoint [ " + std::to_string(counter) + "] [ finish : " + (finish ? "True" : "False"));
    if (canvas) canvas->SetActive(true);
    if (!_text) return;
    // Finish wins over the counter; otherwise 0 gives "Start" and 3 gives "Checkpoint #3".
    if (finish) _text->text = TEXT_Finish;
    else _text->text = counter != 0 ? TEXT_Point + std::to_string(counter) : std::string(TEXT_Start);
}

void RaceCheckpoint::CollectPoint() {
    collected = true;
    if (!_pFX_playerIn) return;
    _pFX_playerIn->Play();
    if (_pFX_playerInLoop) _pFX_playerInLoop->Stop();
}

// Unlike `CollectPoint`, this leaves `collected` alone, so the volume can report again.
void RaceCheckpoint::OnHit() {
    if (_pFX_playerIn) _pFX_playerIn->Play();
}

}  // namespace Race

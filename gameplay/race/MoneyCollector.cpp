#include "gameplay/race/MoneyCollector.hpp"

#include "engine/Collider.hpp"
#include "engine/SceneObject.hpp"
#include "gameplay/race/MoneyPickUp.hpp"
#include "gameplay/race/RaceCoinsPanel.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"

namespace Race {

// Several colliders of one car may meet a pick-up in the same step, and its object lives until
// the end of the frame: the first meeting pays, the rest find it collected.
void MoneyCollector::OnTriggerEnter(engine::Collider& other) {
    auto* pickUp = other.gameObject().GetComponent<MoneyPickUp>();
    if (!pickUp || pickUp->collected()) return;
    pickUp->OnPickUp();
    RaceCoinsSystem::AddCoins(pickUp->amount);
    if (RaceCoinsPanel* panel = RaceCoinsPanel::instance()) panel->ShowGain(pickUp->amount);
    engine::SceneObject::Destroy(&pickUp->gameObject());
}

}  // namespace Race

#pragma once

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/ParticleEffect.hpp"
#include "engine/Text.hpp"
#include "engine/Transform.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "platform/PlatformFwd.hpp"

namespace Race {

/// One checkpoint or fail point of a race, on a trigger volume: tells when a car drives in.
class RaceCheckpoint : public engine::Component {
public:
    static constexpr const char* TEXT_Start = "Start";
    static constexpr const char* TEXT_Point = "Checkpoint #";
    static constexpr const char* TEXT_Finish = "Finish";

    /// Raised when a car of the vehicle package enters the volume while not collected; the car
    /// comes along so that the race can tell the player's car from traffic.
    ZUV::SafeEvent<void(RaceCheckpoint*, platform::vehicle::CarController*)> OnPlayerEnter;

    engine::Ref<engine::ParticleEffect> _pFX_playerIn;      ///< burst when collected
    engine::Ref<engine::ParticleEffect> _pFX_playerInLoop;  ///< idle effect while waiting
    bool collected = false;
    bool isFailPoint = false;
    bool isFinishPoint = false;  ///< authored marker only
    int id = 0;                  ///< authored marker only
    /// Where a car is put back when the race resumes from here.
    engine::Ref<engine::Transform> resetPosition;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::SceneObject> canvas;

    /// Logs "InitCheckpoint [ N] [ finish : True|False", shows the label and sets its text.
    void InitCheckpoint(int counter, bool finish);
    /// Marks it collected; plays the burst and stops the idle effect when there is a burst.
    void CollectPoint();
    /// Plays the burst, when there is one.
    void OnHit();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Race

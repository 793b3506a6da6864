#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/ParticleEffect.hpp"
#include "engine/SceneObject.hpp"

namespace RaceMissions {

/// A mission's marker: it stands at the mission's start with the reward sign over it, and
/// moves to each step's target while the mission runs.
class MissionTargerPointer : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _missionPrice;
    engine::Ref<engine::ParticleEffect> _pfxStep;
    /// Where the marker returns after a failure: its place when last enabled outside a run.
    glm::vec3 _startPosition{0, 0, 0};

    /// Shows or hides the step effect.
    void SetStepMode(bool on);
    /// The reward sign shows only while the mission does not run; the step effect hides.
    void SetMissionActiveMode(bool active);
    /// Back to `_startPosition`, waiting.
    void ResetToStartState();

    /// Records the start, unless a run has the marker on a step target: a failure in a later
    /// step must not move the mission's start there.
    void OnEnable() override;

private:
    bool missionActive_ = false;
};

}  // namespace RaceMissions

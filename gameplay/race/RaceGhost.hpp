#pragma once

#include <optional>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "gameplay/race/RaceRun.hpp"

namespace Race {

class RaceRecorder;

/// The race's best run driven again beside the player: a see-through copy of the player's car
/// (its shapes alone, no colliders, no body) put at the stored pose of each fixed step, from the
/// step the player's run starts. None when the store holds no run fit for this car and version.
class RaceGhost : public engine::Component {
public:
    /// Tells the race, the player's car and its id.
    engine::Ref<RaceRecorder> recorder;
    /// The ghost's alpha.
    float opacity = 0.35f;

    /// The ghost car, none without a usable stored run.
    engine::SceneObject* car() const { return car_.get(); }
    /// The step of the run the ghost shows, -1 before its first.
    int step() const { return step_; }
    const std::optional<RaceRun>& run() const { return run_; }

    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Begin();
    void BuildLook(const engine::SceneObject& from, engine::Transform& to) const;

    std::optional<RaceRun> run_;
    engine::Ref<engine::SceneObject> car_;
    int step_ = -1;
    bool begun_ = false;
};

}  // namespace Race

#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "gameplay/race/RaceRun.hpp"

namespace platform::vehicle {
class CarController;
}

namespace Race {

class RaceLoop;

/// Records the player's run of `race`, a pose and the controls at every fixed step from the
/// first step with the player's car to the win; a win faster than the race's stored best run
/// (or with none fit to use) becomes its best.
class RaceRecorder : public engine::Component {
public:
    engine::Ref<RaceLoop> race;

    /// The run so far, or the whole run once the race is won.
    const RaceRun& run() const { return run_; }
    bool finished() const { return finished_; }
    /// The race's name in the store: its scene's.
    std::string raceName() const;
    /// The player's car while the race has one.
    platform::vehicle::CarController* PlayerCar() const;
    /// The id of the car the player drives, empty when unknown.
    std::string CarId() const;

    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void OnRaceWon();

    RaceRun run_;
    bool finished_ = false;
    bool subscribed_ = false;
};

}  // namespace Race

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/vehicle/VehicleInput.hpp"

namespace Race {

/// Where a car stands at the start of one fixed step.
struct RacePose {
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
};

/// One drive of a race: the player's controls and the car's pose at each fixed step, with what
/// it was driven on (game version, car id, the random seed). Its text form is what the
/// preferences store keeps: compact, and checked through and through when read.
struct RaceRun {
    /// Longest run kept: ten minutes of 0.02 s steps.
    static constexpr int kMaxSteps = 30000;
    static constexpr int kMaxPoseStride = 50;
    static constexpr std::size_t kMaxNameLength = 64;
    /// Farthest a stored position may lie from the origin, metres.
    static constexpr double kMaxDistance = 100000;

    std::string version;
    std::string carId;
    std::uint32_t seed = 0;
    /// One per fixed step.
    std::vector<platform::vehicle::VehicleInput> inputs;
    /// Steps between two poses kept.
    int poseStride = 1;
    /// At steps 0, stride, 2·stride, … and always the last step.
    std::vector<RacePose> poses;

    int steps() const { return static_cast<int>(inputs.size()); }
    /// The step the pose at `index` belongs to.
    int PoseStep(int index) const;
    /// How many poses a run of `steps` keeps at `stride`.
    static int PoseCount(int steps, int stride);
    /// The pose at `step` (clamped to the run), between the kept ones blended linearly.
    RacePose PoseAt(int step) const;
    /// The same run keeping a pose every `stride` steps (and the last one).
    RaceRun Thinned(int stride) const;

    /// The text form: controls quantised to 1/127, positions to 10 µm, turns to 1/32767.
    std::string Encode() const;
    /// The run a text holds; none, with `error` saying what is wrong, for anything else.
    static std::optional<RaceRun> Decode(std::string_view text, std::string& error);
};

}  // namespace Race

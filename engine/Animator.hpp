#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EnumTable.hpp"
#include "engine/FieldCodec.hpp"

namespace engine {

/// One animation of a controller: its name and length in seconds.
struct AnimationClip {
    std::string name;
    float length = 0;
    friend bool operator==(const AnimationClip&, const AnimationClip&) = default;
};

/// Clips are written as {"name": ..., "length": seconds}.
template <>
struct FieldCodec<AnimationClip> {
    static nlohmann::json Write(const AnimationClip& clip);
    static void Read(AnimationClip& clip, const nlohmann::json& json, ReadContext* context);
};

/// Which clock an animator's animations follow.
ENGINE_ENUM(AnimatorUpdateMode, int, Normal, AnimatePhysics, UnscaledTime)

/// Plays a controller's animations. Nothing is drawn headless: the animator records the
/// parameters and the state asked for, so that callers and tests can read them back.
class Animator final : public Component {
public:
    /// The controller's clips, authored as "clips".
    std::vector<AnimationClip> clips;
    /// UnscaledTime keeps the animations running while the game's time is stopped.
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    /// The controller's clips in authored order.
    const std::vector<AnimationClip>& animationClips() const { return clips; }
    /// The first clip named `name`, or null.
    const AnimationClip* GetClip(std::string_view name) const;

    /// Sets a trigger parameter; it stays set until reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    /// The trigger is set.
    bool IsTriggerSet(const std::string& name) const;
    /// A bool parameter; false when never set.
    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    /// Switches to the named state.
    void Play(const std::string& stateName);
    /// The state last asked for by Play, or empty.
    const std::string& currentState() const { return state_; }

private:
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::string state_;
};

}  // namespace engine

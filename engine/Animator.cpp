/*
 * Converts animation clips to and from JSON and keeps the triggers, bools and state name that
 * callers set, without advancing any animation.
 */
#include "engine/Animator.hpp"

#include <algorithm>

namespace engine {

nlohmann::json FieldCodec<AnimationClip>::Write(const AnimationClip& clip) {
    return {{"name", clip.name}, {"length", FieldCodec<float>::Write(clip.length)}};
}

void FieldCodec<AnimationClip>::Read(AnimationClip& clip, const nlohmann::json& json, ReadContext* context) {
    // The check precedes any write, so a rejected value leaves the clip untouched.
    if (!json.is_object() || !json.contains("name") || !json["name"].is_string())
        throw ContentError("expected a clip {\"name\", \"length\"}, got " + JsonText::Excerpt(json));
    clip.name = json["name"].get<std::string>();
    // Resetting first means a missing "length" gives 0, not the clip's earlier value.
    clip.length = 0;
    if (json.contains("length")) FieldCodec<float>::Read(clip.length, json["length"], context);
}

const AnimationClip* Animator::GetClip(std::string_view name) const {
    const auto it = std::ranges::find(clips, name, &AnimationClip::name);
    // The pointer leads into `clips`, so adding or removing clips can invalidate it.
    return it == clips.end() ? nullptr : &*it;
}

void Animator::SetTrigger(const std::string& name) { triggers_.insert(name); }
void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

bool Animator::IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }

bool Animator::GetBool(const std::string& name) const {
    // Looking up with find, unlike operator[], adds no entry for an unknown name.
    auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }
void Animator::Play(const std::string& stateName) { state_ = stateName; }

}  // namespace engine

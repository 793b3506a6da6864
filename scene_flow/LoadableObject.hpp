#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Routine.hpp"
#include "scene_flow/ILoadable.hpp"
#include "scene_flow/ISceneOffer.hpp"

namespace ZUV::SceneManagement {

/// The framework's ready-made loadable: work that starts on demand (`LoadAsync`), joins the
/// next scene change (`LoadForNextScene`) or only the changes to chosen scenes
/// (`SetNecessaryFor`, as a scene offer). Subclasses give the work (`GetInstruction`) and its
/// `progress`. Always owned by a std::shared_ptr (it registers itself with the loader).
class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
public:
    class LoadableEnumerator;
    class WaitUntilDone;

    static constexpr std::uint8_t modeNotLoad = 0;
    static constexpr std::uint8_t modeLoadAsync = 1;
    static constexpr std::uint8_t modeLoadForNextScene = 2;

    explicit LoadableObject(std::string identifier);

    /// How the loading was started: 1 by `LoadAsync`, 2 by the scene loader.
    std::uint8_t loadMode = modeNotLoad;
    /// The default loader has started (the work runs or has run).
    bool loadPrepared = false;
    /// Scenes that need this loadable (empty: every scene); none: not registered as an offer.
    std::optional<SceneNames> dependent_scenes;
    /// Total size in bytes for the byte-count text; 0 when not given.
    std::int64_t content_length = 0;

    std::string identifier() const override { return identifier_; }
    bool isDone() const override { return isDone_; }
    void set_isDone(bool done) { isDone_ = done; }
    /// The byte-count text, empty while `content_length` is 0.
    std::string GetProgressBytesString() const override;
    /// The routine the loader runs: the default loader, or a wait when the work already runs.
    std::shared_ptr<engine::IEnumerator> GetEnumerator() override;
    /// Abandons the work: `isDone` becomes true.
    void Dispose() override { isDone_ = true; }

    /// Makes the next scene change wait for this loadable.
    LoadableObject& LoadForNextScene();
    [[deprecated("use LoadForNextScene")]] LoadableObject& Preload() { return LoadForNextScene(); }
    [[deprecated("use LoadForNextScene")]] LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    /// Starts the work now on the persistent runner, unless it is done or already started.
    LoadableObject& LoadAsync();
    /// Registers for the next change and, outside "InitScene", starts the work now.
    LoadableObject& LoadOnZeroScene();
    /// Makes only the changes to these scenes wait for it (an empty set: every change).
    LoadableObject& SetNecessaryFor(SceneNames necessary_for_scenes);
    /// Withdraws it from the loader's loadables and offers.
    LoadableObject& ClearNecessaryAll();
    /// `identifier` is a well-formed absolute "https" address.
    bool IsValidURL() const;
    /// "current/total unit" in b, Kb, Mb or Gb by the size of `total`, e.g. "1.5/3.25 Mb".
    static std::string BytesToString(std::int64_t current, std::int64_t total);

    // As a scene offer: joins the changes that need it.
    int priority() const override { return 40; }
    bool type() const override { return false; }
    bool IsEmpty() override { return false; }
    /// Not done and registered as an offer.
    bool IsValid() override { return !isDone_ && dependent_scenes.has_value(); }
    /// Adds itself to the loadables when the change needs it; always `Skipped`.
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    const SceneNames* ScenesList() const override { return dependent_scenes ? &*dependent_scenes : nullptr; }
    std::string OfferScene() const override { return {}; }

protected:
    /// The routine that does the actual work.
    virtual std::shared_ptr<engine::IEnumerator> GetInstruction() = 0;

private:
    /// Runs the work as a nested routine and marks the loadable done when it ends.
    static engine::Coroutine DefaultLoader(std::shared_ptr<LoadableObject> loadable);
    std::shared_ptr<LoadableObject> self() { return shared_from_this(); }

    std::string identifier_;
    bool isDone_ = false;
};

/// A loadable around a given routine, with a progress that fills every 3.33 s and starts over.
class LoadableObject::LoadableEnumerator : public LoadableObject {
public:
    LoadableEnumerator(std::shared_ptr<engine::IEnumerator> instruction, std::string identifier);

    /// The fractional part of game time × 0.3.
    float progress() const override;

    std::shared_ptr<engine::IEnumerator> instruction;

protected:
    std::shared_ptr<engine::IEnumerator> GetInstruction() override { return instruction; }
};

/// Waits, a frame at a time, until `loadable` is done.
class LoadableObject::WaitUntilDone : public engine::IEnumerator {
public:
    explicit WaitUntilDone(std::shared_ptr<ILoadable> loadable) : loadable(std::move(loadable)) {}

    bool MoveNext() override { return !loadable->isDone(); }
    engine::Yield Current() const override { return {}; }
    void Reset() override {}

    std::shared_ptr<ILoadable> loadable;
};

}  // namespace ZUV::SceneManagement

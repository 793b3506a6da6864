#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.hpp"
#include "engine/FrameList.hpp"
#include "engine/Object.hpp"
#include "engine/RoutineScheduler.hpp"

namespace engine {

class Component;
class SceneObject;
class SceneRegistry;

struct WorldConfig {
    /// The content folder: scene list, scenes, resources.
    std::string content;
    /// Real time source; a simulated clock at 60 frames per second when null.
    std::unique_ptr<IClock> clock;
};

/// The running engine of the current context (engine/Context.hpp): owns the scenes, the routine scheduler and the per-frame lists, and
/// runs the frame loop. One frame, in this order (docs/engine.md):
///   time and input → physics steps (fixed update, trigger contacts, physics-step waits)
///   → clicks → start hooks → update → frame routines → late update → end-of-frame waits
///   → deferred destruction → scene loading.
class World {
public:
    static World& Get();
    static bool Exists();
    /// Makes the engine, shutting a running one down first.
    static World& Create(WorldConfig config);
    /// Destroys every object (their disable and destroy hooks run) and the engine. The rest of
    /// the context's state lives on until the context is freed.
    static void Shutdown();

    ~World();

    /// Start-up: before-load hooks, the first scene of the scene list, after-load hooks.
    void Boot();
    /// Runs one frame.
    void Frame();
    void RunFrames(int count);
    /// Runs frames until `seconds` of real time have passed.
    void RunFor(double seconds);

    IClock& clock() { return *clock_; }
    RoutineScheduler& routines() { return routines_; }
    SceneRegistry& scenes() { return *scenes_; }
    const std::string& contentRoot() const { return content_; }

    /// The system's application events, told to every active component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

private:
    // Lifecycle plumbing for the engine's own object model.
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class SceneRegistry;
    friend class ContentReader;
    void Attached(Component& component);
    void ActivationChanged(SceneObject& object);
    void EnabledChanged(Component& component);
    void Destroy(Object& target, float delay);
    /// Destroys at once; without `runHooks` the disable and destroy hooks are skipped.
    void DestroyNow(Object& target, bool runHooks = true);
    /// While a batch is open (content being read), creation hooks wait for EndBatch.
    void BeginBatch();
    void EndBatch(const std::vector<SceneObject*>& roots);

    explicit World(WorldConfig config);
    template <typename Hook>
    void CallHook(Component& component, Hook&& hook);
    void Enable(Component& component);
    void Disable(Component& component);
    void Awaken(Component& component);
    void RefreshActivation(SceneObject& object, bool parentActive);
    void RunStarts();
    void Walk(const FrameList& list, void (Component::*hook)());
    void FixedSteps(double scaledDelta);
    void ProcessDestroyQueue();
    void Unlist(Component& component);
    static std::vector<SceneObject*> Subtree(SceneObject& object);
    void SweepLists();
    template <typename F>
    void ForEachActiveComponent(F&& f);

    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };

    std::string content_;
    std::unique_ptr<IClock> clock_;
    RoutineScheduler routines_;
    std::unique_ptr<SceneRegistry> scenes_;
    FrameList updaters_{FrameList::kUpdate}, lateUpdaters_{FrameList::kLateUpdate},
        fixedUpdaters_{FrameList::kFixedUpdate};
    // The second vector of each pair is scratch, kept so that no frame allocates anew.
    std::vector<Ref<Component>> pendingStart_, startsLeft_;
    std::vector<PendingDestroy> destroyQueue_, destroyDue_;
    int batch_ = 0;
    bool quitSent_ = false;
};

}  // namespace engine

/*
 * Runs the engine: it owns the single world of the current context, steps its frames and drives
 * the life of every component. Attached, activation changes and the end of a batch lead to Awaken
 * and Enable; Enable queues the component for RunStarts, and only a started one is reached by the
 * frame walks. Destroy merely queues a target, and ProcessDestroyQueue releases it late in the
 * frame through DestroyNow. Hooks are user code that may add, disable or destroy things at any
 * moment, so loops go by index or Ref and flags are set before the hook runs.
 */
#include "engine/World.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/AudioDevice.hpp"
#include "engine/Context.hpp"
#include "engine/Component.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/MenuFocus.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/Screen.hpp"
#include "engine/Startup.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"

namespace engine {
namespace {

struct Running {
    std::unique_ptr<World> world;
    // The context frees its states latest made first: a world made before any other state
    // would outlive those its teardown still reaches, so the world goes down on its own first.
    ~Running() {
        if (world) world->scenes().DestroyAll();
    }
};

std::unique_ptr<World>& Instance() { return Context::Of<Running>().world; }


}  // namespace

// Throws std::logic_error when there is no world; callers that may run outside its life ask Exists
// first.
World& World::Get() {
    if (!Instance()) throw std::logic_error("the engine is not running");
    return *Instance();
}

// The context is tested first, so Instance is not reached without a current one.
bool World::Exists() { return Context::HasCurrent() && Instance() != nullptr; }

World& World::Create(WorldConfig config) {
    // The old world is gone before the new constructor runs, so two never coexist and World::Get
    // throws during construction.
    Shutdown();
    Instance().reset(new World(std::move(config)));
    return *Instance();
}

void World::Shutdown() {
    if (!Exists()) return;
    // Objects go while the instance is still set, so their destroy hooks can call World::Get.
    Instance()->scenes_->DestroyAll();
    Instance().reset();
}

// Without a clock in the config a SimulatedClock is used. scenes_ is built from the content_
// member, not from the moved-from config, so content_ must be initialised earlier.
World::World(WorldConfig config)
    : content_(std::move(config.content)),
      clock_(config.clock ? std::move(config.clock) : std::make_unique<SimulatedClock>()),
      scenes_(std::make_unique<SceneRegistry>(content_)) {}

World::~World() = default;

void World::Boot() {
    Startup::Run(StartupStage::BeforeSceneLoad);
    scenes_->LoadFirstScene();
    Startup::Run(StartupStage::AfterSceneLoad);
}

void World::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void World::RunFor(double seconds) {
    // The small margin absorbs rounding: ten frames of 0.1 s from zero add up to
    // 0.9999999999999999, and without it RunFor(1) would run an eleventh.
    const double end = Time::realtimeSinceStartupAsDouble() + seconds - 1e-9;
    while (Time::realtimeSinceStartupAsDouble() < end) Frame();
}

// The one place that fixes the order of a frame.
void World::Frame() {
    auto& t = Time::state();
    const double real = clock_->NextFrame();
    // The cap applies before the scale: a real 0.5 s with a maximum of 0.1 and a scale of 2 gives
    // 0.2 s of game time, while the unscaled times still advance by 0.5.
    const double scaled = std::min(real, t.maximumDelta) * t.scale;
    ++t.frame;
    t.unscaledDelta = real;
    t.unscaledTime += real;
    t.realtime += real;

    Input::BeginFrame();
    FixedSteps(scaled);
    t.delta = scaled;
    t.time += scaled;

    Input::DispatchPointerEvents();
    MenuFocus::Update();
    // Before the Update walk, so a component enabled earlier gets Start and its first Update in
    // the same frame. Fixed steps have already run by now, so its first FixedUpdate comes in a
    // later frame.
    RunStarts();
    Walk(updaters_, &Component::Update);
    routines_.Resume(RoutineScheduler::Phase::Frame);
    Walk(lateUpdaters_, &Component::LateUpdate);
    routines_.Resume(RoutineScheduler::Phase::EndOfFrame);
    AudioDevice::EndFrame(real);
    // After all updates and routines, so objects destroyed during the frame stay in memory until
    // its hooks are through.
    ProcessDestroyQueue();
    scenes_->Process();
    Prefs::RetryFailedSave();
    SweepLists();
}

void World::FixedSteps(double scaledDelta) {
    auto& t = Time::state();
    t.fixedElapsed += scaledDelta;
    // Due steps are counted again after each one: a step may change the step length.
    while (t.fixedSteps < t.FixedStepsDue()) {
        ++t.fixedSteps;
        t.fixedTime += t.fixedDelta;
        t.inFixed = true;
        Walk(fixedUpdaters_, &Component::FixedUpdate);
        Physics::Step();
        routines_.Resume(RoutineScheduler::Phase::FixedStep);
        t.inFixed = false;
    }
}

// An exception from a hook is logged and swallowed, so one failing component does not stop the
// others. Flags set beforehand remain: a Start that throws is not tried again.
template <typename Hook>
void World::CallHook(Component& component, Hook&& hook) {
    try {
        hook(component);
    } catch (...) {
        Log::CurrentException();
    }
}

void World::Walk(const FrameList& list, void (Component::*hook)()) {
    // Components added during the walk wait for the next frame; removed ones are nulled.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && c->started_ && c->isActiveAndEnabled()) CallHook(*c, [hook](Component& x) { (x.*hook)(); });
    }
}

// Starts each waiting component that is active and keeps the inactive ones for a later frame. The
// size is read anew on each pass, so components enabled by a Start are started in the same run.
// One that was disabled and enabled again may be queued twice; started_ makes the second entry a
// no-op.
void World::RunStarts() {
    startsLeft_.clear();
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            startsLeft_.push_back(c);
            continue;
        }
        c->started_ = true;
        CallHook(*c, [](Component& x) { x.Start(); });
    }
    pendingStart_.swap(startsLeft_);
}

void World::Attached(Component& c) {
    if (c.hooks_ & kHookUpdate) updaters_.Add(c);
    if (c.hooks_ & kHookLateUpdate) lateUpdaters_.Add(c);
    if (c.hooks_ & kHookFixedUpdate) fixedUpdaters_.Add(c);
    // Creation hooks wait for an open batch to end, and for an inactive object to activate.
    if (batch_ > 0 || !c.gameObject().activeInHierarchy()) return;
    Awaken(c);
    // Asked after Awake, which may have disabled the component or its object.
    if (c.isActiveAndEnabled()) Enable(c);
}

void World::Awaken(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    CallHook(c, [](Component& x) { x.Awake(); });
}

// enableCalled_ keeps OnEnable and OnDisable strictly paired, and being set before the hook it
// also stops a nested call from repeating it. A component being destroyed is not enabled again.
void World::Enable(Component& c) {
    if (c.enableCalled_ || c.destroying_) return;
    c.enableCalled_ = true;
    if (!c.started_) pendingStart_.push_back(&c);
    CallHook(c, [](Component& x) { x.OnEnable(); });
}

void World::Disable(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    CallHook(c, [](Component& x) { x.OnDisable(); });
}

void World::EnabledChanged(Component& c) {
    // Before Awake the change needs no hook: the later activation or EndBatch reads the enabled
    // state itself.
    if (batch_ > 0 || !c.awoken_) return;
    if (c.isActiveAndEnabled()) Enable(c);
    else Disable(c);
}

void World::ActivationChanged(SceneObject& object) {
    const SceneObject* parent = object.parent_;
    RefreshActivation(object, parent ? parent->activeInHierarchy_ : true);
}

// Brings the cached hierarchy flag up to date and tells components whose state changed.
// Switching an object off ends the routines of its components.
void World::RefreshActivation(SceneObject& object, bool parentActive) {
    const bool active = parentActive && object.activeSelf_;
    // An unchanged flag ends the descent, as nothing below can have changed through this object.
    // Switching off a child under an inactive parent therefore calls no hooks.
    if (active == object.activeInHierarchy_) return;
    object.SetActiveInHierarchy(active);
    if (batch_ == 0) {
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            Component& c = *object.components_[i];
            if (c.destroying_) continue;
            if (active) {
                Awaken(c);
                // Both flags are read again because Awake may just have switched either one off.
                if (c.enabled_ && object.activeInHierarchy_) Enable(c);
            } else {
                Disable(c);
                routines_.StopAll(&c);
            }
        }
    }
    // Passes the flag as it is now, not the local value: a hook above may have toggled this object
    // again.
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        RefreshActivation(*object.children_[i], object.activeInHierarchy_);
}

void World::BeginBatch() { ++batch_; }

// Only the call that closes the outermost batch runs the hooks, and only for its own roots; an
// inner call returns without looking at the roots it was given.
void World::EndBatch(const std::vector<SceneObject*>& roots) {
    if (--batch_ > 0) return;
    // The whole order is fixed before the first hook. Refs let the loop skip objects that an
    // earlier hook destroyed.
    std::vector<Ref<SceneObject>> order;
    for (SceneObject* root : roots)
        root->VisitDepthFirst(true, [&](const SceneObject& o) {
            order.emplace_back(const_cast<SceneObject*>(&o));
            return true;
        });
    for (auto& ref : order) {
        SceneObject* o = ref.get();
        if (!o || !o->activeInHierarchy_) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            Awaken(c);
            if (c.isActiveAndEnabled()) Enable(c);
        }
    }
}

void World::Destroy(Object& target, float delay) {
    if (dynamic_cast<Transform*>(&target)) {
        Log::Error("Destroying the transform of an object is not allowed; destroy the object");
        return;
    }
    // An object due at once is marked right away, though its release waits for the queue. With a
    // delay it stays unmarked until DestroyNow.
    if (auto* o = dynamic_cast<SceneObject*>(&target); o && delay <= 0) o->destroying_ = true;
    // Due times follow game time: at 12.0 a delay of 2.5 is due at 14.5, however long that takes
    // in real time. Negative delays count as zero.
    destroyQueue_.push_back({&target, Time::timeAsDouble() + std::max(0.0f, delay)});
}

void World::ProcessDestroyQueue() {
    if (destroyQueue_.empty()) return;
    const double now = Time::timeAsDouble();
    destroyDue_.swap(destroyQueue_);
    // Objects destroyed by destroy hooks land in destroyQueue_ and go next frame, before the
    // ones not yet due.
    std::size_t later = 0;
    for (auto& entry : destroyDue_) {
        // Entries not yet due are packed to the front: with now at 6 and dues 5, 9, 4, 8, the 9
        // and the 8 end in slots 0 and 1 and later is 2. A target that is already gone is skipped.
        if (entry.due > now) destroyDue_[later++] = std::move(entry);
        else if (Object* target = entry.target.get()) DestroyNow(*target);
    }
    destroyQueue_.insert(destroyQueue_.end(), destroyDue_.begin(), destroyDue_.begin() + later);
    destroyDue_.clear();
}

void World::Unlist(Component& c) {
    updaters_.Remove(c);
    lateUpdaters_.Remove(c);
    fixedUpdaters_.Remove(c);
}

void World::SweepLists() {
    updaters_.Sweep();
    lateUpdaters_.Sweep();
    fixedUpdaters_.Sweep();
}

void World::DestroyNow(Object& target, bool runHooks) {
    if (auto* c = dynamic_cast<Component*>(&target)) {
        if (dynamic_cast<Transform*>(c)) return;  // an object's transform goes with the object
        SceneObject& owner = c->gameObject();
        // Marked before OnDisable runs, so that hook cannot get the component enabled again.
        c->destroying_ = true;
        if (runHooks) Disable(*c);
        routines_.StopAll(c);
        if (runHooks && c->awoken_) CallHook(*c, [](Component& x) { x.OnDestroy(); });
        Unlist(*c);
        auto& list = owner.components_;
        // The list owns the component, so c dangles from here on. Unlist had to come first, as the
        // frame lists hold plain pointers.
        list.erase(std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }));
        return;
    }
    auto& object = dynamic_cast<SceneObject&>(target);
    const std::vector<SceneObject*> subtree = Subtree(object);
    // Every component is told it is disabled before any is told it is destroyed. By index:
    // a hook may still add a component to its object.
    for (SceneObject* o : subtree) {
        o->destroying_ = true;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (runHooks) Disable(c);
            c.destroying_ = true;
            routines_.StopAll(&c);
        }
    }
    if (runHooks)
        for (SceneObject* o : subtree)
            for (std::size_t i = 0; i < o->components_.size(); ++i)
                if (Component& c = *o->components_[i]; c.awoken_) CallHook(c, [](Component& x) { x.OnDestroy(); });
    // Walked again: the hooks may have made or moved objects into the subtree, and nothing
    // released may stay in the frame's lists.
    for (SceneObject* o : Subtree(object))
        for (auto& c : o->components_) {
            c->destroying_ = true;
            routines_.StopAll(c.get());
            Unlist(*c);
        }
    scenes_->Detach(object);  // releases the object and its subtree
}

std::vector<SceneObject*> World::Subtree(SceneObject& object) {
    std::vector<SceneObject*> subtree;
    object.VisitDepthFirst(true, [&](const SceneObject& o) {
        subtree.push_back(const_cast<SceneObject*>(&o));
        return true;
    });
    return subtree;
}

template <typename F>
void World::ForEachActiveComponent(F&& f) {
    // Targets are collected before any hook runs, so hooks may change the scene freely. One
    // destroyed meanwhile is skipped, one merely disabled is still told, and one added is not.
    std::vector<Ref<Component>> targets;
    scenes_->ForEachRoot([&](SceneObject& root) {
        root.VisitDepthFirst(false, [&](const SceneObject& o) {
            for (auto& c : o.components_)
                if (c->isActiveAndEnabled()) targets.emplace_back(c.get());
            return true;
        });
    });
    for (auto& ref : targets)
        if (Component* c = ref.get()) CallHook(*c, f);
}

void World::SendApplicationPause(bool paused) {
    ForEachActiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    ForEachActiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
    if (quitSent_) return;
    // Set before the hooks, so a quit requested from within one does not send the message again.
    quitSent_ = true;
    ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine

/*
 * Pins the order in which component hooks run and what becomes of objects that are switched off,
 * destroyed or swept away by a scene load. Small probe components push a line into the shared list
 * named calls, a test steps some frames, and the list is compared with the expected order. The
 * fixture empties that list before each test, and a test that cares only about a later stretch
 * clears it again midway. Other tests look at log lines and at references to destroyed objects.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Button.hpp"
#include "engine/Collider.hpp"
#include "engine/Component.hpp"
#include "engine/Input.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/Routine.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Component;
using engine::SceneObject;
using ::testing::ElementsAre;

std::vector<std::string> calls;

// Writes one line per hook, led by its tag, so that several recorders can be told apart in one
// list: the tag "child" gives "child.Awake".
struct Recorder : Component {
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    std::string tag;
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

class Lifecycle : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Comes after the base set-up, so hooks that run in there leave no lines either.
        calls.clear();
    }
};

TEST_F(Lifecycle, CreationEnableStartUpdateInFrameOrder) {
    auto* object = SceneObject::Create("A");
    object->AddComponent<Recorder>();
    // Both hooks run inside AddComponent, before any frame; Start waits for the first frame.
    EXPECT_THAT(calls, ElementsAre("r.Awake", "r.OnEnable"));
    calls.clear();
    Step(2);
    // Two frames give five lines and not six, because Start runs only in the first.
    EXPECT_THAT(calls, ElementsAre("r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"));
}

TEST_F(Lifecycle, InactiveObjectWaitsForActivationAndSwitchingOffDisables) {
    auto* object = SceneObject::Create("A");
    // Switched off before the component is added, which holds back even Awake.
    object->SetActive(false);
    object->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(calls.empty());
    object->SetActive(true);
    EXPECT_THAT(calls, ElementsAre("r.Awake", "r.OnEnable"));
    object->SetActive(false);
    Step();
    // No Start and no Update appear, since no frame ran while the object was active.
    EXPECT_THAT(calls, ElementsAre("r.Awake", "r.OnEnable", "r.OnDisable"));
}

TEST_F(Lifecycle, ParentSwitchOffReachesChildren) {
    auto* parent = SceneObject::Create("P");
    auto* child = SceneObject::Create("C", &parent->transform());
    child->AddComponent<Recorder>("child");
    parent->SetActive(false);
    // The child's own switch is untouched; only its state in the hierarchy follows the parent.
    // Switching the parent on again therefore brings OnEnable back, but Awake does not run a
    // second time.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_THAT(calls, ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable"));
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrameAndRefsTurnNone) {
    auto* object = SceneObject::Create("A");
    engine::Ref<Recorder> ref = object->AddComponent<Recorder>();
    // Gets Start out of the way, so that the lines below belong to the last frame alone.
    Step();
    calls.clear();
    SceneObject::Destroy(object);
    EXPECT_TRUE(ref);  // still there, and updated, until the end of the frame
    Step();
    EXPECT_FALSE(ref);
    EXPECT_THAT(calls, ElementsAre("r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"));
}

TEST_F(Lifecycle, DestroyWithDelayUsesScaledTime) {
    auto* object = SceneObject::Create("A");
    engine::Ref<SceneObject> ref = object;
    SceneObject::Destroy(object, 1.0f);
    // After 0.9 of the 1.0 second the object is alive. The 5 seconds at time scale 0 add nothing,
    // and the last 0.2 bring the scaled time to 1.1, past the delay.
    Advance(0.9);
    EXPECT_TRUE(ref);
    engine::Time::set_timeScale(0);
    Advance(5);
    EXPECT_TRUE(ref);
    engine::Time::set_timeScale(1);
    Advance(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            // Awake and OnEnable run on the spot, in the middle of the update. The late update of
            // the same frame must still leave the newcomer out, as it has not been started. The
            // flag keeps this to one new component instead of one per frame.
            if (!done) gameObject().AddComponent<Recorder>("late");
            done = true;
        }
    };
    SceneObject::Create("A")->AddComponent<Spawner>();
    Step();
    EXPECT_THAT(calls, ElementsAre("late.Awake", "late.OnEnable"));
    Step();
    EXPECT_THAT(calls, ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"));
}

TEST_F(Lifecycle, ThrowingHookIsLoggedAndOthersRun) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    auto* object = SceneObject::Create("A");
    // The thrower and the recorder share one object, so a throw that broke off the walk over its
    // components could cost the recorder its update.
    object->AddComponent<Thrower>();
    object->AddComponent<Recorder>();
    Step();
    EXPECT_EQ(CountLog("boom"), 1);
    EXPECT_THAT(calls, ::testing::Contains("r.Update"));
}

TEST_F(Lifecycle, GetComponentLooksAtParentsAndChildren) {
    auto* root = SceneObject::Create("Root");
    auto* mid = SceneObject::Create("Mid", &root->transform());
    auto* leaf = SceneObject::Create("Leaf", &mid->transform());
    auto* onRoot = root->AddComponent<Recorder>();
    auto* onLeaf = leaf->AddComponent<Recorder>();
    // The search begins at the object itself, so the leaf finds its own recorder and not the one
    // on the root.
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), onLeaf);
    EXPECT_EQ(mid->GetComponentInParent<Recorder>(), onRoot);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), onLeaf);
    leaf->SetActive(false);
    // Inactive children are passed over unless true is given. The count of 2 below includes the
    // root's own recorder.
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(true), onLeaf);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The path starts below the object it is asked on, so the root's name is not part of it.
    EXPECT_EQ(root->transform().Find("Mid/Leaf"), &leaf->transform());
}

}  // namespace

namespace {

// A component that makes a fresh object of its kind whenever it is destroyed, as an
// on-demand service would.
struct Phoenix : engine::Component {
    // Each destruction leaves one more object to destroy, so a scene emptied by repeating until
    // nothing is left would never be done.
    void OnDestroy() override { engine::SceneObject::Create("Phoenix")->AddComponent<Phoenix>(); }
    void Update() override {}
};

TEST_F(Lifecycle, EmptyingASceneEndsEvenWhenDestroyHooksKeepMakingObjects) {
    Boot();
    engine::SceneObject::Create("Phoenix")->AddComponent<Phoenix>();
    auto load = engine::SceneManager::LoadSceneAsync("First");
    ASSERT_TRUE(load);
    Step(2);
    EXPECT_TRUE(load->isDone());
    // The load finishes all the same. One log line tells that objects were let go without their
    // hooks, which is what ends the chain.
    EXPECT_EQ(CountLog("released without their hooks"), 1);
    Step(2);  // nothing released is walked any more
}

// Hooks that run while an object is destroyed may add components or children to it;
// nothing of that may outlive the object in the frame's walks.
TEST_F(Lifecycle, DestroyHooksThatAddToTheDyingObjectLeaveNothingBehind) {
    struct Ticking : Component {
        void Update() override { calls.push_back("tick"); }
    };
    // Adds at two different moments: a component to the dying object itself as it is disabled, and
    // a child with a component as it is destroyed. Either one, if it were still walked in a later
    // frame, would write a tick.
    struct Grower : Component {
        void OnDisable() override { gameObject().AddComponent<Ticking>(); }
        void OnDestroy() override {
            SceneObject::Create("Late child", &transform())->AddComponent<Ticking>();
        }
    };
    auto* object = SceneObject::Create("Dying");
    object->AddComponent<Grower>();
    SceneObject::Destroy(object);
    Step(3);
    EXPECT_THAT(calls, ::testing::Not(::testing::Contains("tick")));
}

TEST_F(Lifecycle, TransformCannotBeDestroyedWithOrWithoutDelay) {
    auto* object = SceneObject::Create("A");
    SceneObject::Destroy(&object->transform(), 0.1f);
    SceneObject::Destroy(&object->transform());
    // Goes well past the 0.1 second delay, so a delayed destruction that had been accepted would
    // have happened by now. Both requests are refused with a log line each, which makes 2.
    Advance(0.5);
    EXPECT_EQ(CountLog("Destroying the transform of an object is not allowed"), 2);
    EXPECT_EQ(object->transform().gameObject().name(), "A");
}

TEST_F(Lifecycle, ThrowingSomethingThatIsNotAnExceptionIsLoggedToo) {
    struct OddThrower : Component {
        // An int is not a std::exception, so a handler for that type alone would let it through.
        // Two frames must give two log lines, which shows that the component stays in the walk
        // after it has thrown.
        void Update() override { throw 42; }
    };
    auto* object = SceneObject::Create("A");
    object->AddComponent<OddThrower>();
    object->AddComponent<Recorder>();
    Step(2);
    EXPECT_EQ(CountLog("something that is not an exception was thrown"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Update"), 2);
}

}  // namespace

namespace {

// Every phase of one frame leaves its mark, so the frame order is pinned as a whole.
struct PhaseProbe : Component {
    // Time and input have no hook of their own, so the first physics step writes their lines for
    // them. The frame count and the key state must already be the new ones at this point.
    void FixedUpdate() override {
        calls.push_back("time: frame " + std::to_string(engine::Time::frameCount()));
        calls.push_back(std::string("input: ") + (engine::Input::GetKeyDown(engine::KeyCode::Space) ? "down" : "up"));
        calls.push_back("fixed update");
    }
    void OnTriggerEnter(engine::Collider&) override { calls.push_back("trigger contact"); }
    void Update() override { calls.push_back("update"); }
    void LateUpdate() override { calls.push_back("late update"); }
};

struct StartProbe : Component {
    void Start() override { calls.push_back("start"); }
};

struct DestroyProbe : Component {
    void OnDestroy() override { calls.push_back("deferred destruction"); }
};

// Both parameters are taken by value because the routine goes on in a later phase, when the
// caller's temporaries are gone. Its mark is written only once the wait is over, which places it
// in the phase that resumes it.
engine::Coroutine MarkAfter(engine::Yield wait, std::string mark) {
    co_yield wait;
    calls.push_back(std::move(mark));
}

TEST_F(Lifecycle, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    engine::Time::set_fixedDeltaTime(1.0f / 60);  // one physics step per frame
    auto* probe = SceneObject::Create("Probe");
    probe->AddComponent<engine::Rigidbody>()->useGravity = false;
    probe->AddComponent<engine::SphereCollider>();
    auto* phases = probe->AddComponent<PhaseProbe>();
    Step();  // started: physics steps reach the probe from now on
    calls.clear();

    // Made after the first Step, so that its contact with the probe falls into the measured frame.
    // Neither object is moved, so the box and the probe's sphere overlap, and turning gravity off
    // keeps the probe in place.
    SceneObject::Create("Zone")->AddComponent<engine::BoxCollider>()->isTrigger = true;
    SceneObject::Create("Newcomer")->AddComponent<StartProbe>();
    phases->StartRoutine(MarkAfter(engine::WaitForFixedUpdate{}, "physics-step wait").Share());
    phases->StartRoutine(MarkAfter({}, "frame routine").Share());
    phases->StartRoutine(MarkAfter(engine::WaitForEndOfFrame{}, "end of frame").Share());
    auto* button = SceneObject::CreateUI("Button")->AddComponent<engine::Button>();
    button->onClick.AddListener([] { calls.push_back("click"); });
    auto* doomed = SceneObject::Create("Doomed");
    doomed->AddComponent<DestroyProbe>();
    // Kept in a variable because the same handler is needed to take it off again after the frame.
    const engine::SceneManager::LoadedHandler loaded([](engine::Scene, engine::LoadSceneMode) {
        calls.push_back("scene loading");
    });
    engine::SceneManager::add_sceneLoaded(loaded);

    // Everything is asked for before the one Step, so the order expected below comes from the
    // frame and not from the order of asking. The end-of-frame routine, for example, is started
    // before the click is reported and still marks after it.
    PressKey(engine::KeyCode::Space);
    ASSERT_TRUE(Click(&button->gameObject()));
    SceneObject::Destroy(doomed);
    engine::SceneManager::LoadSceneAsync("First", engine::LoadSceneMode::Additive);
    Step();
    engine::SceneManager::remove_sceneLoaded(loaded);

    // The first Step was frame 1, so this one reads as 2. Physics comes before clicks and Start,
    // which is why the probe needed a frame beforehand to be started.
    EXPECT_THAT(calls, ElementsAre("time: frame 2", "input: down", "fixed update", "trigger contact",
                                   "physics-step wait", "click", "start", "update", "frame routine",
                                   "late update", "end of frame", "deferred destruction", "scene loading"));
}

TEST_F(Lifecycle, RefReadsAsNoneAfterItsSlotIsReused) {
    auto* first = SceneObject::Create("First");
    const engine::Ref<SceneObject> ref = first;
    const engine::ObjectId old = ref.id();
    SceneObject::Destroy(first);
    Step();
    // The freed slots are taken again by the next objects made (and their transforms).
    bool reused = false;
    // Each new object takes a slot for itself and one for its transform, so both are compared with
    // the old index. The loop ends at the first match, and after four objects at the latest.
    for (int i = 0; i < 4 && !reused; ++i) {
        auto* made = SceneObject::Create("Next");
        reused = made->id().index == old.index || made->transform().id().index == old.index;
    }
    // Without this the two checks below could pass simply because the slot was still empty.
    ASSERT_TRUE(reused) << "no new object took the freed slot";
    EXPECT_FALSE(ref);
    // A live object now sits at this index, so the id has to carry more than the index to tell the
    // old occupant from the new one.
    EXPECT_EQ(engine::Object::Find(old), nullptr);
}

}  // namespace

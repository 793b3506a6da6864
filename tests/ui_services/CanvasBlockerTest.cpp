/*
 * Checks what CanvasBlocker tells its class-level listeners: locked or unlocked as a blocker goes
 * on or off, and a tap when it is clicked. The fixture subscribes after the framework is set up
 * and unsubscribes before it is torn down, and the tests read the recorded values.
 */
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ContentReader.hpp"
#include "engine/SceneObject.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/CanvasBlocker.hpp"

namespace {

using engine::SceneObject;
using ZUV::CanvasBlocker;

class CanvasBlockerTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        CanvasBlocker::add_OnCanvasLocked({this, &CanvasBlockerTest::Locked});
        CanvasBlocker::add_OnClick({this, &CanvasBlockerTest::Tapped});
    }
    void TearDown() override {
        // Removal names the same object and method pair that was added.
        CanvasBlocker::remove_OnCanvasLocked({this, &CanvasBlockerTest::Locked});
        CanvasBlocker::remove_OnClick({this, &CanvasBlockerTest::Tapped});
        FrameworkFixture::TearDown();
    }
public:
    void Locked(bool locked) { locks.push_back(locked); }
    void Tapped() { ++taps; }

    std::vector<bool> locks;
    int taps = 0;
};

TEST_F(CanvasBlockerTest, EveryBlockerAnnouncesItsStateAndItsTaps) {
    // Stored scenes may name it by its older name.
    SceneObject* first = engine::ContentReader::BuildObject(
        nlohmann::json::parse(R"({"name": "Blocker", "components": [{"type": "Linker.CanvasBlocker"}]})"),
        "blocker.json", nullptr);
    ASSERT_NE(first->GetComponent<CanvasBlocker>(), nullptr);
    auto* second = SceneObject::CreateUI("Other")->AddComponent<CanvasBlocker>();
    EXPECT_EQ(locks, (std::vector<bool>{true, true})) << "nothing counts the blockers";
    // Disabling the component and deactivating its object are two different ways off, and each
    // must announce false.
    second->set_enabled(false);
    first->SetActive(false);
    EXPECT_EQ(locks, (std::vector<bool>{true, true, false, false}));

    first->SetActive(true);
    // The tap is looked for after a frame has run, not straight after the click.
    Click(first);
    Step();
    EXPECT_EQ(taps, 1);
    SceneObject::Destroy(first);
    Step();
    EXPECT_EQ(locks.back(), false) << "destroying switches it off first";
}

}  // namespace

/*
 * Checks loadables, pieces of work that a scene change has to wait for, whether they are
 * registered directly, offered for certain scenes or wrapped around an engine operation. Two tests
 * look only at text helpers and need no booted engine. Most others drive one coroutine through the
 * fixture: a flag lets it end and a counter shows how often it began. Their usual path is to
 * register the loadable, start a change, step frames to see the change held, set the flag and wait
 * for completion.
 */
#include <memory>
#include <string>

#include "engine/Exception.hpp"
#include "engine/Text.hpp"
#include "localization/Languages.hpp"
#include "scene_flow/LoadableAsyncOperation.hpp"
#include "scene_flow/LoadableExtensions.hpp"
#include "scene_flow/LoadableObject.hpp"
#include "tests/scene_flow/SceneFlowFixture.hpp"
#include "ui_services/ServiceMessage.hpp"

namespace {

using ZUV::SceneManagement::LoadableAsyncOperation;
using ZUV::SceneManagement::LoadableExtensions;
using ZUV::SceneManagement::LoadableObject;

// A body that runs until `finished` is set, counting its starts.
engine::Coroutine Work(const bool& finished, int& starts) {
    // Runs when the coroutine is first stepped and not when it is created, which is how a test can
    // see that registering alone starts no work. Both parameters are references held by the
    // coroutine, so the variables must outlive it.
    ++starts;
    while (!finished) co_yield {};
}

class LoadableTest : public zuv::test::SceneFlowFixture {
protected:
    // The body refers to the fixture's own flag and counter, so loadables made in one test share
    // them.
    std::shared_ptr<LoadableObject> MakeLoadable(const std::string& id = "table") {
        return std::make_shared<LoadableObject::LoadableEnumerator>(Work(finished, starts).Share(), id);
    }
    // Loads through the engine directly and not through the loader, so no change is in progress
    // afterwards. The step lets the load take effect.
    void GoTo(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Step();
    }

    bool finished = false;
    int starts = 0;
};

// The total picks the unit and the current value is shown in that same unit: 1572864 of 3407872
// bytes, divided by 1048576, gives 1.5/3.25 Mb. A total of 1000 stays in bytes while 1024 becomes
// 1 Kb. Values have at most two decimals without trailing zeros, and exact halves go to the even
// digit: 0.125 becomes 0.12 and 0.375 becomes 0.38.
TEST(LoadableObjectText, BytesToStringPicksTheUnitByTheTotal) {
    struct Case {
        std::int64_t current, total;
        const char* text;
    };
    for (const Case& c : {Case{1572864, 3407872, "1.5/3.25 Mb"}, Case{500, 1000, "500/1000 b"}, Case{0, 1024, "0/1 Kb"},
                          Case{0, 0, "0/0 b"}, Case{1536, 1047552, "1.5/1023 Kb"},
                          Case{3221225472, 5368709120, "3/5 Gb"}, Case{1030, 2048, "1.01/2 Kb"},
                          Case{128, 1024, "0.12/1 Kb"}, Case{384, 1024, "0.38/1 Kb"}})
        EXPECT_EQ(LoadableObject::BytesToString(c.current, c.total), c.text) << c.current << "/" << c.total;
}

// The scheme must be https in either case and a host is required, though it needs no dot. Spaces,
// an empty host label, a percent sign without two hex digits and a port above 65535 make the
// address invalid. The routine is null because only the identifier is examined.
TEST(LoadableObjectText, OnlyWellFormedHttpsAddressesAreValid) {
    struct Case {
        const char* identifier;
        bool valid;
    };
    for (const Case& c : {Case{"https://cdn.zuvgames.com/LanguageText/Text_English.json", true},
                          Case{"HTTPS://cdn.zuvgames.com:8443/a?b=c%20d#e", true}, Case{"https://localhost", true},
                          Case{"http://cdn.zuvgames.com/a", false}, Case{"https://", false},
                          Case{"https://cdn zuv.com/a", false}, Case{"https://cdn.zuvgames.com/a b", false},
                          Case{"https://cdn.zuvgames.com/%zz", false}, Case{"https://cdn..com", false},
                          Case{"https://cdn.zuvgames.com:99999/", false}, Case{"table", false}, Case{"", false}})
        EXPECT_EQ(std::make_shared<LoadableObject::LoadableEnumerator>(nullptr, c.identifier)->IsValidURL(), c.valid)
            << c.identifier;
}

TEST_F(LoadableTest, LoadOnZeroSceneInInitSceneOnlyRegistersAndTheChangeRunsTheWork) {
    auto loadable = MakeLoadable();
    loadable->LoadOnZeroScene();
    // Three idle frames show that nothing starts by itself in InitScene; the work begins once a
    // change picks the loadable up.
    Step(3);
    EXPECT_FALSE(loadable->loadPrepared);
    EXPECT_EQ(starts, 0);
    SceneLoaderBase::SwitchToScene("MainMenu");
    ASSERT_GT(FramesUntil([&] { return starts == 1; }), 0);
    EXPECT_EQ(loadable->loadMode, LoadableObject::modeLoadForNextScene);
    // Far more frames than one step of the work needs, so a change still in progress here is being
    // held by the loadable.
    Step(30);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel()) << "the change waits for the work";
    finished = true;
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_TRUE(loadable->isDone());
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(LoadableTest, LoadOnZeroSceneElsewhereStartsAtOnceAndTheChangeOnlyWaits) {
    GoTo("level1");
    auto loadable = MakeLoadable();
    loadable->LoadOnZeroScene();
    // Checked without stepping a frame: outside InitScene the call itself starts the work.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(loadable->loadMode, LoadableObject::modeLoadAsync);
    SceneLoaderBase::SwitchToScene("level2");
    // The change takes over work that is already running, which shows as a new mode. The start
    // counter checked at the end proves that the body was not begun again.
    ASSERT_GT(FramesUntil([&] { return loadable->loadMode == LoadableObject::modeLoadForNextScene; }), 0);
    Step(30);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    finished = true;
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(starts, 1) << "the work ran once";
    EXPECT_TRUE(loadable->isDone());
}

TEST_F(LoadableTest, ALoadableNeededForOneSceneJoinsOnlyTheChangesToIt) {
    GoTo("MainMenu");
    auto loadable = MakeLoadable();
    // Naming scenes turns the loadable into an offer, which the loader looks at on each change.
    // The change to level2 leaves it waiting and the one to level1 starts it.
    loadable->SetNecessaryFor({"level1"});
    ASSERT_EQ(OwnOffers().size(), 1u);
    SceneLoaderBase::SwitchToScene("level2");
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(loadable->IsValid()) << "still waiting as an offer";

    SceneLoaderBase::SwitchToScene("level1");
    ASSERT_GT(FramesUntil([&] { return starts == 1; }), 0);
    Step(10);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    finished = true;
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(ActiveScene(), "level1");
    // Runs the offer check by hand, without a change, because offers that are no longer valid are
    // removed while the list is being checked.
    SceneLoaderBase::CheckAllOffers("level1", "level2");
    EXPECT_TRUE(OwnOffers().empty()) << "a done loadable is dropped from the offers";
}

TEST_F(LoadableTest, NeededDuringAChangeToItsSceneItJoinsThatChangeAtOnce) {
    auto loadable = MakeLoadable();
    SceneLoaderBase::SwitchToScene("level1");
    // A change to level1 is already running, so the loadable goes straight to the resources being
    // waited for and no offer is left behind.
    loadable->SetNecessaryFor({"level1"});
    EXPECT_TRUE(SceneLoaderBase::IsResourcesAreWaiting());
    EXPECT_TRUE(OwnOffers().empty());
    ASSERT_GT(FramesUntil([&] { return starts == 1; }), 0);
    finished = true;
    EXPECT_GT(FramesUntilComplete(), 0);
}

TEST_F(LoadableTest, ADoneLoadableRefusesRegistrationAndIgnoresTheOfferCalls) {
    auto loadable = MakeLoadable();
    // Disposing makes the loadable count as done although its body never ran. Both load calls are
    // then refused with a log line, and naming scenes adds no offer.
    loadable->Dispose();
    loadable->LoadForNextScene();
    loadable->LoadOnZeroScene();
    loadable->SetNecessaryFor({});
    EXPECT_EQ(CountLog("LoadableObject already loaded, but you try call LoadForNextScene()."), 1);
    EXPECT_EQ(CountLog("LoadableObject already loaded, but you try call LoadOnZeroScene()."), 1);
    EXPECT_FALSE(SceneLoaderBase::IsResourcesAreWaiting());
    EXPECT_TRUE(OwnOffers().empty());
}

TEST_F(LoadableTest, ClearNecessaryAllWithdrawsItFromTheLoadablesAndTheOffers) {
    auto loadable = MakeLoadable();
    // Puts the loadable in two places, the offers and the waiting resources, so that the
    // withdrawal has to clear both.
    loadable->SetNecessaryFor({"level1"}).LoadForNextScene();
    loadable->ClearNecessaryAll();
    EXPECT_FALSE(loadable->dependent_scenes);
    EXPECT_TRUE(OwnOffers().empty());
    EXPECT_FALSE(SceneLoaderBase::IsResourcesAreWaiting());
}

TEST_F(LoadableTest, ADownloadShowsItsBytesWithTheMessageOfTheLanguage) {
    struct Case {
        ZUV::Language language;
        const char* message;
    };
    for (const Case& c : {Case{ZUV::Language::English, " Please wait, the update is downloading."},
                          Case{ZUV::Language::Russian, " Пожалуйста, подождите, скачивается обновление."}}) {
        ZUV::Languages::SetLanguage(c.language);
        // The previous pass left the flag set, and a new body would end on its first step before
        // any message could be seen.
        finished = false;
        auto loadable = MakeLoadable("download");
        // This length is 3.25 Mb, so the unit in the message is known in advance.
        loadable->content_length = 3407872;
        loadable->LoadForNextScene();
        // Picks a scene other than the active one: level1 in the first pass and level2 in the
        // second.
        SceneLoaderBase::SwitchToScene(ActiveScene() == "level1" ? "level2" : "level1");
        // The message object may not exist yet, so the instance is tested before it is used.
        ASSERT_GT(FramesUntil([&] {
                      return ZUV::ServiceMessage::Instance() &&
                             ZUV::ServiceMessage::Instance()->gameObject().activeSelf();
                  }),
                  0);
        // Read in the same frame as the progress string it is compared with, so both describe the
        // same number of bytes.
        const std::string text = ZUV::ServiceMessage::Instance()->message->text;
        EXPECT_EQ(text, loadable->GetProgressBytesString() + c.message);
        EXPECT_NE(text.find(" Mb"), std::string::npos) << text;
        finished = true;
        EXPECT_GT(FramesUntilComplete(), 0);
        EXPECT_FALSE(ZUV::ServiceMessage::Instance()->gameObject().activeSelf()) << "hidden when done";
        Step(40);
    }
}

TEST_F(LoadableTest, AnAsyncOperationLoadableWaitsForTheOperation) {
    // With no operation the loadable is done from the start, has an empty identifier and calls a
    // completion handler at once with null. A null handler is still an error, and a reset does not
    // make it pending.
    auto none = std::make_shared<LoadableAsyncOperation>(nullptr);
    EXPECT_TRUE(none->isDone());
    EXPECT_EQ(none->identifier(), "");
    bool calledWithNone = false;
    none->OnComplete([&](engine::AsyncOperation* operation) { calledWithNone = operation == nullptr; });
    EXPECT_TRUE(calledWithNone);
    EXPECT_THROW(none->OnComplete(nullptr), engine::ArgumentNullException);
    none->Reset();
    EXPECT_TRUE(none->isDone()) << "without an operation there is nothing to wait for";
    EXPECT_FALSE(none->MoveNext());

    auto operation = engine::SceneManager::LoadSceneAsync("level1", engine::LoadSceneMode::Additive);
    // Keeps the operation from finishing until the test allows it, so the change below has
    // something to wait for.
    operation->set_allowSceneActivation(false);
    int completed = 0;
    auto loadable = LoadableExtensions::OnComplete(operation, [&](engine::AsyncOperation*) { ++completed; });
    EXPECT_FALSE(loadable->identifier().empty());
    loadable->LoadForNextScene();
    SceneLoaderBase::SwitchToScene("level2");
    Step(60);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel()) << "waits for the held operation";
    EXPECT_EQ(completed, 0);
    // Releasing the operation lets it finish, which runs the completion handler once and then lets
    // the change to level2 end.
    operation->set_allowSceneActivation(true);
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ActiveScene(), "level2");
}

}  // namespace

/*
 * Checks how application requests and events travel. An opened URL goes into a running record and,
 * once the configuration says windowed, also to a replaceable opener function; pause, focus and
 * quit go from the world to components, which log what they hear. The opener is a plain function
 * pointer with no state of its own, so it reports through a file-level vector.
 */
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Application;
using ::testing::ElementsAre;

std::vector<std::string> opened;
void Opener(const std::string& url) { opened.push_back(url); }

struct AppHooks : engine::Component {
    std::vector<std::string> heard;
    void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

class ApplicationTest : public zuv::test::EngineFixture {};

TEST_F(ApplicationTest, OpenURLIsRecordedAndOnlyWindowedRunsUseTheDesktopOpener) {
    opened.clear();
    Application::SetDesktopOpener(&Opener);
    // The record may already hold URLs, so the test measures growth: two calls must add two
    // entries although only the second reaches the opener.
    const auto before = Application::openedURLs().size();
    Application::OpenURL("https://example.com/a");
    EXPECT_TRUE(opened.empty());
    auto info = Application::Info();
    info.windowed = true;
    Application::Configure(info);
    Application::OpenURL("https://example.com/b");
    EXPECT_THAT(opened, ElementsAre("https://example.com/b"));
    ASSERT_EQ(Application::openedURLs().size(), before + 2);
    EXPECT_EQ(Application::openedURLs().back(), "https://example.com/b");
    // The opener is static state, so it is unhooked to keep later tests from calling Opener.
    Application::SetDesktopOpener(nullptr);
}

TEST_F(ApplicationTest, PauseFocusAndQuitReachActiveComponentsOnly) {
    auto* on = engine::SceneObject::Create("On")->AddComponent<AppHooks>();
    auto* disabled = engine::SceneObject::Create("Disabled")->AddComponent<AppHooks>();
    disabled->set_enabled(false);
    auto* offObject = engine::SceneObject::Create("Off");
    auto* off = offObject->AddComponent<AppHooks>();
    offObject->SetActive(false);
    auto& world = engine::World::Get();
    world.SendApplicationPause(true);
    world.SendApplicationFocus(false);
    world.SendApplicationQuit();
    // The repeated quit must be swallowed: two sends leave a single "quit" in heard.
    world.SendApplicationQuit();
    EXPECT_THAT(on->heard, ElementsAre("pause", "blur", "quit"));
    EXPECT_TRUE(disabled->heard.empty());
    EXPECT_TRUE(off->heard.empty());
}

}  // namespace

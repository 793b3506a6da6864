#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Application.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Toggle.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/UiRect.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/OpenURL.hpp"
#include "ui_services/OrderedViewsManager.hpp"
#include "ui_services/PausePanel.hpp"
#include "ui_services/QuitMenu.hpp"
#include "ui_services/SettingsPanel.hpp"
#include "ui_services/ToggleButton.hpp"

namespace zuvtest {

// A toggle base that records the states it is told.
class RecordingToggle : public ZUV::ToggleButton {
public:
    void OnValueChanged(bool val) override { values.push_back(val); }
    std::vector<bool> values;
};

}  // namespace zuvtest

namespace {

// A view that covers the others.
struct Cover : ZUV::IOrderedView {
    void OnVisibilityChanged(bool) override {}
};

using ::testing::ElementsAre;
using engine::RuntimePlatform;

// The scene "PanelButtons": a home-page link with an iOS address, the policy and terms links,
// an update button, a static external link and components under their older names.
class PanelButtonsTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
    }
    void Load(RuntimePlatform platform = RuntimePlatform::Android) {
        engine::ApplicationInfo info = engine::Application::Info();
        info.platform = platform;
        engine::Application::Configure(info);
        engine::SceneManager::LoadScene("PanelButtons");
        Step(2);  // loaded, then the first frame
    }
    static engine::SceneObject* Find(const char* name) { return engine::SceneObject::Find(name); }
    // The address a click on `name` opens, or "" for none.
    std::string Opened(const char* name) {
        const std::size_t before = engine::Application::openedURLs().size();
        EXPECT_TRUE(Click(Find(name))) << name;
        Step();
        const auto& urls = engine::Application::openedURLs();
        return urls.size() > before ? urls.back() : "";
    }
};

TEST_F(PanelButtonsTest, LinksOpenTheAddressOfThePlatform) {
    struct Case {
        RuntimePlatform platform;
        const char* button;
        std::string url;
    };
    const auto& settings = ZUV::ZUVSettings::settings();
    const std::vector<Case> cases{
        {RuntimePlatform::Android, "Home", ZUV::OpenURL::kMakerHomePage},
        {RuntimePlatform::IPhonePlayer, "Home", "https://zuvgames.com/ios"},
        {RuntimePlatform::Android, "Policy", settings.android_policy_url},
        {RuntimePlatform::Android, "Terms", settings.android_terms_url},
        {RuntimePlatform::IPhonePlayer, "Policy", settings.ios_policy_url},
        {RuntimePlatform::IPhonePlayer, "Terms", settings.ios_terms_url},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " on " + std::string(engine::EnumName(c.platform)));
        Load(c.platform);
        EXPECT_EQ(Opened(c.button), c.url);
    }
}

TEST_F(PanelButtonsTest, AnIOSOverrideIsOnlyTakenWhenSet) {
    Load(RuntimePlatform::IPhonePlayer);
    Find("Home")->GetComponent<ZUV::OpenURL>()->overrideForIOS.clear();
    EXPECT_EQ(Opened("Home"), ZUV::OpenURL::kMakerHomePage);
}

TEST_F(PanelButtonsTest, APolicyLinkWithoutAnAddressForThePlatformHidesItself) {
    ZUV::ZUVSettings::settings().ios_terms_url.clear();
    Load(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Find("Terms"), nullptr);
    EXPECT_NE(Find("Policy"), nullptr);
    Load(RuntimePlatform::Android);
    EXPECT_NE(Find("Terms"), nullptr);
}

TEST_F(PanelButtonsTest, TheUpdateButtonHidesItselfAndOlderNamesLoad) {
    Load();
    EXPECT_EQ(Find("Update"), nullptr);
    EXPECT_EQ(CountLog("unknown component type"), 0);
    using engine::TypeRegistry;
    EXPECT_EQ(TypeRegistry::Find("Linker.PausePanel"), &TypeRegistry::Of<ZUV::PausePanel>());
    EXPECT_EQ(TypeRegistry::Find("Linker.SettingsPanel"), &TypeRegistry::Of<ZUV::SettingsPanel>());
    EXPECT_EQ(TypeRegistry::Find("Linker.QuitMenu"), &TypeRegistry::Of<ZUV::QuitMenu>());
}

TEST_F(PanelButtonsTest, AnExternalLinkIsAnOrderedViewRunningItsCalls) {
    using ZUV::OrderedViewsManager;
    Load();
    const auto* animator = Find("Link")->GetComponent<engine::Animator>();
    ASSERT_NE(OrderedViewsManager::topNode(), nullptr);
    EXPECT_EQ(OrderedViewsManager::topNode()->order, -100) << "a static link sits at the bottom";
    EXPECT_TRUE(animator->GetBool("shown"));

    Cover cover;
    OrderedViewsManager::AddView(&cover, 0);
    EXPECT_FALSE(animator->GetBool("shown"));
    OrderedViewsManager::RemoveView(&cover);
    EXPECT_TRUE(animator->GetBool("shown"));

    Find("Link")->SetActive(false);
    EXPECT_EQ(OrderedViewsManager::topNode(), nullptr);
}

TEST_F(PanelButtonsTest, AToggleBaseHearsItsToggle) {
    auto* object = engine::SceneObject::CreateUI("Switch");
    object->AddComponent<engine::Toggle>();
    auto* recorder = object->AddComponent<zuvtest::RecordingToggle>();
    ASSERT_TRUE(recorder->toggle);
    EXPECT_TRUE(recorder->rectTransform);
    ASSERT_TRUE(Click(object));
    Step();
    recorder->SetToggle(true);
    recorder->SetToggle(true);  // no change, no event
    EXPECT_THAT(recorder->values, ElementsAre(false, true));
}

}  // namespace

/*
 * Checks the widgets of the language menu: toggles, flag button, translated texts and the sliding
 * panel. A test chooses the offered languages, then Show() starts localization in English and
 * creates the widgets from a template, in that order, so that they find a language and a table in
 * place. Language changes then come from a click or from SetLanguage, and a few frames later the
 * tests read texts, sprites and positions by object path. The offered languages live in shared
 * settings that both the widgets and the language choice use.
 */
#include <string>
#include <vector>

#include "engine/Image.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/ScrollArea.hpp"
#include "engine/Sprite.hpp"
#include "engine/SystemInfo.hpp"
#include "engine/Text.hpp"
#include "engine/Texture.hpp"
#include "engine/Toggle.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRect.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "localization/LangButton.hpp"
#include "localization/Languages.hpp"
#include "localization/LocalizationManager.hpp"
#include "localization/SlidingPanel.hpp"
#include "localization_loading/InitLocalization.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ZUV::Languages;
using ZUV::LocalizationManager;
using Language = Languages::Language;

class LanguageWidgetsTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Turned on so that messages of the Localization channel can be counted in the log.
        ZUV::Utility::ZUVDebugExtensions::SetEnabled(ZUV::Utility::ZUVDebug::Localization, true);
        ZUV::ZUVSettings::settings().locale_text_format = ZUV::TextFormat::JsonSingleRoot;
        Offer({Language::English, Language::Russian});
    }
    // Replaces the list in the shared settings. Widgets that already exist are not rebuilt, so it
    // is called before Show() or before a new instance is made.
    static void Offer(std::vector<Language> list) {
        ZUV::ZUVSettings::settings().available_languages = std::move(list);
    }
    // Starts in English and shows the widgets.
    void Show() {
        // Changes just the language in a copy of the current device, which makes the start
        // independent of the machine the test runs on. The device must be set before Init, which
        // picks the language. The step between Init and Instantiate gives the start a frame before
        // any widget looks for a text.
        engine::DeviceInfo device = engine::SystemInfo::Info();
        device.language = engine::SystemLanguage::English;
        engine::SystemInfo::Configure(device);
        ZUV::InitLocalization::Init();
        Step();
        root = engine::Resources::Load<engine::ObjectTemplate>("LanguageWidgets")->Instantiate();
        Step();
    }
    // The path is relative to the instance and must exist, as the result of Find is used without a
    // check.
    engine::SceneObject* At(const std::string& path) const { return &root->transform().Find(path)->gameObject(); }
    std::string TextAt(const std::string& path) const { return At(path)->GetComponent<engine::Text>()->text; }
    engine::Toggle* ToggleOf(const std::string& lang) const {
        return At("Panel/List/Content/" + lang)->GetComponent<engine::Toggle>();
    }
    // Identifies the flag by the name of its texture; a button without a sprite gives an empty
    // string.
    std::string FlagShown() const {
        const auto& sprite = At("Settings/Button")->GetComponent<engine::Image>()->sprite;
        return sprite ? sprite->texture()->name() : "";
    }
    // Two frames let the new language reach the widgets before a test reads them.
    void SwitchTo(Language lang) {
        Languages::SetLanguage(lang);
        Step(2);
    }

    engine::SceneObject* root = nullptr;
};

TEST_F(LanguageWidgetsTest, TogglesOfferOnlyTheOfferedLanguagesAndSwitchWhenTurnedOn) {
    Show();
    std::vector<std::string> shown;
    for (auto* toggle : At("Panel/List/Content")->GetComponentsInChildren<engine::Toggle>())
        shown.push_back(toggle->gameObject().name());
    EXPECT_EQ(shown, (std::vector<std::string>{"English", "Russian"}));
    EXPECT_TRUE(ToggleOf("English")->isOn());
    EXPECT_FALSE(ToggleOf("Russian")->isOn());
    EXPECT_EQ(FlagShown(), "english");
    EXPECT_EQ(TextAt("Settings/Caption"), "Language: English");

    ASSERT_TRUE(Click(At("Panel/List/Content/Russian")));
    Step(2);
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_EQ(FlagShown(), "russian");
    EXPECT_EQ(TextAt("Settings/Caption"), "Язык: Русский");
    EXPECT_FALSE(ToggleOf("English")->isOn());  // the list marks the current language only
    // The mark is taken off directly, without a click, and the language must survive it.
    ToggleOf("Russian")->set_isOn(false);       // turning off chooses nothing
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
}

TEST_F(LanguageWidgetsTest, FlagsAreNamedAfterLanguagesAndOneLanguageHidesTheChoice) {
    Show();
    // One icon of the template is called "flag", which is no language name. It is reported once
    // and does not stop the others from working.
    EXPECT_EQ(CountLog("ZUV Localization ► Icon Key should be language name, but is: flag"), 1);
    EXPECT_TRUE(At("Settings")->activeSelf());
    ZUV::LangButton* button = At("Settings/Button")->GetComponent<ZUV::LangButton>();
    EXPECT_EQ(button->GetLangSprite(Language::German), nullptr);
    EXPECT_EQ(CountLog("ZUV Localization ► Language icon not found for name: German"), 1);
    EXPECT_EQ(ZUV::LangButton::GetLangText(Language::Ukrainian), "Мова: Українська");
    // Ukrainian has a caption of its own; Estonian has none and gets the English word with the
    // language's English name.
    EXPECT_EQ(ZUV::LangButton::GetLangText(Language::Estonian), "Language: Estonian");

    engine::SceneObject::Destroy(root);
    Offer({Language::English});
    root = engine::Resources::Load<engine::ObjectTemplate>("LanguageWidgets")->Instantiate();
    // Read without a step in between, so the choice must already be hidden when Instantiate
    // returns.
    EXPECT_FALSE(At("Settings")->activeSelf());
}

TEST_F(LanguageWidgetsTest, TextsFollowTheLanguageAndAMissingKeyKeepsTheAuthoredText) {
    Show();
    EXPECT_EQ(TextAt("Title"), "Car Driving");
    EXPECT_EQ(TextAt("Play"), "Play");
    EXPECT_EQ(TextAt("Kept"), "Kept");
    SwitchTo(Language::Russian);
    EXPECT_EQ(TextAt("Title"), "Вождение");
    EXPECT_EQ(TextAt("Play"), "Играть");
    EXPECT_EQ(TextAt("Kept"), "Kept");
    SwitchTo(Language::English);
    EXPECT_EQ(TextAt("Kept"), "Kept");
    // "Kept" has a key that no table holds. It keeps its text through both switches, and nothing
    // is logged about it.
    EXPECT_EQ(CountLog("does not exist"), 0);

    // Puts an empty table in place: it parses, but finds no key.
    LocalizationManager::set_localization_text(
        ZUV::LocalizationText::TryParse(R"({"data": []})", ZUV::TextFormat::JsonSingleRoot));
    // Switching the object off and on makes the text look up its key again, now in the empty
    // table. Unlike "Kept", this text then shows the "####" mark.
    At("Play")->SetActive(false);
    At("Play")->SetActive(true);
    EXPECT_EQ(TextAt("Play"), "####");
}

TEST_F(LanguageWidgetsTest, ThePanelSlidesInScrolledToTheCurrentLanguageAndReversesMidWay) {
    Offer({Language::English, Language::Russian, Language::German, Language::French, Language::Spanish,
           Language::Italian, Language::Ukrainian, Language::Polish});
    Show();
    SwitchTo(Language::French);  // the fourth of eight
    auto* panel = At("Panel")->GetComponent<ZUV::SlidingPanel>();
    auto* rect = At("Panel")->GetComponent<engine::UiRect>();
    auto* list = At("Panel/List")->GetComponent<engine::ScrollArea>();
    ASSERT_EQ(panel->children.size(), 8u);
    EXPECT_FALSE(panel->sliderShown);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0, 0));

    panel->ShowMenu();
    EXPECT_TRUE(panel->isMoving);
    Step(2);
    // French is at index 3 of eight, so 3 of the 7 gaps lie above it: 1 - 3/7, about 0.571, where
    // 1 is the top of the list.
    EXPECT_NEAR(list->verticalNormalizedPosition(), 1.0f - 3.0f / 7.0f, 1e-4f);
    Advance(0.6);
    EXPECT_FALSE(panel->isMoving);
    // Exact equality, because the slide has to end on its target and not merely near it.
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0, 300));
    EXPECT_NEAR(At("Panel/Arrow")->transform().localEulerAngles().z, 180.0f, 1e-3f);

    panel->ShowMenu();
    // Long enough to have left 300 and too short to reach 0, so the next call meets a panel in
    // motion.
    Advance(0.25);
    const float halfway = rect->anchoredPosition.y;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 300.0f);
    panel->ShowMenu();  // opens again from where it is
    EXPECT_TRUE(panel->sliderShown);
    Advance(0.6);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0, 300));
    EXPECT_FALSE(panel->isMoving);
}

}  // namespace

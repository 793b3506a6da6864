/*
 * Runs the quality menu against the engine's quality settings and checks three values that part
 * and meet again: the level chosen in the menu, the level kept in the preferences and the level
 * the engine uses. A choice goes to the preferences at once, while the engine gets it when the
 * menu is switched off. A stored level is taken up as the menu is created, so it has to be written
 * before the scene loads. The localized menu comes from a template, after the text tables are
 * loaded.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/Prefs.hpp"
#include "engine/QualitySettings.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SystemInfo.hpp"
#include "engine/Text.hpp"
#include "engine/UiRect.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "localization/Languages.hpp"
#include "localization_loading/InitLocalization.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/LocalizedQualitySettingsMenu.hpp"
#include "ui_services/PointerClickHandler.hpp"
#include "ui_services/QualitySettingsMenu.hpp"

namespace {

using engine::Prefs;
using engine::QualitySettings;
using ZUV::QualitySettingsMenu;

// The scene "QualityMenu": a level name, a bar and the two step buttons, on the engine's six
// default levels ("Very Low" … "Ultra", "Medium" current).
class QualitySettingsMenuTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
    }

    // The stored level goes in before the scene loads, because the menu takes it up on creation.
    // `menu` points into the scene of the latest call.
    void Load(std::optional<int> stored = std::nullopt) {
        if (stored) Prefs::SetInt(QualitySettingsMenu::settingLevelPref, *stored);
        engine::SceneManager::LoadScene("QualityMenu");
        Step();
        menu = engine::SceneObject::Find("Quality")->GetComponent<QualitySettingsMenu>();
    }
    void Tap(const engine::Ref<ZUV::PointerClickHandler>& button) {
        ASSERT_TRUE(Click(&button->gameObject()));
        Step();
    }
    float Fill() const { return menu->fillProgress->anchorMax.x; }
    // The default of -1 keeps "never stored" apart from a stored level 0.
    int Stored() const { return Prefs::GetInt(QualitySettingsMenu::settingLevelPref, -1); }

    QualitySettingsMenu* menu = nullptr;
};

TEST_F(QualitySettingsMenuTest, ShowsAndStoresTheCurrentLevel) {
    Load();
    // levelCount holds the highest index: six levels give 5.
    EXPECT_EQ(menu->levelCount, 5);
    EXPECT_EQ(menu->targetLevel, 2);
    EXPECT_EQ(menu->levelName->text, "Medium");
    // Level 2 of 5 puts the right edge of the bar at 2 / 5 = 0.4.
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_EQ(menu->fillProgress->anchorMax.y, 1);
    EXPECT_EQ(Stored(), 2);
}

TEST_F(QualitySettingsMenuTest, TheButtonsStepWithinTheLevelsAndTheEngineTakesTheChoiceWhenSwitchedOff) {
    Load();
    // From level 2 three taps reach 5; the fourth has to leave it there.
    for (int i = 0; i < 4; ++i) Tap(menu->increaseLevel);
    EXPECT_EQ(menu->targetLevel, 5) << "no level above the highest";
    EXPECT_EQ(menu->levelName->text, "Ultra");
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(Stored(), 5);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "applied only when the menu closes";

    // Switching the menu off hands the choice over together with its expensive changes, so none
    // stay pending.
    menu->gameObject().SetActive(false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    EXPECT_FALSE(QualitySettings::expensiveChangesPending());

    menu->gameObject().SetActive(true);
    for (int i = 0; i < 7; ++i) Tap(menu->decreaseLevel);
    EXPECT_EQ(menu->targetLevel, 0) << "no level below 0";
    EXPECT_EQ(menu->levelName->text, "Very Low");
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_EQ(Stored(), 0);
}

// A stored level is applied on creation without its expensive changes; one the engine does
// not have (stored when there were more levels, or damaged) is the nearest it has.
TEST_F(QualitySettingsMenuTest, TheStoredLevelIsAppliedWithinTheEnginesLevels) {
    struct Case {
        int stored;
        int level;
        bool pending;
    };
    // 9 comes down to 5 and -3 goes up to 0. Level 2 is already the engine's, so that case leaves
    // nothing pending.
    for (const Case& c : std::vector<Case>{{4, 4, true}, {2, 2, false}, {9, 5, true}, {-3, 0, true}}) {
        SCOPED_TRACE(c.stored);
        // Each pass starts from level 2 again, or the level of the pass before would decide
        // whether anything is pending.
        QualitySettings::SetQualityLevel(2);
        Load(c.stored);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(QualitySettings::expensiveChangesPending(), c.pending);
        EXPECT_EQ(menu->targetLevel, c.level);
        // The corrected level replaces the stored one, such as 5 for 9.
        EXPECT_EQ(Stored(), c.level);
        engine::SceneManager::LoadScene("First");
        Step();
    }
}

TEST_F(QualitySettingsMenuTest, ASingleLevelFillsTheBarAndOutOfRangeChoicesAreClamped) {
    QualitySettings::Configure({"Fastest"}, 0);
    Load();
    EXPECT_EQ(menu->levelCount, 0);
    // With a highest index of 0 the share would be 0 / 0; the bar has to read full.
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(menu->levelName->text, "Fastest");
    menu->IncreaseLevel();
    menu->SetLevel(3);
    EXPECT_EQ(menu->targetLevel, 0);
    EXPECT_EQ(Stored(), 0);
}

// The localized menu names the levels from the current table and follows a language change
// while it is on; a level the table has no text for keeps the engine's name.
TEST_F(QualitySettingsMenuTest, TheLocalizedMenuNamesTheLevelsInTheCurrentLanguage) {
    using Language = ZUV::Languages::Language;
    ZUV::ZUVSettings::settings().locale_text_format = ZUV::TextFormat::JsonSingleRoot;
    engine::DeviceInfo device = engine::SystemInfo::Info();
    device.language = engine::SystemLanguage::English;
    engine::SystemInfo::Configure(device);
    engine::SceneManager::LoadScene("First");  // out of "InitScene", tables load at once
    Step();
    ZUV::InitLocalization::Init();
    Step();
    engine::SceneObject* root = engine::Resources::Load<engine::ObjectTemplate>("LocalizedQualityMenu")->Instantiate();
    auto* localized = root->GetComponent<ZUV::LocalizedQualitySettingsMenu>();
    const engine::Text& name = *localized->levelName;
    EXPECT_EQ(name.text, "Medium");

    ZUV::Languages::SetLanguage(Language::Russian);
    Step(2);
    EXPECT_EQ(name.text, "Среднее");
    localized->SetLevel(4);
    EXPECT_EQ(name.text, "Очень высокое");
    // The Russian table has no text for level 5, so the engine's name shows amid translated ones.
    localized->SetLevel(5);
    EXPECT_EQ(name.text, "Ultra");

    localized->SetLevel(4);
    root->SetActive(false);
    ZUV::Languages::SetLanguage(Language::English);
    Step(2);
    EXPECT_EQ(name.text, "Очень высокое") << "a menu switched off does not listen";
    // Coming back on reads the current table inside this call, with no frame in between.
    root->SetActive(true);
    EXPECT_EQ(name.text, "Very high");
    EXPECT_EQ(CountLog("does not exist"), 0);

    // The key is the engine's name in lower case, with underscores for spaces and "quality_" in
    // front.
    EXPECT_EQ(ZUV::LocalizedQualitySettingsMenu::LevelNameKey("Very Low"), "quality_very_low");
    EXPECT_EQ(ZUV::LocalizedQualitySettingsMenu::LevelNameKey("Ultra"), "quality_ultra");
}

}  // namespace

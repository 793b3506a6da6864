/*
 * Boots the shipped game and checks that its visible texts can be translated. The test loads the
 * listed scenes one after another, and Check walks their objects, gathering text keys and
 * rejecting literal captions that contain letters. The keys pile up in one set across scenes, with
 * the quality level names added at the end. Only then is the table of each available language
 * opened and searched for the whole set, so the scene pass must come first.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApp.hpp"
#include "engine/EnumTable.hpp"
#include "engine/Image.hpp"
#include "engine/QualitySettings.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "localization/LangButton.hpp"
#include "localization/LanguageText.hpp"
#include "localization/LanguageTextKey.hpp"
#include "localization/LocalizationText.hpp"
#include "tests/support/EngineFixture.hpp"
#include "ui_services/LocalizedQualitySettingsMenu.hpp"
#include "ui_services/QuitMenu.hpp"

namespace {

namespace fs = std::filesystem;
using zuv::test::EngineFixture;

// Letters in any script: ASCII ones, or any character beyond ASCII outside the symbol blocks
// U+2000..U+2BFF (punctuation, arrows, shapes). Numbers and symbols ("-", "+", "75%", "▶")
// need no translation.
bool HasLetters(const std::string& text) {
    // Reads the text as UTF-8, one character at a time. "75%" holds only ASCII non-letters and
    // gives false; "▶" is E2 96 B6, whose second byte is within AF, so it is skipped whole; "é"
    // starts with C3 and gives true at once.
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The unsigned char matters: isalpha is undefined for the negative values a plain char may
        // hold.
        if (c < 0x80) {
            if (std::isalpha(c)) return true;
            ++i;
            continue;
        }
        // A three-byte character E2 80..AF xx is U+2000..U+2BFF.
        const bool symbol = c == 0xE2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0xAF;
        // An E2 at the very end of the text has no second byte to test and counts as a letter.
        // Stepping by 3 may pass the end of a cut-off text, which the loop's "<" condition allows
        // for.
        if (!symbol) return true;
        i += 3;
    }
    return false;
}

// The shipped game, booted; each scene of its list is loaded in turn and every object of every
// loaded scene, switched on or off, is looked at.
class ShippedTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto found = app::GameApp::FindContent({});
        // A failed assertion here leaves SetUp before the game is made. TearDown still runs, which
        // is why it tests the pointer.
        ASSERT_TRUE(found);
        content = *found;
        options.content = content;
        options.dataDir = fs::temp_directory_path() / ("zuv-texts-" + std::to_string(std::random_device{}()));
        game = std::make_unique<app::GameApp>(options);
        ASSERT_TRUE(game->Start());
    }
    void TearDown() override {
        // The game is stopped and destroyed before its data folder is deleted, so it is no longer
        // using the files.
        if (game) game->Stop();
        game.reset();
        fs::remove_all(options.dataDir);
    }

    // Every text widget's object path is checked; keys are gathered for the tables.
    void Check(engine::SceneObject& root, const std::string& scene) {
        // Labels whose text is set by code are collected first, because the loop over texts below
        // needs the complete set to excuse them.
        std::set<const engine::Text*> drivenByCode;
        for (auto* button : root.GetComponentsInChildren<ZUV::LangButton>(true))
            drivenByCode.insert(button->language_text.get());  // a caption written in its own language
        for (auto* menu : root.GetComponentsInChildren<ZUV::LocalizedQualitySettingsMenu>(true))
            drivenByCode.insert(menu->levelName.get());
        // This key sits in a field of the menu and not in a key component on a text, so the loop
        // below would miss it.
        for (auto* menu : root.GetComponentsInChildren<ZUV::QuitMenu>(true)) keys.insert(menu->localizationKey);
        for (auto* text : root.GetComponentsInChildren<engine::Text>(true)) {
            const engine::SceneObject& object = text->gameObject();
            // The order decides: a key component wins over an alias, and the exemption is
            // consulted only for a text with neither. A label driven by code that also carries a
            // key still adds that key to the set.
            if (auto* key = object.GetComponent<ZUV::LanguageTextKey>()) {
                keys.insert(key->text_key);
            } else if (auto* alias = object.GetComponent<ZUV::LanguageText>()) {
                keys.insert(engine::EnumToString(alias->alias));
            } else if (!drivenByCode.count(text)) {
                EXPECT_FALSE(HasLetters(text->text))
                    << scene << ": " << object.name() << " shows \"" << text->text << "\" without a text key";
            }
        }
    }

    fs::path content;
    app::GameOptions options;
    std::unique_ptr<app::GameApp> game;
    std::set<std::string> keys;
};

TEST_F(ShippedTextsTest, EveryTextOfEveryShippedSceneIsATableKeyThatEveryTableHolds) {
    const int scenes = engine::SceneManager::sceneCountInBuildSettings();
    // Without a lower bound, an empty scene list would skip the loop and check nothing.
    ASSERT_GT(scenes, 4);
    for (int index = 0; index < scenes; ++index) {
        const std::string name = engine::SceneManager::GetSceneNameByBuildIndex(index);
        engine::SceneManager::LoadScene(name);
        // LoadScene is followed by one frame before the active scene is read; the assertion below
        // stops the test if the requested scene is not active by then, as the wrong objects would
        // be checked.
        game->Frame();
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), name);
        // Covers the scenes loaded beside the active one too. Meeting the same object again under
        // another scene is harmless to the keys, since they are a set.
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
            for (auto* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) Check(*root, name);
    }
    // The level label was exempt from the literal check, so the keys of its possible values are
    // added here.
    for (const std::string& level : engine::QualitySettings::names())
        keys.insert(ZUV::LocalizedQualitySettingsMenu::LevelNameKey(level));
    ASSERT_GT(keys.size(), 30u);

    const auto& languages = ZUV::ZUVSettings::settings().available_languages;
    ASSERT_EQ(languages.size(), 5u);
    for (const auto lang : languages) {
        std::string name = engine::EnumToString(lang);
        // File names use the language name in lower case: a value named "Abc" is read from
        // "Textabc.json".
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::string file = "Text" + name + ".json";
        SCOPED_TRACE(file);
        const auto table = ZUV::LocalizationText::TryParse(
            EngineFixture::ReadFile(content / "resources/LanguageText" / file), ZUV::TextFormat::JsonSingleRoot);
        ASSERT_TRUE(table);
        for (const std::string& key : keys) {
            const std::string* text = table->Find(key);
            // A missing key and an empty text both fail, and the pointer is tested before it is
            // used. An expectation, not an assertion, lets one run list every missing key.
            EXPECT_TRUE(text && !text->empty()) << "no text for " << key;
        }
    }
}

}  // namespace

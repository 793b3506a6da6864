/*
 * Checks the coin balance in the places it lives: the stored preference, the cached value and the
 * text of the panel enabled last. The tests change it through AddCoins and TryUseCoins, then
 * compare these places. Writing Prefs directly goes past the cache, so a test that does so with a
 * cache already loaded has to call GetCoins before it spends.
 */
#include <climits>
#include <string>

#include "engine/Prefs.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "gameplay/race/RaceCoinsPanel.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

using Race::RaceCoinsPanel;
using Race::RaceCoinsSystem;

class Coins : public zuv::test::GameFixture {
protected:
    /// A panel with its counter, started as a scene's first frame would.
    RaceCoinsPanel* MakePanel() {
        auto* object = engine::SceneObject::CreateUI("CoinsPanel");
        text = object->AddComponent<engine::Text>();
        auto* panel = object->AddComponent<RaceCoinsPanel>();
        panel->_coinsText = text;
        Step();
        return panel;
    }
    // The INT_MIN default keeps a key that was not written apart from a stored 0.
    static int Stored() { return engine::Prefs::GetInt(RaceCoinsSystem::RACE_COINS_PATH, INT_MIN); }

    engine::Text* text = nullptr;
};

TEST_F(Coins, AFreshInstallShowsNothingAndAPickUpsAmountIsShownAndStored) {
    MakePanel();
    EXPECT_EQ(text->text, "0");
    RaceCoinsSystem::AddCoins(25);
    EXPECT_EQ(text->text, "25");
    EXPECT_EQ(Stored(), 25);
    EXPECT_EQ(RaceCoinsSystem::coins(), 25);
}

struct SpendCase {
    int balance, price;
    bool spent;
    int left;
};

TEST_F(Coins, SpendingDecidesOnTheCachedBalance) {
    MakePanel();
    // A price is met when the balance is at least as large, so 100 pays 100 and -1 cannot pay 0. A
    // negative price adds: 5 - -3 gives 8, and 0 - INT_MIN, one more than an int holds, stops at
    // INT_MAX.
    for (const SpendCase c : {SpendCase{100, 100, true, 0}, SpendCase{99, 100, false, 99}, SpendCase{0, 0, true, 0},
                              SpendCase{7, 0, true, 7}, SpendCase{-1, 0, false, -1}, SpendCase{5, -3, true, 8},
                              SpendCase{0, INT_MIN, true, INT_MAX}}) {
        engine::Prefs::SetInt(RaceCoinsSystem::RACE_COINS_PATH, c.balance);
        RaceCoinsSystem::GetCoins();
        EXPECT_EQ(RaceCoinsSystem::TryUseCoins(c.price), c.spent) << c.balance << " - " << c.price;
        EXPECT_EQ(Stored(), c.left) << c.balance << " - " << c.price;
        if (c.spent) {
            EXPECT_EQ(text->text, std::to_string(c.left));
        }
    }
}

TEST_F(Coins, AddingGoesBelowZeroAndSaturatesAtTheEndsOfTheRange) {
    MakePanel();
    RaceCoinsSystem::AddCoins(-30);
    EXPECT_EQ(text->text, "-30");
    RaceCoinsSystem::AddCoins(INT_MIN);
    EXPECT_EQ(Stored(), INT_MIN);
    // The first sum is INT_MIN + INT_MAX = -1 and the second INT_MAX - 1, so it takes the third to
    // pass the end.
    RaceCoinsSystem::AddCoins(INT_MAX);
    RaceCoinsSystem::AddCoins(INT_MAX);
    RaceCoinsSystem::AddCoins(INT_MAX);
    EXPECT_EQ(Stored(), INT_MAX);
    EXPECT_EQ(text->text, std::to_string(INT_MAX));
}

TEST_F(Coins, AChangeBeforeAnyReadStartsFromTheStoredBalance) {
    engine::Prefs::SetInt(RaceCoinsSystem::RACE_COINS_PATH, 500);
    // The change has to load 500 first; counting from an empty cache would store 25.
    RaceCoinsSystem::AddCoins(25);
    EXPECT_EQ(Stored(), 525);
    EXPECT_EQ(RaceCoinsSystem::_lastLoadedCoins(), 525);
    EXPECT_TRUE(RaceCoinsSystem::TryUseCoins(525));
    EXPECT_EQ(Stored(), 0);
}

TEST_F(Coins, ChangesRefreshThePanelEnabledLast) {
    auto* first = MakePanel();
    engine::Text* firstText = text;
    MakePanel();
    RaceCoinsSystem::AddCoins(10);
    EXPECT_EQ(text->text, "10");
    EXPECT_EQ(firstText->text, "0");
    EXPECT_NE(RaceCoinsPanel::instance(), first);
    // Removing the second panel does not hand its place back to the first, which is still in the
    // scene.
    engine::SceneObject::Destroy(&text->gameObject());
    Step();
    EXPECT_EQ(RaceCoinsPanel::instance(), nullptr);
    RaceCoinsSystem::AddCoins(5);
    EXPECT_EQ(RaceCoinsSystem::_lastLoadedCoins(), 15);
}

}  // namespace

/*
 * Checks that quality levels are clamped to the list of names and that expensive changes stay
 * pending until a call applies them.
 */
#include "engine/QualitySettings.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using ::testing::ElementsAre;
using engine::QualitySettings;

using QualitySettingsTest = zuv::test::EngineFixture;

TEST_F(QualitySettingsTest, LevelsStayWithinTheListAndExpensiveChangesWaitForOneThatAppliesThem) {
    EXPECT_THAT(QualitySettings::names(), ElementsAre("Very Low", "Low", "Medium", "High", "Very High", "Ultra"));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);

    // Six names make 5 the last index, so 9 becomes 5; with the two names below, 4 becomes 1.
    QualitySettings::SetQualityLevel(9, false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    EXPECT_TRUE(QualitySettings::expensiveChangesPending());
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_FALSE(QualitySettings::expensiveChangesPending());

    QualitySettings::Configure({"Fast", "Fancy"}, 4);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

}  // namespace

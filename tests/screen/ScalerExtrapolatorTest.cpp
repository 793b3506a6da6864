#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "screen/ScalerExtrapolator.hpp"

namespace {

using CameraScaler::AspectRatioItemsStats;
using CameraScaler::ScalerExtrapolator;

struct FloatCase {
    float a, b, aspectA, aspectB, current, expected;
};

TEST(ScalerExtrapolator, FloatsBlendBetweenTheAspectsAndTakeTheNearerOutside) {
    const FloatCase cases[] = {
        {100, 200, 1.5f, 2.0f, 1.6f, 120},     // a fifth of the way
        {200, 100, 1.5f, 2.0f, 1.6f, 180},     // falling values
        {100, 200, 2.0f, 1.5f, 1.6f, 180},     // the records in the other order
        {100, 200, 1.5f, 2.0f, 1.4f, 100},     // below both: the nearer record
        {100, 200, 1.5f, 2.0f, 2.3f, 200},     // above both
        {100, 200, 1.5f, 2.0f, 1.5f, 100},     // an end is included
        {100, 200, 1.75f, 1.75f, 1.75f, 100},  // one aspect twice: the first record, not NaN
        {100, 200, 1.75f, 1.75f, 1.8f, 100},
    };
    for (const FloatCase& c : cases) {
        const float got = ScalerExtrapolator::ExtrapolateFloat(c.a, c.b, c.aspectA, c.aspectB, c.current);
        EXPECT_FALSE(std::isnan(got));
        EXPECT_NEAR(got, c.expected, 1e-3f)
            << c.a << "→" << c.b << " for " << c.aspectA << ".." << c.aspectB << " at " << c.current;
    }
    EXPECT_EQ(ScalerExtrapolator::CalculateAspectRatioFactor(1.75f, 1.75f, 1.75f), 0);
    EXPECT_EQ(ScalerExtrapolator::GetNearestValue(1.5f, 2.0f, 1.75f), 1.5f) << "a tie goes to the first";
}

TEST(ScalerExtrapolator, ItemRecordsBlendOnlyBetweenTheirAspects) {
    AspectRatioItemsStats narrow, wide;
    narrow.aspect = 1.5f, wide.aspect = 2.0f;
    narrow.localpoint = {0, 1, 0}, wide.localpoint = {10, 1, 0};
    const AspectRatioItemsStats between = ScalerExtrapolator::ExtrapolateAspectRatioItemsStats(narrow, wide, 1.7f);
    EXPECT_NEAR(between.localpoint.x, 4, 1e-4f);
    EXPECT_EQ(between.aspect, 1.7f);
    EXPECT_NEAR(ScalerExtrapolator::ExtrapolateAspectRatioItemsStats(wide, narrow, 1.7f).localpoint.x, 4, 1e-4f)
        << "the same blend from the other end";
    narrow.localpoint.x = 10, wide.localpoint.x = 0;
    EXPECT_NEAR(ScalerExtrapolator::ExtrapolateAspectRatioItemsStats(narrow, wide, 1.7f).localpoint.x, 6, 1e-4f);

    const AspectRatioItemsStats outside = ScalerExtrapolator::ExtrapolateAspectRatioItemsStats(wide, narrow, 2.2f);
    EXPECT_EQ(outside.aspect, 2.0f);
    EXPECT_EQ(outside.localpoint.x, 0) << "the first record unchanged";
}

TEST(ScalerExtrapolator, RotationsBlendTheShortWayAndStayUnitLength) {
    const glm::quat straight(1, 0, 0, 0);
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const glm::quat half = ScalerExtrapolator::ExtrapolateQuaternion(straight, turned, 0.5f);
    EXPECT_NEAR(glm::length(half), 1, 1e-5f);
    EXPECT_NEAR(glm::degrees(glm::angle(half)), 45, 0.01f);

    // −turned is the same rotation: the blend must not swing through the long way round.
    const glm::quat viaNegated = ScalerExtrapolator::ExtrapolateQuaternion(straight, -turned, 0.5f);
    EXPECT_NEAR(std::abs(glm::dot(viaNegated, half)), 1, 1e-5f);

    // Opposite signs of one rotation blend to that rotation, not to a zero quaternion.
    const glm::quat same = ScalerExtrapolator::ExtrapolateQuaternion(turned, -turned, 0.5f);
    EXPECT_NEAR(std::abs(glm::dot(same, turned)), 1, 1e-5f);
}

}  // namespace

/*
 * Blends values recorded for two aspect ratios into values for a third. A range check comes first,
 * then a factor from the aspects, then a linear blend for each value. Outside the range nothing is
 * projected further: the scalar version returns the value of the nearer aspect, and the record
 * version returns its first argument, so callers pass the nearest record first.
 */
#include "screen/ScalerExtrapolator.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "screen/UIParameterValue.hpp"

namespace CameraScaler {

bool ScalerExtrapolator::IsCanBeExtrapolate(float aspectA, float aspectB, float currenAspect) {
    // The two aspects may come in either order.
    if (aspectA < aspectB) return aspectA <= currenAspect && currenAspect <= aspectB;
    return aspectB <= currenAspect && currenAspect <= aspectA;
}

float ScalerExtrapolator::GetNearestValue(float a, float b, float target) {
    return std::abs(a - target) > std::abs(b - target) ? b : a;
}

float ScalerExtrapolator::CalculateAspectRatioFactor(float aspectA, float aspectB, float currenAspect) {
    // Two records of one aspect: the first one, rather than a division by zero.
    if (aspectA == aspectB) return 0;
    // For aspects 1.5 and 2.0 at 1.75 this is 0.25 / 0.5 = 0.5. The absolute value hides which
    // side the aspect is on, so the range check has to come before it.
    return std::abs((aspectA - currenAspect) / (aspectA - aspectB));
}

float ScalerExtrapolator::ExtrapolateFloat(float a, float b, float aspectA, float aspectB, float currenAspect) {
    if (!IsCanBeExtrapolate(aspectA, aspectB, currenAspect))
        return GetNearestValue(aspectA, aspectB, currenAspect) == aspectA ? a : b;
    // Distance from `a`, then stepped towards `b`. With factor 0.25, 10 to 20 gives 12.5 and 20 to
    // 10 gives 17.5.
    const float d = std::abs(a - b) * CalculateAspectRatioFactor(aspectA, aspectB, currenAspect);
    return a > b ? a - d : a + d;
}

float ScalerExtrapolator::ExtrapolateFloat(const UIParameterValue& a, const UIParameterValue& b, float currenAspect) {
    return ExtrapolateFloat(a.value, b.value, a.GetAspect(), b.GetAspect(), currenAspect);
}

glm::vec3 ScalerExtrapolator::ExtrapolateVector3(glm::vec3 a, glm::vec3 b, float aspecrFactor) {
    // The factor is not clamped; one above 1 would overshoot `b`.
    return a + (b - a) * aspecrFactor;
}

glm::quat ScalerExtrapolator::ExtrapolateQuaternion(glm::quat a, glm::quat b, float aspecrFactor) {
    // q and −q are one rotation: blend towards the nearer of the two.
    if (glm::dot(a, b) < 0) b = -b;
    // The constructor takes w first, then x, y, z.
    const glm::quat blended(a.w + (b.w - a.w) * aspecrFactor, a.x + (b.x - a.x) * aspecrFactor,
                            a.y + (b.y - a.y) * aspecrFactor, a.z + (b.z - a.z) * aspecrFactor);
    // Blending shortens the quaternion, so it is scaled back to unit length to stay a pure
    // rotation; a zero length cannot be divided by and falls back to `a`.
    const float length = glm::length(blended);
    return length > 0 ? blended / length : a;
}

AspectRatioItemsStats ScalerExtrapolator::ExtrapolateAspectRatioItemsStats(const AspectRatioItemsStats& a,
                                                                           const AspectRatioItemsStats& b, float c) {
    if (!IsCanBeExtrapolate(a.aspect, b.aspect, c)) return a;
    const float f = CalculateAspectRatioFactor(a.aspect, b.aspect, c);
    AspectRatioItemsStats r;
    // The blend carries the requested aspect, not that of either source.
    r.aspect = c;
    r.localpoint = ExtrapolateVector3(a.localpoint, b.localpoint, f);
    r.localscale = ExtrapolateVector3(a.localscale, b.localscale, f);
    r.localrotation = ExtrapolateQuaternion(a.localrotation, b.localrotation, f);
    r.point = ExtrapolateVector3(a.point, b.point, f);
    r.scale = ExtrapolateVector3(a.scale, b.scale, f);
    r.rotation = ExtrapolateQuaternion(a.rotation, b.rotation, f);
    return r;
}

}  // namespace CameraScaler

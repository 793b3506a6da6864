#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "screen/AspectRatioItemsStats.hpp"

namespace CameraScaler {

struct UIParameterValue;

/// The arithmetic that blends two records made for two aspect ratios.
class ScalerExtrapolator {
public:
    /// `currenAspect` lies between the two aspects, both ends included.
    static bool IsCanBeExtrapolate(float aspectA, float aspectB, float currenAspect);
    /// `b` when it is strictly nearer to `target`, else `a`.
    static float GetNearestValue(float a, float b, float target);
    /// 0 at `aspectA` to 1 at `aspectB`; 0 when the two aspects are equal.
    static float CalculateAspectRatioFactor(float aspectA, float aspectB, float currenAspect);
    /// Between the aspects: a + (b − a) · factor; outside: the value of the nearer aspect.
    static float ExtrapolateFloat(float a, float b, float aspectA, float aspectB, float currenAspect);
    /// The same for two recorded UI values, each with its own aspect.
    static float ExtrapolateFloat(const UIParameterValue& a, const UIParameterValue& b, float currenAspect);
    static glm::vec3 ExtrapolateVector3(glm::vec3 a, glm::vec3 b, float aspecrFactor);
    /// Component-wise blend the short way round, normalised.
    static glm::quat ExtrapolateQuaternion(glm::quat a, glm::quat b, float aspecrFactor);
    /// A record for `c` between `a` and `b`; `a` itself when `c` is not between their aspects.
    static AspectRatioItemsStats ExtrapolateAspectRatioItemsStats(const AspectRatioItemsStats& a,
                                                                  const AspectRatioItemsStats& b, float c);
};

}  // namespace CameraScaler

#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/RecordCodec.hpp"

namespace ZUV {

/// Widens an orthographic camera, once on creation, for a screen whose aspect differs from the
/// design aspect, by the share of the difference its aspect entry gives; then removes itself.
class SmartAspectRatio : public engine::Component {
public:
    /// A screen aspect x:y and the share (0 none, 1 half-way, 2 all) of the difference made up.
    struct Aspect {
        int x = 16, y = 9;
        float type = 0;
    };

    int defaultAspectX = 16;
    int defaultAspectY = 9;
    /// In priority order: the first entry the screen's aspect reaches is taken.
    std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

    void Awake() override;

    /// The orthographic size that makes up `fraction` of the difference between a camera of
    /// `aspect` and the design aspect `defaultAspect`.
    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);
};

}  // namespace ZUV

/// Read and written as its registered fields.
template <>
struct engine::FieldCodec<ZUV::SmartAspectRatio::Aspect> : engine::RecordCodec<ZUV::SmartAspectRatio::Aspect> {};

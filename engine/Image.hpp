#pragma once

#include <memory>

#include "engine/EnumTable.hpp"
#include "engine/Graphic.hpp"
#include "engine/Sprite.hpp"

namespace engine {

/// How an image draws its sprite.
ENGINE_ENUM(ImageType, int, Simple, Sliced, Tiled, Filled)
/// Which way a filled image grows as its fill amount rises.
ENGINE_ENUM(FillMethod, int, Horizontal, Vertical, Radial90, Radial180, Radial360)

/// A sprite drawn in its object's UI rectangle; a filled image shows the part `fillAmount`
/// of it (progress bars, fill fades).
class Image final : public Graphic {
public:
    using Type = ImageType;
    using FillMethod = engine::FillMethod;

    /// The picture; none draws a plain rectangle of `color`.
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Where the fill starts (0: left, bottom or the first quadrant, by method).
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    /// The shown part of a filled image, 0 (nothing) to 1 (all).
    float fillAmount() const { return fillAmount_; }
    /// Stores `amount` clamped to [0, 1] (not a number reads as 0).
    void set_fillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace engine

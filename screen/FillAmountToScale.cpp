/*
 * Copies an image's fill to one transform's x scale and the inverse to an optional pivot.
 */
#include "screen/FillAmountToScale.hpp"

#include "engine/Image.hpp"
#include "engine/Transform.hpp"

namespace CameraScaler {

void FillAmountToScale::Update() {
    if (!_imageWithFillAmount || !_transformToScale) return;
    const float f = _imageWithFillAmount->fillAmount();
    _transformToScale->set_localScale({f, 1, 1});
    // At fill 0.25 the pivot gets 4, and 0.25 * 4 = 1; an empty fill gives 0 rather than a
    // division by zero.
    if (_fxPivot) _fxPivot->set_localScale({f == 0 ? 0 : 1 / f, 1, 1});
}

}  // namespace CameraScaler

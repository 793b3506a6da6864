/*
 * Records chosen layout values of a UI rectangle together with the aspect ratio they belong to.
 */
#include "screen/AspectRatioUIStats.hpp"

namespace CameraScaler {

AspectRatioUIStats::AspectRatioUIStats(const engine::UiRect* rtr, const std::vector<SavedUIParameter>& uiparams,
                                       float aspect)
    : aspectRatio(aspect) {
    SetStats(rtr, uiparams);
}

void AspectRatioUIStats::SetStats(const engine::UiRect* rtr, const std::vector<SavedUIParameter>& uiparams) {
    // Checked before the clear, so a call without a rectangle or parameters keeps the values
    // recorded earlier.
    if (!rtr || uiparams.empty()) return;
    parametersToSave.clear();
    for (SavedUIParameter p : uiparams) parametersToSave.emplace_back(*rtr, p, aspectRatio);
}

void AspectRatioUIStats::Init() {
    // An aspect of 0 counts as unset; other values keep their own.
    for (UIParameterValue& v : parametersToSave)
        if (v.aspect == 0) v.SetAsprct(aspectRatio);
}

}  // namespace CameraScaler

/*
 * Makes the screen-adaptation types known to the engine's type registry by tying text names to
 * pointers to their members. RegisterScreenTypes, the one function visible outside, runs three
 * file-local steps: plain records, then the scalers, then the safe-area, aspect and alignment
 * types. The order goes from the inner type to the outer, so a record is registered ahead of the
 * component that stores a list of it. No state is kept here; the results live in the registry. A
 * name is a plain string, so renaming a member leaves its registered name as it was, and the
 * compiler does not compare the two.
 */
#include "screen/ScreenTypes.hpp"

#include "engine/Camera.hpp"
#include "engine/Image.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/UiRect.hpp"
#include "screen/Alignment.hpp"
#include "screen/AutoAspectRatio.hpp"
#include "screen/AutoScalerCollector.hpp"
#include "screen/CameraAutoScaler.hpp"
#include "screen/FillAmountToScale.hpp"
#include "screen/ItemAutoScaler.hpp"
#include "screen/SafeAreaAlignment.hpp"
#include "screen/SafeAreaContainer.hpp"
#include "screen/SmartAspectRatio.hpp"
#include "screen/UIAutoScaler.hpp"

namespace ZUV {
namespace {

using engine::TypeRegistry;

// Records are plain values held inside components, so they are registered with fields and no
// methods. UIParameterValue has to stay ahead of AspectRatioUIStats to keep the inner-before-outer
// order.
void RegisterScalerRecords() {
    using namespace CameraScaler;
    TypeRegistry::RegisterRecord<CameraAspectRatioStats>("CameraAspectRatioStats")
        .Field("aspectRatio", &CameraAspectRatioStats::aspectRatio)
        .Field("mainCamera_scale", &CameraAspectRatioStats::mainCamera_scale)
        .Field("mainCamera_pos", &CameraAspectRatioStats::mainCamera_pos)
        .Field("mainCameraRotation", &CameraAspectRatioStats::mainCameraRotation);
    TypeRegistry::RegisterRecord<AspectRatioItemsStats>("AspectRatioItemsStats")
        .Field("aspect", &AspectRatioItemsStats::aspect)
        .Field("point", &AspectRatioItemsStats::point)
        .Field("rotation", &AspectRatioItemsStats::rotation)
        .Field("scale", &AspectRatioItemsStats::scale)
        .Field("localpoint", &AspectRatioItemsStats::localpoint)
        .Field("localrotation", &AspectRatioItemsStats::localrotation)
        .Field("localscale", &AspectRatioItemsStats::localscale);
    // The codec of this struct reads and writes it through its registered fields, so a new member
    // that is not listed here would be lost when a layout is saved and loaded.
    TypeRegistry::RegisterRecord<UIParameterValue>("UIParameterValue")
        .Field("parameter", &UIParameterValue::parameter)
        .Field("value", &UIParameterValue::value)
        .Field("aspect", &UIParameterValue::aspect);
    // One record is the whole layout for one screen shape: aspectRatio is the key UIAutoScaler
    // compares with the current screen, and parametersToSave holds the UIParameterValue entries it
    // applies.
    TypeRegistry::RegisterRecord<AspectRatioUIStats>("AspectRatioUIStats")
        .Field("aspectRatio", &AspectRatioUIStats::aspectRatio)
        .Field("parametersToSave", &AspectRatioUIStats::parametersToSave);
}

void RegisterScalers() {
    using namespace CameraScaler;
    // The leading underscores belong to the registered names: this field is found as "_camera",
    // not "camera". The same holds for the other underscored names in this function.
    TypeRegistry::RegisterComponent<CameraAutoScaler>("CameraAutoScaler")
        .Field("_camera", &CameraAutoScaler::_camera)
        .Field("isMoviePoint", &CameraAutoScaler::isMoviePoint)
        .Field("moviePointName", &CameraAutoScaler::moviePointName)
        .Field("isPlayOnStart", &CameraAutoScaler::isPlayOnStart)
        .Field("_isPerspectiveCamera", &CameraAutoScaler::_isPerspectiveCamera)
        .Field("current_Cars", &CameraAutoScaler::current_Cars)
        .Field("cameraAspectRatioStats", &CameraAutoScaler::cameraAspectRatioStats)
        .Method("UpdateAutoScaler", &CameraAutoScaler::UpdateAutoScaler)
        .Method("AutoScaleToCurrentRatio", &CameraAutoScaler::AutoScaleToCurrentRatio)
        .Method("AddRatioStats", &CameraAutoScaler::AddRatioStats);
    TypeRegistry::RegisterComponent<ItemAutoScaler>("ItemAutoScaler")
        .Field("isMoviePoint", &ItemAutoScaler::isMoviePoint)
        .Field("isPlayOnStart", &ItemAutoScaler::isPlayOnStart)
        .Field("useLocalStats", &ItemAutoScaler::useLocalStats)
        .Field("itemStats", &ItemAutoScaler::itemStats)
        .Field("_useExtrapolate", &ItemAutoScaler::_useExtrapolate)
        .Field("currentItemStats", &ItemAutoScaler::currentItemStats)
        .Method("AutoScaleToCurrentRatio", &ItemAutoScaler::AutoScaleToCurrentRatio)
        .Method("AddRatioStats", &ItemAutoScaler::AddRatioStats);
    // The component's settings and saved layouts are registered, while its working state is not:
    // the two records used last and the screen watch are filled again at run time. AddRatioStats
    // and AutoScaleToCurrentRatio are the two halves of the workflow, the first recording the
    // present layout and the second applying a recorded one.
    TypeRegistry::RegisterComponent<UIAutoScaler>("UIAutoScaler")
        .Field("_rectTransform", &UIAutoScaler::_rectTransform)
        .Field("_ParametersToSave", &UIAutoScaler::_ParametersToSave)
        .Field("_AspectRatioStats", &UIAutoScaler::_AspectRatioStats)
        .Field("_isPlayOnStart", &UIAutoScaler::_isPlayOnStart)
        .Field("_useExtrapolate", &UIAutoScaler::_useExtrapolate)
        .Method("AutoScaleToCurrentRatio", &UIAutoScaler::AutoScaleToCurrentRatio)
        .Method("AddRatioStats", &UIAutoScaler::AddRatioStats);
    TypeRegistry::RegisterComponent<AutoScalerCollector>("AutoScalerCollector")
        .Field("items", &AutoScalerCollector::items)
        .Method("SubscribeOnSaveAutoScaled", &AutoScalerCollector::SubscribeOnSaveAutoScaled)
        .Method("AutoScaleToCurrentRatio", &AutoScalerCollector::AutoScaleToCurrentRatio)
        .Method("LoadAllItems", &AutoScalerCollector::LoadAllItems);
    // This type registers fields and no methods, so nothing on it can be called by name through
    // this entry.
    TypeRegistry::RegisterComponent<FillAmountToScale>("FillAmountToScale")
        .Field("_imageWithFillAmount", &FillAmountToScale::_imageWithFillAmount)
        .Field("_transformToScale", &FillAmountToScale::_transformToScale)
        .Field("_fxPivot", &FillAmountToScale::_fxPivot);
}

void RegisterSafeArea() {
    // The nested struct is registered under its short name, without the enclosing class. It
    // precedes SmartAspectRatio because that component stores a vector of it.
    TypeRegistry::RegisterRecord<SmartAspectRatio::Aspect>("Aspect")
        .Field("x", &SmartAspectRatio::Aspect::x)
        .Field("y", &SmartAspectRatio::Aspect::y)
        .Field("type", &SmartAspectRatio::Aspect::type);
    // The order of the entries in aspects carries meaning, because Awake stops at the first one
    // the screen reaches. With 4:3 moved to the front, a 2:1 screen would stop there, since 2.00
    // is above 1.33, and the wider entries would not be looked at.
    TypeRegistry::RegisterComponent<SmartAspectRatio>("SmartAspectRatio")
        .Field("defaultAspectX", &SmartAspectRatio::defaultAspectX)
        .Field("defaultAspectY", &SmartAspectRatio::defaultAspectY)
        .Field("aspects", &SmartAspectRatio::aspects);
    using Utility::SafeAreaAlignment, Utility::SafeAreaContainer;
    TypeRegistry::RegisterComponent<SafeAreaContainer>("SafeAreaContainer")
        .Field("ignoreX", &SafeAreaContainer::ignoreX)
        .Field("ignoreY", &SafeAreaContainer::ignoreY);
    // The registered name leaves out the Utility namespace. The field names largely match those of
    // Alignment below, but they point at members of a separate class, so a change to one list does
    // not carry over to the other.
    TypeRegistry::RegisterComponent<SafeAreaAlignment>("SafeAreaAlignment")
        .Field("awakeApply", &SafeAreaAlignment::awakeApply)
        .Field("relativeSafeArea", &SafeAreaAlignment::relativeSafeArea)
        .Field("vAlign", &SafeAreaAlignment::vAlign)
        .Field("hAlign", &SafeAreaAlignment::hAlign)
        .Field("xOffset", &SafeAreaAlignment::xOffset)
        .Field("yOffset", &SafeAreaAlignment::yOffset)
        .Method("SetAlignment", &SafeAreaAlignment::SetAlignment);
    TypeRegistry::RegisterComponent<Alignment>("Alignment")
        .Field("awakeApply", &Alignment::awakeApply)
        .Field("relative", &Alignment::relative)
        .Field("vAlign", &Alignment::vAlign)
        .Field("hAlign", &Alignment::hAlign)
        .Field("xOffset", &Alignment::xOffset)
        .Field("yOffset", &Alignment::yOffset)
        .Method("SetAlignment", &Alignment::SetAlignment)
        .Method("GetRelativePosition", &Alignment::GetRelativePosition);
    using Game::Scripts::Tessam::AutoAspectRatio;
    TypeRegistry::RegisterComponent<AutoAspectRatio>("AutoAspectRatio")
        .Field("defaultScreenWidth", &AutoAspectRatio::defaultScreenWidth)
        .Field("defaultBorders", &AutoAspectRatio::defaultBorders)
        .Field("transformsToResize", &AutoAspectRatio::transformsToResize)
        .Field("transformsToResizeXY", &AutoAspectRatio::transformsToResizeXY)
        .Field("minXYSize", &AutoAspectRatio::minXYSize)
        .Field("maxXYSize", &AutoAspectRatio::maxXYSize);
}

}  // namespace

// Adding a type means adding it to one of these three steps, with a record placed before whatever
// contains it. A type left out here is not registered by this function, even if its header is
// included above.
void RegisterScreenTypes() {
    RegisterScalerRecords();
    RegisterScalers();
    RegisterSafeArea();
}

}  // namespace ZUV

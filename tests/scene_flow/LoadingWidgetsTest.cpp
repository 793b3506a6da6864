/*
 * Checks the three widgets that display load progress: an image's fill amount, a percentage text
 * and a bar stretched by its right anchor. The tests report progress straight to the loader,
 * without any scene change, and then read what the widgets show. The widgets follow reports only
 * while they are enabled, and the fade screen's own loading UI is held to the same rule.
 */
#include <string>

#include "engine/Image.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/UiRect.hpp"
#include "scene_flow/LoadingIndicator.hpp"
#include "scene_flow/LoadingPercent.hpp"
#include "scene_flow/LoadingProgressRect.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/support/GameFixture.hpp"
#include "ui_services/ServiceFade.hpp"

namespace {

using ZUV::SceneManagement::LoadingIndicator;
using ZUV::SceneManagement::LoadingPercent;
using ZUV::SceneManagement::LoadingProgressRect;
using ZUV::SceneManagement::SceneLoaderBase;

class LoadingWidgetsTest : public zuv::test::GameFixture {
protected:
    // Base set-up and boot come first because the widgets are objects of the running engine. Each
    // graphic is added before the widget that draws into it.
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        widgets = engine::SceneObject::CreateUI("Widgets");
        indicator = engine::SceneObject::CreateUI("Indicator", widgets->rect());
        image = indicator->AddComponent<engine::Image>();
        indicator->AddComponent<LoadingIndicator>();
        percent = engine::SceneObject::CreateUI("Percent", widgets->rect());
        text = percent->AddComponent<engine::Text>();
        percent->AddComponent<LoadingPercent>();
        bar = engine::SceneObject::CreateUI("Bar", widgets->rect());
        // Starts the bar at full width, so the zero expected by the first test must come from the
        // widget itself.
        bar->rect()->anchorMax = {1, 1};
        bar->AddComponent<LoadingProgressRect>();
    }

    // Compares the three widgets with one state. The bar may move only its horizontal anchor, so
    // the vertical one has to stay at 1.
    void ExpectShown(float fill, const std::string& percentText, float barEnd) {
        EXPECT_FLOAT_EQ(image->fillAmount(), fill);
        EXPECT_EQ(text->text, percentText);
        EXPECT_FLOAT_EQ(bar->rect()->anchorMax.x, barEnd);
        EXPECT_FLOAT_EQ(bar->rect()->anchorMax.y, 1.0f);
    }

    engine::SceneObject *widgets = nullptr, *indicator = nullptr, *percent = nullptr, *bar = nullptr;
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(LoadingWidgetsTest, ShowProgressOnlyWhileEnabledAndStartEmpty) {
    // Before any report the text is empty and not "0.0%".
    ExpectShown(0, "", 0);
    SceneLoaderBase::ChangeLoadProgress(0.456f);
    ExpectShown(0.456f, "45.6%", 0.456f);

    // Switching off the shared parent disables the three widgets together, so the report of 0.9
    // passes them by.
    widgets->SetActive(false);
    SceneLoaderBase::ChangeLoadProgress(0.9f);
    ExpectShown(0.456f, "45.6%", 0.456f);

    widgets->SetActive(true);
    // Enabling starts from empty again: neither the old 0.456 nor the missed 0.9 is shown.
    ExpectShown(0, "", 0);
    SceneLoaderBase::ChangeLoadProgress(1);
    ExpectShown(1, "100.0%", 1);
}

// Rounds to one decimal, so 0.0549 gives 5.49 and shows 5.5%, and 0.9999 already shows 100.0%
// before loading is complete.
TEST_F(LoadingWidgetsTest, PercentHasOneDecimal) {
    const std::pair<float, const char*> cases[] = {
        {0, "0.0%"}, {0.01f, "1.0%"}, {0.0549f, "5.5%"}, {0.5f, "50.0%"}, {0.9999f, "100.0%"}, {1, "100.0%"},
    };
    for (const auto& [progress, shown] : cases) {
        SceneLoaderBase::ChangeLoadProgress(progress);
        EXPECT_EQ(text->text, shown) << progress;
    }
}

TEST_F(LoadingWidgetsTest, WidgetsWithoutTheirGraphicsIgnoreProgress) {
    // This object has no image or text for the widgets to draw into. The complete widgets are
    // checked as well, since an exception in one progress handler would end the report for those
    // after it.
    auto* bare = engine::SceneObject::Create("Bare");
    bare->AddComponent<LoadingIndicator>();
    bare->AddComponent<LoadingPercent>();
    bare->AddComponent<LoadingProgressRect>();
    SceneLoaderBase::ChangeLoadProgress(0.5f);
    EXPECT_EQ(CountLog("Exception"), 0);
    ExpectShown(0.5f, "50.0%", 0.5f);
}

// The fade screen's loading UI carries an indicator and a percentage.
TEST_F(LoadingWidgetsTest, FadeScreenLoadingUIShowsProgressWhileShown) {
    // Starting a fade brings up the fade screen whose instance is read below.
    ZUV::ServiceFade::FadeScreenFillAmount(1, 0, {}, true);
    ZUV::ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.25f);
    const engine::SceneObject& screen = ZUV::ServiceFade::Instance()->gameObject();
    const auto* loadingBar = screen.GetComponentInChildren<LoadingIndicator>();
    const auto* loadingPercent = screen.GetComponentInChildren<LoadingPercent>();
    ASSERT_NE(loadingBar, nullptr);
    ASSERT_NE(loadingPercent, nullptr);
    EXPECT_FLOAT_EQ(loadingBar->indicator->fillAmount(), 0.25f);
    EXPECT_EQ(loadingPercent->percent_field->text, "25.0%");

    ZUV::ServiceFade::HideLoadingUI();
    // Once the loading UI is hidden its indicator no longer follows, so it keeps the 0.25 from
    // before.
    SceneLoaderBase::ChangeLoadProgress(0.75f);
    EXPECT_FLOAT_EQ(loadingBar->indicator->fillAmount(), 0.25f);
}

}  // namespace

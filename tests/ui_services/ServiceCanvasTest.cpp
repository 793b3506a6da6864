/*
 * Checks the shared canvas that service UI is placed on: it hangs under the service container and
 * stays the same object across calls and a scene change. Once it is marked for destruction, the
 * next request builds a new one with the same sorting order.
 */
#include "engine/Canvas.hpp"
#include "engine/EventSystem.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/UiRect.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using engine::SceneObject;
using ZUV::ServiceContainer;

class ServiceCanvasTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
    }
};

TEST_F(ServiceCanvasTest, TheServiceCanvasIsAnOverlayAboveEverySceneCanvas) {
    engine::UiRect& canvas = ServiceContainer::canvas();
    EXPECT_EQ(canvas.gameObject().name(), "ServiceCanvas");
    EXPECT_EQ(canvas.parent(), &ServiceContainer::gameObject().transform());
    const auto* component = canvas.gameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->renderMode, engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(component->sortingOrder, 32766);
    EXPECT_TRUE(component->isRootCanvas());
    EXPECT_NE(engine::EventSystem::current(), nullptr) << "input reaches the service UI";
    EXPECT_EQ(&ServiceContainer::canvas(), &canvas);

    engine::SceneManager::LoadScene("First");
    Step();
    EXPECT_EQ(&ServiceContainer::canvas(), &canvas) << "survives scene changes";
}

TEST_F(ServiceCanvasTest, ADestroyedCanvasIsMadeAgainOnTheNextNeed) {
    engine::Ref<engine::UiRect> first = &ServiceContainer::canvas();
    SceneObject::Destroy(&first->gameObject());
    // Destroy takes effect at the end of the frame, so the old canvas still exists here and must
    // already be passed over.
    engine::UiRect& second = ServiceContainer::canvas();
    EXPECT_NE(&second, first.get()) << "one going at the end of the frame does not count";
    Step();
    EXPECT_FALSE(first);
    // The old canvas's end must not take the new one with it or make the service forget it.
    EXPECT_EQ(&ServiceContainer::canvas(), &second);
    EXPECT_EQ(second.gameObject().GetComponent<engine::Canvas>()->sortingOrder, 32766);
}

}  // namespace

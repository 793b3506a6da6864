#include <string>

#include "engine/Image.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/OrderedSceneObject.hpp"
#include "ui_services/OrderedViewsManager.hpp"

namespace {

using engine::SceneObject;
using ZUV::OrderedSceneObject;
using ZUV::OrderedViewsManager;

class OrderedSceneObjectTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        engine::SceneManager::LoadScene("OrderedViews");
        Step();
        menu = SceneObject::Find("Menu");
        dialog = FindInactive("Dialog");
        marks = SceneObject::Find("Marks")->GetComponent<engine::Image>();
    }
    static SceneObject* FindInactive(const std::string& name) {
        for (SceneObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->name() == name) return root;
        return nullptr;
    }

    SceneObject* menu = nullptr;
    SceneObject* dialog = nullptr;
    // Its fill amount serves as a trace: 1 after OnShown, 0 after OnHide.
    engine::Image* marks = nullptr;
};

TEST_F(OrderedSceneObjectTest, AuthoredViewsRegisterWhileEnabledAndFollowTheManager) {
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(OrderedViewsManager::topNode()->order, 1);
    EXPECT_EQ(marks->fillAmount(), 1);  // OnShown ran

    dialog->SetActive(true);
    EXPECT_EQ(OrderedViewsManager::topNode()->order, 2);
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(marks->fillAmount(), 0);  // OnHide ran
    // Hidden by the manager, the menu stays registered.
    EXPECT_EQ(OrderedViewsManager::lowestNode()->order, 1);

    dialog->SetActive(false);
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(marks->fillAmount(), 1);
    // The flag reads true once the manager has finished hiding and showing the menu.
    EXPECT_TRUE(menu->GetComponent<OrderedSceneObject>()->naturalChange);
}

TEST_F(OrderedSceneObjectTest, DestroyedObjectsUnregisterThemselves) {
    dialog->SetActive(true);
    SceneObject::Destroy(dialog);
    Step();
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(OrderedViewsManager::topNode()->order, 1);

    // Changing the scene destroys the menu too. No warning in the log means it unregistered itself
    // before it was gone.
    engine::SceneManager::LoadScene("First");
    Step();
    EXPECT_EQ(OrderedViewsManager::topNode(), nullptr);
    EXPECT_EQ(CountLog("was removed from memory"), 0);
}

TEST_F(OrderedSceneObjectTest, OrderZeroGoesAboveTheCurrentTop) {
    SceneObject* extra = SceneObject::Create("Extra");
    // A component added in code has order 0, which becomes the top order plus one: 1 + 1 = 2.
    extra->AddComponent<OrderedSceneObject>();
    EXPECT_EQ(OrderedViewsManager::topNode()->order, 2);
    EXPECT_FALSE(menu->activeSelf());
    // Disabling the component alone is enough to unregister; the object need not be switched off.
    extra->GetComponent<OrderedSceneObject>()->set_enabled(false);
    EXPECT_TRUE(menu->activeSelf());
}

}  // namespace

/*
 * Exercises the warning panel through its static entry points and chained setters, and reads the
 * results from the scene: active flags, animator triggers, texts and fill amounts. The static
 * Instance, IsShown and Hide speak of the current panel, while references to single panels show
 * what becomes of the older ones. A click needs a frame to take effect, and a hidden panel first
 * gets its "Hide" trigger and is destroyed about half a second later. The tests therefore step or
 * advance between an action and its check.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Application.hpp"
#include "engine/Button.hpp"
#include "engine/Image.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Sprite.hpp"
#include "engine/SystemInfo.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "engine/Toggle.hpp"
#include "engine/Transform.hpp"
#include "foundation/settings/ConstSettings.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "foundation/utils/EndlessRotation.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/OrderedViewsManager.hpp"
#include "ui_services/ServiceFade.hpp"
#include "ui_services/WarningPanel.hpp"

namespace {

using ::testing::ElementsAre;
using engine::SystemLanguage;
using ZUV::WarningPanel;

class WarningPanelTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        Step();
        // Panel timings are real time: they must not stop with the game.
        engine::Time::set_timeScale(0);
    }

    // The device information is copied, changed in one field and set again as a whole, so the
    // other values stay as the fixture left them.
    static void Device(SystemLanguage language) {
        engine::DeviceInfo device = engine::SystemInfo::Info();
        device.language = language;
        engine::SystemInfo::Configure(device);
    }
    static void Platform(engine::RuntimePlatform platform) {
        engine::ApplicationInfo app = engine::Application::Info();
        app.platform = platform;
        engine::Application::Configure(app);
    }
    // Reads the object's own flag, so a part counts as on even when its panel is inactive.
    static bool On(const engine::Component* part) { return part->gameObject().activeSelf(); }
    static bool On(const WarningPanel& panel) { return panel.gameObject().activeSelf(); }
    // The views are held weakly: an empty stack and an expired view both give null. The raw
    // pointer owns nothing and serves only for comparing.
    static ZUV::IOrderedView* TopView() {
        const auto* node = ZUV::OrderedViewsManager::topNode();
        return node ? node->value.lock().get() : nullptr;
    }
    // The expected fill is a triangle wave with a period of 2 seconds: 0 at t = 0, 0.5 at 0.5, 1
    // at 1, 0.5 again at 1.5 and 0 at 2.
    static float Wave(float t) { return 1 - std::abs(std::fmod(t, 2.0f) - 1); }
    // Answers whether the click was taken, then runs one frame so that the actions it sets off are
    // done when the caller checks.
    bool ClickOn(const engine::Component* part) {
        const bool taken = Click(&part->gameObject());
        Step();
        return taken;
    }
};

TEST_F(WarningPanelTest, PanelsBelowTheFadeGoFirstAndJoinTheOrderedViews) {
    ZUV::ServiceFade::SetAlpha(0);
    // This refers to the live list of children, so the checks of its front and back below see
    // panels added later.
    const auto& canvas = ZUV::ServiceContainer::canvas().gameObject().children();
    WarningPanel& below = WarningPanel::Show(false);
    EXPECT_EQ(canvas.front().get(), &below.gameObject());
    EXPECT_EQ(TopView(), &below);

    WarningPanel& above = WarningPanel::Show(true);
    EXPECT_EQ(canvas.back().get(), &above.gameObject());
    // The second argument keeps this panel out of the ordered views: it goes to the front of the
    // canvas children, yet the top view stays the earlier one.
    WarningPanel& unordered = WarningPanel::Show(false, false);
    EXPECT_EQ(canvas.front().get(), &unordered.gameObject());
    EXPECT_EQ(TopView(), &below);

    // A bare panel starts its show animation with all optional parts switched off; the setters
    // turn on what they fill.
    for (const WarningPanel* panel : {&below, &above, &unordered}) {
        EXPECT_TRUE(panel->animator->IsTriggerSet("Show"));
        EXPECT_FALSE(panel->isEmpty());
        for (const engine::Component* part :
             std::vector<const engine::Component*>{panel->tigle_text.get(), panel->warning_text.get(),
                                                   panel->toggle.get(), panel->image.get(),
                                                   panel->process_indicator.get(), panel->accept_button.get(),
                                                   panel->cancel_button.get()})
            EXPECT_FALSE(On(part)) << part->name();
    }
}

TEST_F(WarningPanelTest, StackedPanelsAboveTheFadeAllStayAndHideAddressesTheNewest) {
    // An engine::Ref turns false once its object is destroyed, which lets the test watch the
    // panel's end without touching freed memory.
    engine::Ref<WarningPanel> first = &WarningPanel::Show("first", true);
    engine::Ref<WarningPanel> second = &WarningPanel::Show("second", true);
    EXPECT_EQ(WarningPanel::Instance(), second.get());
    EXPECT_TRUE(On(*first));
    EXPECT_TRUE(On(*second));

    WarningPanel::Hide();
    EXPECT_TRUE(second->animator->IsTriggerSet("Hide"));
    EXPECT_FALSE(first->animator->IsTriggerSet("Hide"));
    // The first panel is still on screen, but it is not the current one, so nothing counts as
    // shown.
    EXPECT_FALSE(WarningPanel::IsShown());
    // The two advances put the destruction between 0.45 and 0.55 seconds after the hide.
    Advance(0.45);
    EXPECT_TRUE(second);
    Advance(0.1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    EXPECT_EQ(first->warning_text->text, "first");
}

TEST_F(WarningPanelTest, AnOrderedPanelCoveredByANewerOneComesBackAsTheCurrentPanel) {
    engine::Ref<WarningPanel> first = &WarningPanel::Show("first", false);
    // The trigger from the first show is cleared, so finding it set below proves that the panel
    // was shown anew.
    first->animator->ResetTrigger("Show");
    engine::Ref<WarningPanel> second = &WarningPanel::Show("second", false);
    // The ordered views switch off the panel that a newer one covers; panels above the fade stay
    // on together instead.
    EXPECT_FALSE(On(*first));
    EXPECT_TRUE(On(*second));

    WarningPanel::Hide();
    // The wait outlasts the hiding of the second panel; its removal uncovers the first and makes
    // it current.
    Advance(0.55);
    ASSERT_FALSE(second);
    EXPECT_TRUE(On(*first));
    EXPECT_TRUE(first->animator->IsTriggerSet("Show"));
    EXPECT_EQ(WarningPanel::Instance(), first.get());
    EXPECT_EQ(TopView(), first.get());
}

TEST_F(WarningPanelTest, AHidingPanelUncoveredByTheViewsDoesNotBecomeCurrentAgain) {
    WarningPanel& first = WarningPanel::Show(false);
    WarningPanel& second = WarningPanel::Show(false);
    // The first panel is told to hide while it is covered, so it is already on its way out when it
    // is uncovered.
    first.HideMessage();
    // Taking the second panel out of the views uncovers the first without hiding the second, which
    // must therefore remain the current panel.
    ZUV::OrderedViewsManager::RemoveView(&second);
    EXPECT_TRUE(On(first));
    EXPECT_EQ(WarningPanel::Instance(), &second);
}

TEST_F(WarningPanelTest, TextsAndCheckBoxAreShownWhenSet) {
    WarningPanel& panel = WarningPanel::Show(true).SetTitle("Title").SetMessage("Body");
    EXPECT_TRUE(On(panel.tigle_text.get()));
    EXPECT_EQ(panel.tigle_text->text, "Title");
    EXPECT_TRUE(On(panel.warning_text.get()));
    EXPECT_EQ(panel.warning_text->text, "Body");

    std::vector<bool> changes;
    panel.SetToggle("Remember me", [&](bool on) { changes.push_back(on); }, false);
    EXPECT_TRUE(On(panel.toggle.get()));
    EXPECT_EQ(panel.toggle_text->text, "Remember me");
    // Starts as the opposite of the default, so reading false proves that the value was written.
    bool value = true;
    EXPECT_TRUE(panel.TryGetToggleValue(value));
    EXPECT_FALSE(value);
    // Setting the default is not reported as a change; only the click below is.
    EXPECT_TRUE(changes.empty());
    ClickOn(panel.toggle.get());
    EXPECT_THAT(changes, ElementsAre(true));

    // A new label drops the old listener before the default is set.
    panel.SetToggle("Again", {}, false);
    // The first click left the toggle on, so the default switched it off and this click switches
    // it on again. With the old listener still attached, the list would read true, false, true.
    ClickOn(panel.toggle.get());
    EXPECT_THAT(changes, ElementsAre(true));
    // An empty label hides the check box.
    panel.SetToggle("");
    EXPECT_FALSE(On(panel.toggle.get()));
}

TEST_F(WarningPanelTest, ButtonsRunTheirActionsAndCloseWhenAsked) {
    int accepted = 0, cancelledA = 0, cancelledB = 0;
    // The false after the accept action keeps the panel open on that button; the cancel actions
    // use the default, which closes it.
    WarningPanel& panel = WarningPanel::Show(true)
                              .OnAccept([&] { ++accepted; }, false)
                              .OnCancel([&] { ++cancelledA; })
                              .OnCancel([&] { ++cancelledB; });
    EXPECT_TRUE(On(panel.accept_button.get()));
    EXPECT_TRUE(On(panel.cancel_button.get()));
    EXPECT_EQ(panel.cancel_button->onClick.listenerCount(), 3u);  // both actions, then one hide

    // Accept is clicked first because it leaves the panel open, so cancel can still be tried on
    // the same panel.
    ClickOn(panel.accept_button.get());
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(WarningPanel::IsShown());
    ClickOn(panel.cancel_button.get());
    EXPECT_EQ(cancelledA, 1);
    EXPECT_EQ(cancelledB, 1);
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_TRUE(panel.animator->IsTriggerSet("Hide"));
}

TEST_F(WarningPanelTest, ATapOutsideTheBoxRunsItsActionsThenHidesOnce) {
    std::vector<std::string> calls;
    // Each recorded entry holds the action's name and whether the panel was still shown when it
    // ran, so one list checks both the order and the moment of hiding.
    auto record = [&](std::string name) {
        return [&calls, name] { calls.push_back(name + (WarningPanel::IsShown() ? " shown" : " hidden")); };
    };
    WarningPanel& panel = WarningPanel::Show(true).OnFadeClick(record("a"), true).OnFadeClick(record("b"), true);

    // The box takes this click itself, so it does not reach the fade area around it.
    ClickOn(panel.panel->transform().gameObject().GetComponent<engine::Image>());  // on the box
    EXPECT_TRUE(calls.empty());
    // The panel's own object is the area outside the box.
    EXPECT_TRUE(Click(&panel.gameObject()));
    Step();
    // Both actions ask for closing, yet the second still sees the panel shown: the hide comes
    // after all of them.
    EXPECT_THAT(calls, ElementsAre("a shown", "b shown"));
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WarningPanelTest, DelayedHideCountsRealTimeAndHidingIsFinal) {
    WarningPanel& soon = WarningPanel::Show(true);
    soon.HideMessage(0);
    // Even a zero delay is given frames to run; the hide is not expected within the call.
    Step(2);
    EXPECT_TRUE(soon.animator->IsTriggerSet("Hide"));

    WarningPanel& later = WarningPanel::Show(true);
    later.HideMessage(1);
    // With the time scale at zero, 0.95 seconds fall short of the one-second delay and the next
    // 0.1 pass it.
    Advance(0.95);
    EXPECT_FALSE(later.animator->IsTriggerSet("Hide"));
    EXPECT_TRUE(WarningPanel::IsShown());
    Advance(0.1);
    EXPECT_TRUE(later.animator->IsTriggerSet("Hide"));
    EXPECT_FALSE(WarningPanel::IsShown());

    // The cleared trigger would be set again if the second call started another hide.
    later.animator->ResetTrigger("Hide");
    later.HideMessage();
    EXPECT_FALSE(later.animator->IsTriggerSet("Hide"));
}

TEST_F(WarningPanelTest, EndlessIndicatorFollowsTheWaveUntilAProgressReplacesIt) {
    WarningPanel& panel = WarningPanel::Show(true).SetEndlessProgress();
    engine::Image& indicator = *panel.process_indicator;
    EXPECT_TRUE(On(&indicator));
    EXPECT_NE(indicator.GetComponent<ZUV::EndlessRotation>(), nullptr);
    // The fill must match the wave at the present unscaled time in each of the 150 frames, so an
    // error that builds up from frame to frame would be caught.
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        ASSERT_NEAR(indicator.fillAmount(), Wave(engine::Time::unscaledTime()), 1e-4) << frame;
    }

    panel.SetProgress(0.3f);
    // Half a second would move the fill if the wave still ran. The exact comparison works because
    // the progress is stored as given.
    Advance(0.5);
    EXPECT_EQ(indicator.fillAmount(), 0.3f);
    EXPECT_EQ(indicator.GetComponent<ZUV::EndlessRotation>(), nullptr);
    EXPECT_TRUE(On(&indicator));
    panel.HideProgressIndicator();
    EXPECT_FALSE(On(&indicator));
}

TEST_F(WarningPanelTest, EndlessIndicatorMirrorsOncePerEndOfTheWaveAtAnyFrameRate) {
    // Short frames put many samples near each end of the wave, where mirroring by mere closeness
    // to the end would count several times.
    clock().set_step(1.0 / 240);
    engine::Image& indicator = *WarningPanel::Show(true).SetEndlessProgress(false).process_indicator;
    EXPECT_EQ(indicator.GetComponent<ZUV::EndlessRotation>(), nullptr);
    int mirrors = 0;
    float side = indicator.transform().localScale().x;
    // Four seconds hold two periods of the wave, so two tops and two bottoms give four mirrors.
    const float until = engine::Time::unscaledTime() + 4;
    while (engine::Time::unscaledTime() < until) {
        Step();
        const float now = indicator.transform().localScale().x;
        // A mirror shows as a changed sign of the horizontal scale; its size must stay 1, as
        // checked after the loop.
        if (now != side) ++mirrors;
        side = now;
    }
    EXPECT_EQ(mirrors, 4);  // at the tops and bottoms of two periods
    EXPECT_EQ(std::abs(side), 1);
}

TEST_F(WarningPanelTest, EndlessIndicatorRestartsWhenTheViewsShowThePanelAgain) {
    WarningPanel& waiting = WarningPanel::ShowPleaseWait(false, true);
    // This panel covers the waiting one and starts to hide at once; the waiting one stays inactive
    // until the hide is over.
    WarningPanel::Show(false).HideMessage();
    EXPECT_FALSE(On(waiting));
    Advance(0.55);
    ASSERT_TRUE(On(waiting));
    // Measured after the return, so a fill left standing since the panel was covered would not
    // change any more.
    const float before = waiting.process_indicator->fillAmount();
    Advance(0.3);
    EXPECT_NE(waiting.process_indicator->fillAmount(), before);
    // The wave goes on from the present time, not from the value at which it was interrupted.
    EXPECT_NEAR(waiting.process_indicator->fillAmount(), Wave(engine::Time::unscaledTime()), 1e-4);
}

TEST_F(WarningPanelTest, ProgressWithoutAnIndicatorIsReported) {
    WarningPanel& panel = WarningPanel::Show(true);
    // Only the indicator is missing here, the panel itself is not empty. The setter must log once
    // and still return the panel, so that a chain of calls can go on.
    panel.process_indicator = nullptr;
    EXPECT_EQ(&panel.SetProgress(0.5f), &panel);
    EXPECT_EQ(CountLog("Warning Panel progress"), 1);
}

TEST_F(WarningPanelTest, PleaseWaitSpeaksTheCurrentLanguage) {
    struct Case {
        SystemLanguage device;
        std::string text;
    };
    // Japanese has no text of its own here and stands for the fallback to English.
    for (const Case& c : {Case{SystemLanguage::Arabic, "ارجوك انتظر"},
                          Case{SystemLanguage::ChineseSimplified, "请耐心等待"},
                          Case{SystemLanguage::French, "S'il vous plaît, attendez"},
                          Case{SystemLanguage::German, "Warten Sie mal"},
                          Case{SystemLanguage::Italian, "Attendere prego"},
                          Case{SystemLanguage::Polish, "Proszę czekać"},
                          Case{SystemLanguage::Portuguese, "Por favor aguarde"},
                          Case{SystemLanguage::Russian, "Пожалуйста, подождите"},
                          Case{SystemLanguage::Spanish, "Por favor espera"},
                          Case{SystemLanguage::English, "Please wait"},
                          Case{SystemLanguage::Japanese, "Please wait"}}) {
        SCOPED_TRACE(engine::EnumToString(c.device));
        Device(c.device);
        // The language is read when the panel is shown, so each case needs a new panel after the
        // change of device.
        const WarningPanel& panel = WarningPanel::ShowPleaseWait();
        EXPECT_TRUE(On(panel.warning_text.get()));
        EXPECT_EQ(panel.warning_text->text, c.text);
    }
}

TEST_F(WarningPanelTest, PleaseWaitRunsTheIndicatorAndATapOutsideClosesIt) {
    Device(SystemLanguage::German);
    WarningPanel& panel = WarningPanel::ShowPleaseWait();
    EXPECT_EQ(panel.warning_text->text, "Warten Sie mal");
    const float before = panel.process_indicator->fillAmount();
    // Ten frames at time scale zero move the fill only if the indicator runs on unscaled time.
    Step(10);
    EXPECT_NE(panel.process_indicator->fillAmount(), before);
    Click(&panel.gameObject());
    Step();
    EXPECT_FALSE(WarningPanel::IsShown());
    // One frame after the click is well before the destruction, so the reference can still be
    // read.
    EXPECT_TRUE(panel.animator->IsTriggerSet("Hide"));
}

TEST_F(WarningPanelTest, NoConnectionBlinksItsPictureAndAClickOnItAccepts) {
    int accepted = 0;
    WarningPanel& panel = WarningPanel::ShowNoConnection().OnAccept([&] { ++accepted; });
    ASSERT_TRUE(On(panel.image.get()));
    ASSERT_NE(panel.image->sprite, nullptr);
    EXPECT_EQ(panel.image->sprite->texture()->width(), 64);

    // The alpha falls from 1 to 0.25 in one second and rises back in the next. Halfway it is 1 -
    // 0.75 * 0.5 = 0.625; the tolerance covers the length of a frame.
    Advance(0.5);
    EXPECT_NEAR(panel.image->color.a, 0.625f, 0.02f);
    Advance(0.5);
    EXPECT_NEAR(panel.image->color.a, 0.25f, 0.02f);
    Advance(1);
    EXPECT_NEAR(panel.image->color.a, 1, 0.02f);

    // A click on the picture runs the accept action and closes the panel, just as the accept
    // button would.
    ClickOn(panel.image.get());
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WarningPanelTest, TryLaterKeepsAShownPanelElseAsksInTheCurrentLanguage) {
    WarningPanel& shown = WarningPanel::Show("keep", true);
    // While a panel is shown, the call returns it with its own text and makes no new one.
    EXPECT_EQ(&WarningPanel::ShowWarningTryLater(), &shown);
    EXPECT_EQ(shown.warning_text->text, "keep");

    // Hiding ends the shown state at once, so the next call makes a new panel although the old
    // object still exists.
    shown.HideMessage();
    EXPECT_EQ(WarningPanel::ShowWarningTryLater().warning_text->text, "Oh, something broken. Please try again later.");
    WarningPanel::Hide();
    Device(SystemLanguage::Russian);
    EXPECT_EQ(WarningPanel::ShowWarningTryLater().warning_text->text,
              "Ой, что-то сломалось. Пожалуйста, повторите попытку позже.");
}

TEST_F(WarningPanelTest, UpdatePanelOpensTheStorePageOnAndroidAndClosesElsewhere) {
    WarningPanel& desktop = WarningPanel::ShowUpdateApplication();
    EXPECT_EQ(desktop.tigle_text->text, "Update is available!");
    EXPECT_EQ(desktop.warning_text->text, "Please update!");
    // Off Android, accepting just closes the panel and opens no page.
    ClickOn(desktop.accept_button.get());
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_TRUE(engine::Application::openedURLs().empty());

    // Platform and language are changed before the second panel is made, as its texts depend on
    // the language and its accept action on the platform.
    Platform(engine::RuntimePlatform::Android);
    Device(SystemLanguage::Russian);
    WarningPanel& android = WarningPanel::ShowUpdateApplication();
    EXPECT_EQ(android.tigle_text->text, "Вышло важное обновление!");
    EXPECT_EQ(android.warning_text->text, "Пожалуйста, обновите игру!");
    ClickOn(android.accept_button.get());
    EXPECT_THAT(engine::Application::openedURLs(), ElementsAre(ZUV::ConstSettings::GetApplicationMarketURL()));
    // On Android the panel stays open behind the store page.
    EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(WarningPanelTest, WithoutTheTemplatePanelsAreEmptyAndNothingRuns) {
    // Under this root the panel's template is not found, so showing a panel yields an empty one
    // and logs the missing prefab.
    engine::Resources::SetRoot(dataDir());
    int calls = 0;
    const engine::Action count = [&] { ++calls; };
    // Each setter must cope with the missing parts and return the panel, or the chain would break.
    WarningPanel& panel = WarningPanel::ShowPleaseWait(false)
                              .SetTitle("t")
                              .SetToggle("x", [&](bool) { ++calls; })
                              .SetImage(nullptr, true)
                              .OnAccept(count)
                              .OnCancel(count)
                              .OnFadeClick(count, true)
                              .SetProgress(0.5f);
    ASSERT_TRUE(panel.isEmpty());
    engine::SceneObject* container = ZUV::ServiceContainer::container();
    // The empty panel is a component placed on the service container's own object, as there is no
    // object of its own to carry it.
    EXPECT_EQ(&panel.gameObject(), container);
    bool value = false;
    EXPECT_FALSE(panel.TryGetToggleValue(value));
    Click(container);
    Advance(0.5);
    // Neither the click nor the passing time may run any of the attached actions.
    EXPECT_EQ(calls, 0);
    // An empty panel keeps silent about progress, unlike a full panel that has lost only its
    // indicator.
    EXPECT_EQ(CountLog("Warning Panel progress"), 0);
    EXPECT_EQ(CountLog("Prefab not found to path WarningPanel"), 1);

    EXPECT_TRUE(WarningPanel::IsShown());
    WarningPanel::Hide();
    Step();
    EXPECT_FALSE(WarningPanel::IsShown());
    // Hiding removes just the component; the container it sat on is shared and must stay active.
    EXPECT_EQ(container->GetComponent<WarningPanel>(), nullptr);
    EXPECT_TRUE(container->activeSelf());
}

}  // namespace

/*
 * Builds converter widgets by hand over a ConverterRig and checks what they show and answer after
 * clicks, slider moves and the passing of time. A test sets the first stock or start time before
 * it builds the widget, because Setup draws the first view from them. Time moves on separate
 * tracks: scene frames drive the animations and the slider's rest, rig.Advance drives the
 * converters, and the runner records the waits before a flight, which these tests read but do not
 * run. The claim animation is checked on its own first, then inside the wood widget.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/records/ConverterConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/ui/AutoProduceConverterFloatingWidget.h"
#include "economy/ui/ProduceConverterFloatingWidget.h"
#include "economy/ui/ResourceConverterClaimAnimation.h"
#include "economy/ui/ResourceConverterFloatingWidget.h"
#include "economy/ui/ResourceConverterInProgressFloatingWidget.h"
#include "economy/ui/ResourceConverterWarningBadge.h"
#include "economy/ui/ResourceOfferButtons.h"
#include "economy/ui/SmallProduceFloatingWidget.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/audiofx/SpriteFlightData.h"
#include "support/FakeLocalization.h"
#include "support/ManualCoroutineRunner.h"
#include "tests/economy/converters/ConverterRig.h"
#include "ui/controls/ClaimButton.h"
#include "ui/core/Button.h"

namespace game::converters_test {
namespace {

// Stands in for the real sprite flights and keeps just the solid amount of each one shown, so
// nothing has to be drawn.
struct CountedFlights : ISpriteFlight {
    void Show(SpriteFlightData data) override { amounts.push_back(data.solidAmount); }
    std::vector<int> amounts;
};

// The three converter widgets built as their templates lay them out, over the shipped
// converters; the widgets' objects stay inactive until set up, as the pool hands them out.
class ConverterFloatingWidgetsTest : public ::testing::Test {
protected:
    ConverterFloatingWidgetsTest() {
        rig.Scene();
        // The key translates to itself, so the tests can compare a full converter's progress text
        // with plain FULL.
        texts.texts = {{"FULL", "FULL"}};
    }

    engine::Text* AddText(const std::string& name, engine::RectTransform& parent) {
        return scene.AddRect(name, &parent).gameObject()->AddComponent<engine::Text>();
    }
    // Gives the button a separate rect for each of its four states. The tests read the chosen
    // state through CurrentState rather than by looking at these rects.
    ClaimButton* AddClaimButton(engine::RectTransform& parent) {
        engine::RectTransform& rect = scene.AddRect("ClaimButton", &parent);
        auto* button = rect.gameObject()->AddComponent<ClaimButton>();
        button->activeState = &scene.AddRect("Active", &rect);
        button->disabledState = &scene.AddRect("Disabled", &rect);
        button->claimState = &scene.AddRect("Claim", &rect);
        button->skipState = &scene.AddRect("Skip", &rect);
        return button;
    }
    Button* AddButton(const std::string& name, engine::RectTransform& parent) {
        return scene.AddRect(name, &parent).gameObject()->AddComponent<Button>();
    }

    // Widths 260 closed and 420 open over 0.4 s; the parts pop in 0.2 s late, the info in 0.3 s;
    // every curve linear.
    ResourceConverterClaimAnimation& AddClaimAnimation(engine::RectTransform& parent) {
        // On this curve the value equals the share of time passed, so expected sizes can be worked
        // out by hand: 0.1 s of the 0.4 s expansion is a quarter, and 260 + 0.25 * 160 = 300.
        const engine::AnimationCurve linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
        engine::RectTransform& panel = scene.AddRect("UpgradeInfo", &parent);
        // The starting width of 300 is neither the closed 260 nor the open 420, so a test can tell
        // a panel that was never animated from one that was closed or opened.
        panel.SetSizeDelta({300.0F, 100.0F});
        auto* animation = panel.gameObject()->AddComponent<ResourceConverterClaimAnimation>();
        animation->popupOpenedWidth = 420;
        animation->popupClosedWidth = 260;
        animation->claimButtonOpenCurve = linear;
        animation->widgetExpandOpenCurve = linear;
        animation->claimButtonOpenDelay = 0.2F;
        animation->claimButtonOpenDuration = 0.3F;
        animation->widgetExpandOpenDuration = 0.4F;
        animation->upgradeInfo = &panel;
        animation->infoRect = &scene.AddRect("Info", &panel);
        animation->timerRectTransform = &scene.AddRect("Timer", &panel);
        animation->actionBtnTextRectTransform = &scene.AddRect("ActionText", &panel);
        animation->highlightImage =
            scene.AddRect("Highlight", &panel).gameObject()->AddComponent<engine::Image>();
        return *animation;
    }

    // Builds a new sawmill widget on each call. The order matters: parts and services first, then
    // the root is switched on, and Setup comes last because it draws the view from the stock held
    // at that moment.
    ResourceConverterFloatingWidget& WoodWidget() {
        engine::RectTransform& root = scene.AddRect("Sawmill");
        root.gameObject()->SetActive(false);
        auto* widget = root.gameObject()->AddComponent<ResourceConverterFloatingWidget>();
        engine::RectTransform& idle = scene.AddRect("Idle", &root);
        widget->activeWidget = idle.gameObject();
        widget->convertFromAmount = AddText("From", idle);
        widget->convertToAmount = AddText("To", idle);
        widget->slider =
            scene.AddRect("Slider", &idle).gameObject()->AddComponent<engine::Slider>();
        widget->claimButton = AddClaimButton(idle);
        widget->notEnoughtResourceButton = AddButton("NotEnough", idle);
        widget->warningMessage = scene.AddRect("Warning", &root)
                                     .gameObject()
                                     ->AddComponent<ResourceConverterWarningBadge>();
        widget->warningMessage->openedPositionY = 40.0F;
        widget->warningMessage->hiddenPositionY = 0.0F;
        engine::RectTransform& running = scene.AddRect("Progress", &root);
        // The running view starts hidden, as the converter is idle when the widget is built. Once
        // a batch starts, the widget swaps it with the Idle part.
        running.gameObject()->SetActive(false);
        auto* progress =
            running.gameObject()->AddComponent<ResourceConverterInProgressFloatingWidget>();
        progress->timeLeftText = AddText("TimeLeft", running);
        progress->claimButton = AddClaimButton(running);
        progress->skipButton = AddButton("SkipButton", running);
        progress->cancelButton = AddButton("CancelButton", running);
        // The running view is a component of its own with its own services, so it needs this call
        // besides the widget's Construct below.
        progress->Construct(texts, rig.configs.service, flights, runner);
        // No field of the widget is set for the animation. It only has to sit below the root,
        // where the widget finds it and returns it from ClaimAnimation().
        AddClaimAnimation(running);
        widget->Construct(*rig.facade, rig.inventory, rig.configs.service);
        root.gameObject()->SetActive(true);
        widget->Setup(rig.Wood().Config(), root);
        return *widget;
    }

    // Same order as WoodWidget: wire, Construct, switch on, Setup. A test that wants oil already
    // made must move the record's start time back before calling this.
    ProduceConverterFloatingWidget& OilWidget() {
        engine::RectTransform& root = scene.AddRect("OilExtractor");
        root.gameObject()->SetActive(false);
        auto* widget = root.gameObject()->AddComponent<ProduceConverterFloatingWidget>();
        engine::RectTransform& full = scene.AddRect("Full", &root);
        widget->activeWidget = full.gameObject();
        widget->producedCountText = AddText("Count", full);
        widget->progressText = AddText("Progress", full);
        widget->claimButton = AddClaimButton(full);
        widget->skipButton = AddButton("SkipButton", full);
        engine::RectTransform& smallRect = scene.AddRect("Small", &root);
        // The shrunken view is not assigned to any field of the widget either; tests reach it
        // through SmallWidget().
        auto* small = smallRect.gameObject()->AddComponent<SmallProduceFloatingWidget>();
        small->fullLabel = scene.AddRect("FullLabel", &smallRect).gameObject();
        small->countHolder = scene.AddRect("CountHolder", &smallRect).gameObject();
        widget->Construct(*rig.facade, texts, rig.configs.service, flights, runner);
        root.gameObject()->SetActive(true);
        widget->Setup(rig.Oil().Config(), root);
        return *widget;
    }

    // Has no claim button and gets no flights or runner, unlike the other two widgets: its texts
    // sit straight under the root, and the one button offers more of the resource. Each call adds
    // another root, so a test may hold two of these at once.
    AutoProduceConverterFloatingWidget& GasWidget() {
        engine::RectTransform& root = scene.AddRect("GasRefinery");
        root.gameObject()->SetActive(false);
        auto* widget = root.gameObject()->AddComponent<AutoProduceConverterFloatingWidget>();
        widget->producedCountText = AddText("Count", root);
        widget->progressText = AddText("Progress", root);
        widget->getMorePopupButton =
            scene.AddRect("GetMore", &root).gameObject()->AddComponent<GetMoreResourcesButton>();
        widget->Construct(*rig.facade, texts, rig.configs.service, rig.inventory);
        root.gameObject()->SetActive(true);
        widget->Setup(rig.Gas().Config(), root);
        return *widget;
    }

    // Moves scene frames only. A batch makes progress through rig.Advance, and a test that needs
    // both calls that first and then runs a short frame so that the widget notices.
    void RunFrames(float seconds) { scene.Run(seconds); }

    // Declared before the scene and so destroyed after it: the widgets living in the scene go
    // before the facade and inventory they were given.
    ConverterRig rig;
    engine::UiTestScene scene;
    test_support::FakeLocalization texts;
    test_support::ManualCoroutineRunner runner;
    CountedFlights flights;
};

// Asks for the whole hierarchy, so a part that is switched on below a hidden parent counts as not
// shown.
bool Shown(const engine::GameObject* object) {
    return object->ActiveInHierarchy();
}
bool Shown(const engine::Component* part) {
    return Shown(part->gameObject());
}

// The same widget is taken from locked to usable: with no wood the claim button and slider are off
// and the button for missing input shows, and with 400 wood all three turn round.
TEST_F(ConverterFloatingWidgetsTest, ShortOfTheInputTheResourceWidgetLocksAndOffersMore) {
    rig.Hold("Wood", 0);
    ResourceConverterFloatingWidget& widget = WoodWidget();

    EXPECT_EQ(widget.claimButton->CurrentState(), ClaimState::Disabled);
    EXPECT_FALSE(widget.slider->interactable);
    EXPECT_TRUE(Shown(widget.notEnoughtResourceButton.Get()));

    rig.Hold("Wood", 400);
    widget.slider->SetValue(0.5F);
    EXPECT_EQ(widget.claimButton->CurrentState(), ClaimState::Active);
    EXPECT_TRUE(widget.slider->interactable);
    EXPECT_FALSE(Shown(widget.notEnoughtResourceButton.Get()));
    // The expected texts come from the converter itself, first the slider's share to an input and
    // then that input to an output, so a change of the shipped ratio does not break the test.
    const int input = rig.Wood().GetConversionFromAmount(0.5F);
    EXPECT_EQ(widget.convertFromAmount->GetText(), std::to_string(input));
    EXPECT_EQ(widget.convertToAmount->GetText(),
              std::to_string(rig.Wood().GetConversionToAmount(input)));
}

// The badge follows the slider only once it has rested for 75 ms.
TEST_F(ConverterFloatingWidgetsTest, TheWarningWaitsForTheSliderToRest) {
    rig.Hold("Wood", 400);
    // Far more is needed than the batch makes, so no warning is due at the start.
    rig.info.needed = 1000;
    ResourceConverterFloatingWidget& widget = WoodWidget();
    // Longer than the 75 ms rest, so a check started while the widget was set up is over before
    // the slider moves.
    RunFrames(0.2F);
    ASSERT_FALSE(widget.warningMessage->Shown());
    widget.slider->SetValue(1.0F);
    const int output = rig.Wood().GetConversionToAmount(rig.Wood().GetConversionFromAmount(1.0F));
    // One below the output is the smallest surplus that must warn. It is set after the slider has
    // moved but before the rest has passed, so the delayed check already sees it.
    rig.info.needed = output - 1;

    // The two steps lie on either side of the limit: 50 ms after the move is too early, 100 ms is
    // past 75.
    RunFrames(0.05F);
    EXPECT_FALSE(widget.warningMessage->Shown()) << "not before 75 ms";
    RunFrames(0.05F);
    EXPECT_TRUE(widget.warningMessage->Shown()) << "the batch makes more than is needed";

    rig.info.needed = output;
    // The slider already stands at 1.0, so it is moved away and back to make a real change and
    // start a new wait. With the need equal to the output the badge must go, as only a surplus
    // warns.
    widget.slider->SetValue(0.999F);
    widget.slider->SetValue(1.0F);
    RunFrames(0.1F);
    EXPECT_FALSE(widget.warningMessage->Shown()) << "exactly what is needed";
}

TEST_F(ConverterFloatingWidgetsTest, ARunningConversionRefusesToCloseAndShowsOnlyItsBar) {
    rig.Hold("Wood", 400);
    // Set before the widget is built and the batch started, so the running view has the cancel
    // button from the beginning.
    rig.configs.service.RemoteGameConfig().enableCancelInConverters = true;
    ResourceConverterFloatingWidget& widget = WoodWidget();
    ResourceConverterInProgressFloatingWidget& progress = *widget.ProgressWidget();
    widget.claimButton->ForceClick();

    ASSERT_TRUE(rig.Wood().InProgress());
    EXPECT_FALSE(Shown(widget.activeWidget.Get()));
    EXPECT_TRUE(Shown(&progress));
    EXPECT_TRUE(Shown(progress.cancelButton.Get())) << "cancelling is on remotely";

    // The refusal also changes the view: the widget stays up, but skip and cancel disappear and
    // only the bar is left.
    EXPECT_FALSE(widget.TryClose());
    EXPECT_TRUE(Shown(&widget));
    EXPECT_FALSE(Shown(progress.skipButton.Get()));
    EXPECT_FALSE(Shown(progress.cancelButton.Get()));

    // A day is long enough to finish this batch. The short frame that follows lets the running
    // view see the new time.
    rig.Advance(24 * 3600);
    RunFrames(0.05F);
    EXPECT_TRUE(Shown(progress.claimButton.Get())) << "claimable at the end";
    progress.claimButton->ForceClick();
    EXPECT_FALSE(rig.Wood().InProgress());
    // The list was never cleared, so this also shows that starting the batch and refusing to close
    // queued no wait. The flight itself has not run yet; the runner just holds its 0.15 s delay.
    ASSERT_EQ(runner.delays.size(), 1U) << "one flight per claim";
    EXPECT_FLOAT_EQ(runner.delays[0].duration, 0.15F);
    EXPECT_TRUE(widget.TryClose()) << "idle again";
}

TEST_F(ConverterFloatingWidgetsTest, ACancelBeforeTheFirstUnitFliesNothing) {
    rig.Hold("Wood", 400);
    ResourceConverterFloatingWidget& widget = WoodWidget();
    widget.claimButton->ForceClick();
    // Cancelled on the converter and not through a button, with no time passed since the start, so
    // nothing has been made. A flight would show up first as a delay in the runner.
    rig.Wood().Cancel();
    EXPECT_TRUE(runner.delays.empty());
}

TEST_F(ConverterFloatingWidgetsTest, AFullOilExtractorOffersNoSkipAndShrinksWhenLeft) {
    rig.Hold("CrudeOil", 0);
    // Moving the start back makes the very first view a full one. The next test gets 4 units from
    // 3000 s, so at that rate a unit takes at most 750 s and ten at most 7500 s; 10800 s is beyond
    // that and the count stops at 10.
    rig.Record("CrudeOil")->startTimeUnix = rig.Now() - 3 * 3600;
    ProduceConverterFloatingWidget& widget = OilWidget();

    EXPECT_EQ(widget.producedCountText->GetText(), "10/10");
    EXPECT_EQ(widget.progressText->GetText(), "FULL");
    EXPECT_FALSE(Shown(widget.skipButton.Get()));
    EXPECT_EQ(widget.claimButton->CurrentState(), ClaimState::Claim);

    // False here does not mean that nothing happened: the large view is hidden and the small one
    // takes its place, with the label for full instead of the count.
    EXPECT_FALSE(widget.TryClose()) << "the extractor's widget never goes back";
    EXPECT_FALSE(Shown(widget.activeWidget.Get()));
    SmallProduceFloatingWidget& small = *widget.SmallWidget();
    EXPECT_TRUE(Shown(&small));
    EXPECT_TRUE(small.IsShrinked());
    EXPECT_TRUE(Shown(small.fullLabel.Get()));
    EXPECT_FALSE(Shown(small.countHolder.Get()));
}

TEST_F(ConverterFloatingWidgetsTest, ClaimingOilFliesWhatWasMadeAfterAShortWait) {
    rig.Hold("CrudeOil", 0);
    rig.Record("CrudeOil")->startTimeUnix = rig.Now() - 3000;
    ProduceConverterFloatingWidget& widget = OilWidget();
    ASSERT_EQ(widget.producedCountText->GetText(), "4/10");

    widget.claimButton->ForceClick();
    // The oil is in the stock and the count is back at 0/10 right after the click, while the
    // flight still waits in the runner. Only the picture is late, not the claim.
    EXPECT_EQ(rig.Held("CrudeOil"), 4);
    EXPECT_EQ(widget.producedCountText->GetText(), "0/10");
    EXPECT_EQ(widget.claimButton->CurrentState(), ClaimState::Disabled);
    ASSERT_EQ(runner.delays.size(), 1U);
    EXPECT_FLOAT_EQ(runner.delays[0].duration, 0.15F);
}

TEST_F(ConverterFloatingWidgetsTest, GasHeldBeyondTheLimitReadsTheLimitAndOffersNoMore) {
    // More than the limit of 20 on purpose: the text must stop at 20/20 and not read 25/20.
    rig.Hold("Gas", 25);
    AutoProduceConverterFloatingWidget& widget = GasWidget();
    EXPECT_EQ(widget.producedCountText->GetText(), "20/20");
    EXPECT_EQ(widget.progressText->GetText(), "FULL");
    EXPECT_FALSE(Shown(widget.getMorePopupButton.Get()));
    // Unlike the oil widget, this one agrees to close.
    EXPECT_TRUE(widget.TryClose());

    rig.Hold("Gas", 3);
    // A second widget is built for the low stock, so this reads a fresh Setup and not a refresh of
    // the first one.
    AutoProduceConverterFloatingWidget& low = GasWidget();
    EXPECT_EQ(low.producedCountText->GetText(), "3/20");
    EXPECT_TRUE(Shown(low.getMorePopupButton.Get()));
}

// Opening widens the panel over the expand time, fades its highlight out and pops the timer and
// the button's text in (half the expand time) and the info (its own time) after their wait;
// closing folds it all back quickly.
TEST_F(ConverterFloatingWidgetsTest, TheClaimAnimationWidensThePanelAndPopsItsPartsInLate) {
    // A bare holder without a converter widget, so the test alone decides when the animation opens
    // and closes.
    engine::RectTransform& holder = scene.AddRect("Holder");
    ResourceConverterClaimAnimation& animation = AddClaimAnimation(holder);
    const auto width = [&] { return animation.upgradeInfo->SizeDelta().x; };
    const auto scale = [](const engine::Ref<engine::RectTransform>& part) {
        return part->LocalScale().x;
    };

    animation.Open();
    // Open puts the panel at the closed width at once, from the 300 it was built with, so the
    // expansion starts from 260 whatever the width was before.
    EXPECT_FLOAT_EQ(width(), 260.0F);
    EXPECT_FLOAT_EQ(scale(animation.timerRectTransform), 0.0F);
    RunFrames(0.1F);
    EXPECT_NEAR(width(), 300.0F, 5.0F) << "a quarter of the way, on a linear curve";
    EXPECT_FLOAT_EQ(scale(animation.timerRectTransform), 0.0F) << "still waiting";
    EXPECT_LT(animation.highlightImage->GetColor().a, 1.0F);
    RunFrames(0.2F);
    // At 0.3 s the 0.2 s wait is over and 0.1 s of the 0.2 s pop has run. Half way on an out-sine
    // is sin(45°), about 0.71.
    EXPECT_NEAR(scale(animation.actionBtnTextRectTransform), 0.71F, 0.05F)
        << "half way, eased out-sine";
    // The info has its own 0.3 s and a linear curve, so the same 0.1 s brings it to a third.
    EXPECT_NEAR(scale(animation.infoRect), 1.0F / 3.0F, 0.1F);
    // Now 0.6 s after opening. The panel and the timer were done at 0.4 s and the info, the last
    // part, at 0.5 s.
    RunFrames(0.3F);
    EXPECT_FLOAT_EQ(width(), 420.0F);
    EXPECT_FLOAT_EQ(scale(animation.timerRectTransform), 1.0F);
    EXPECT_FLOAT_EQ(scale(animation.infoRect), 1.0F);
    EXPECT_FLOAT_EQ(animation.highlightImage->GetColor().a, 0.0F);

    animation.Close();
    // The parts and the highlight are back within 0.15 s, while the panel needs more than that and
    // at most 0.3 s.
    RunFrames(0.15F);
    EXPECT_FLOAT_EQ(scale(animation.timerRectTransform), 0.0F);
    EXPECT_FLOAT_EQ(scale(animation.infoRect), 0.0F);
    EXPECT_FLOAT_EQ(animation.highlightImage->GetColor().a, 1.0F);
    EXPECT_GT(width(), 260.0F) << "the panel narrows for longer";
    RunFrames(0.15F);
    EXPECT_FLOAT_EQ(width(), 260.0F);
}

// The widget expands its panel when a batch starts; once the batch can be claimed, a refusal to
// close folds it.
TEST_F(ConverterFloatingWidgetsTest, AStartedBatchExpandsTheWidgetAndAFinishedOneFoldsOnLeaving) {
    rig.Hold("Wood", 400);
    ResourceConverterFloatingWidget& widget = WoodWidget();
    ASSERT_NE(widget.ClaimAnimation(), nullptr);
    engine::RectTransform& panel = *widget.ClaimAnimation()->upgradeInfo;
    // Longer than the 0.4 s expansion, so a panel that had begun to open while idle would be seen
    // here.
    RunFrames(0.5F);
    EXPECT_FLOAT_EQ(panel.SizeDelta().x, 300.0F) << "idle: untouched";

    widget.claimButton->ForceClick();
    ASSERT_TRUE(rig.Wood().InProgress());
    RunFrames(0.5F);
    EXPECT_FLOAT_EQ(panel.SizeDelta().x, 420.0F);
    // TryClose refuses twice in this test, with different effects: during the batch the panel
    // stays at 420, and once the batch can be claimed the same refusal folds it to 260.
    EXPECT_FALSE(widget.TryClose());
    RunFrames(0.3F);
    EXPECT_FLOAT_EQ(panel.SizeDelta().x, 420.0F) << "still running: stays open";

    rig.Advance(24 * 3600);
    RunFrames(0.05F);
    EXPECT_FALSE(widget.TryClose());
    RunFrames(0.3F);
    EXPECT_FLOAT_EQ(panel.SizeDelta().x, 260.0F);
}

}  // namespace
}  // namespace game::converters_test

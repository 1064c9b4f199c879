/*
 * Checks the courier dialog and its cards over a ConverterRig: which converters are listed, how
 * cards open, how a highlight reaches its card, and what a card shows and flies as a batch runs,
 * ends or is cancelled. Dialog() gives a dialog whose cards come from CardPool, while WoodCard()
 * gives a single card with no dialog above it. Scene frames move the animations, rig.Advance moves
 * the converters, and the runner holds delays until a test runs them, so a test can stop between a
 * wait and its effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/records/ConverterConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/EconomyPooledWidgets.h"
#include "economy/converters/ConverterBalance.h"
#include "economy/ui/CourierConverterAnimations.h"
#include "economy/ui/CourierDialog.h"
#include "economy/ui/CourierResourceConverterWidget.h"
#include "economy/ui/CourierUnlockedInfoWidget.h"
#include "economy/ui/TraderDialog.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/audiofx/SpriteFlightData.h"
#include "support/FakeLocalization.h"
#include "support/FakeSceneService.h"
#include "support/ManualCoroutineRunner.h"
#include "support/NullUiPool.h"
#include "tests/economy/converters/ConverterRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/ResourcesHeader.h"

namespace game::converters_test::courier_dialog_test {
namespace {

// Keeps the solid amount of each flight. An entry appears only when the flight is really shown,
// which is after its delay has been run, so an empty list beside a queued delay means still
// waiting.
struct CountedFlights : ISpriteFlight {
    void Show(SpriteFlightData data) override { amounts.push_back(data.solidAmount); }
    std::vector<int> amounts;
};

// A part below a hidden parent counts as hidden. Where a test wants the object's own switch,
// whatever its parents do, it reads ActiveSelf instead.
bool Shown(const engine::GameObject* object) {
    return object->ActiveInHierarchy();
}
bool Shown(const engine::Component* part) {
    return Shown(part->gameObject());
}

// Cards built as their templates lay them out, handed out by address.
class CardPool final : public test_support::NullUiPool {
public:
    CardPool(engine::UiTestScene& scene, ConverterRig& rig, test_support::FakeLocalization& texts,
             ISpriteFlight& flights, ICoroutineRunner& runner, IUIManager& ui)
        : scene_(scene), rig_(rig), texts_(texts), flights_(flights), runner_(runner), ui_(ui) {}

    // Chooses the card by a piece of the address: a path with ConverterItemWidget in it gives a
    // full resource card, and any other path a bare produce card. The result is ready at once, so
    // the dialog has its cards without running a frame.
    Taken TakeByAddress(std::string path, const ComponentKind&,
                        engine::CancellationToken) override {
        taken.push_back(path);
        if (path.find("ConverterItemWidget") != std::string::npos) {
            return Taken::FromResult(&ResourceCard());
        }
        engine::RectTransform& rect = scene_.AddRect("ProduceCard");
        // This card gets a runner but no parts and no animations component, so tests may use its
        // config, order and switch, and must check Animations() for null before reading it.
        auto* card = rect.gameObject()->AddComponent<CourierProduceConverterWidget>();
        card->ConstructCard(runner_);
        return Taken::FromResult(card);
    }

    // Public because the fixture also builds single cards with it. Each call adds a new card to
    // the scene and the scene keeps it, so cards of earlier calls stay around until the test ends.
    CourierResourceConverterWidget& ResourceCard() {
        engine::RectTransform& root = scene_.AddRect("ResourceCard");
        root.SetSizeDelta({900.0F, 300.0F});
        root.gameObject()->SetActive(false);
        auto* card = root.gameObject()->AddComponent<CourierResourceConverterWidget>();
        auto* animations = root.gameObject()->AddComponent<CourierConverterAnimations>();
        animations->rectTransform = &root;
        animations->highlighterOutline = scene_.AddRect("Outline", &root).gameObject();
        animations->outlineImage = animations->highlighterOutline->AddComponent<engine::Image>();
        animations->highlighterGlow = scene_.AddRect("Glow", &root).gameObject();
        animations->glowImage = animations->highlighterGlow->AddComponent<engine::Image>();
        // The glow starts switched off, so a test that finds it on knows that a highlight did it.
        // The outline object is left on, so its switch alone would prove less.
        animations->highlighterGlow->SetActive(false);
        animations->Construct(ui_);
        card->headerText = Text("Header", root);
        card->buttons = scene_.AddRect("Buttons", &root).gameObject();
        card->activeButton = AddButton("Craft", root);
        card->disabledButton = AddButton("Disabled", root);
        card->claimButton = AddButton("Claim", root);
        card->skipButton = AddButton("Skip", root);
        card->splitTestSkipButton = AddButton("SplitSkip", root);
        card->splitTestCancelButton = AddButton("SplitCancel", root);
        card->tooManyHeaderCanvasGroup =
            scene_.AddRect("TooMany", &root).gameObject()->AddComponent<engine::CanvasGroup>();
        // The warning header starts transparent, which gives the fade test a known 0 to begin
        // from.
        card->tooManyHeaderCanvasGroup->SetAlpha(0.0F);
        engine::RectTransform& idle = scene_.AddRect("Active", &root);
        card->activeWidget = idle.gameObject();
        card->convertFromAmount = Text("From", idle);
        card->convertToAmount = Text("To", idle);
        card->slider = scene_.AddRect("Slider", &idle).gameObject()->AddComponent<engine::Slider>();
        card->notEnoughtResourceButton = AddButton("NotEnough", idle);
        engine::RectTransform& running = scene_.AddRect("Progress", &root);
        card->progressWidget = running.gameObject();
        card->producedText = Text("Produced", running);
        card->timeLeftText = Text("TimeLeft", running);
        card->fillBar =
            scene_.AddRect("Fill", &running).gameObject()->AddComponent<engine::Image>();
        root.gameObject()->SetActive(true);
        card->ConstructCard(runner_);
        card->Construct(*rig_.facade, rig_.inventory, rig_.configs.service, texts_, flights_);
        return *card;
    }

    std::vector<std::string> taken;

private:
    engine::Text* Text(const std::string& name, engine::RectTransform& parent) {
        return scene_.AddRect(name, &parent).gameObject()->AddComponent<engine::Text>();
    }
    Button* AddButton(const std::string& name, engine::RectTransform& parent) {
        return scene_.AddRect(name, &parent).gameObject()->AddComponent<Button>();
    }

    // Borrowed, not owned: the pool hands these on to each card it builds, so they have to live as
    // long as the pool does.
    engine::UiTestScene& scene_;
    ConverterRig& rig_;
    test_support::FakeLocalization& texts_;
    ISpriteFlight& flights_;
    ICoroutineRunner& runner_;
    IUIManager& ui_;
};

class CourierDialogTest : public ::testing::Test {
protected:
    CourierDialogTest() { rig.Scene(); }

    // Returns a closed dialog that already has its cards, so tests can look at the list before the
    // first Open. The root is switched off and the dialog registered with the UI manager after its
    // parts and services are in place.
    CourierDialog& Dialog() {
        engine::RectTransform& root = scene.AddRect("CourierDialog");
        auto* dialog = root.gameObject()->AddComponent<CourierDialog>();
        dialog->content = &scene.AddRect("Content", &root);
        engine::RectTransform& info = scene.AddRect("UnlockedInfo", &root);
        dialog->unlockedInfoWidget = info.gameObject()->AddComponent<CourierUnlockedInfoWidget>();
        dialog->unlockedInfoWidget->ConstructInfo(scenes, rig.checkpoints);
        // The info panel starts off, so that finding it on after an opening shows that the opening
        // did it.
        info.gameObject()->SetActive(false);
        dialog->ConstructCourier(*rig.facade, pool, runner);
        root.gameObject()->SetActive(false);
        ui.Register(*dialog);
        return *dialog;
    }

    // A wood card over the sawmill, its batch chosen with the input held.
    CourierResourceConverterWidget& WoodCard() {
        CourierResourceConverterWidget& card = pool.ResourceCard();
        card.Init(rig.Wood());
        return card;
    }

    // The HUD's resource header, where claimed units fly to.
    void Hud() {
        engine::RectTransform& root = scene.AddRect("GameplayDialog");
        // The HUD is never opened here. It is registered just so that the flight's target can be
        // looked up through the UI manager.
        root.gameObject()->SetActive(false);
        auto* hud = root.gameObject()->AddComponent<GameplayDialog>();
        engine::RectTransform& header = scene.AddRect("ResourcesHeader", &root);
        hud->resourcesHeader = header.gameObject()->AddComponent<ResourcesHeader>();
        hud->resourcesHeader->defaultResourceTransform = &scene.AddRect("Default", &header);
        ui.Register(*hud);
    }

    // Starts half of what 400 wood allows, on the converter itself. A failed ASSERT leaves only
    // this helper and not the test that called it, and it compiles only while the helper returns
    // void.
    void StartWood() {
        rig.Hold("Wood", 400);
        rig.Wood().Convert(0.5F);
        ASSERT_TRUE(rig.Wood().InProgress());
    }

    // The order of these members counts: the UI manager is built from the scene's canvas, and the
    // pool takes references to everything above it, so it has to stay last.
    ConverterRig rig;
    engine::UiTestScene scene;
    game::testing::FakeUiManager ui{scene.RootCanvas()};
    test_support::FakeSceneService scenes;
    test_support::FakeLocalization texts;
    test_support::ManualCoroutineRunner runner;
    CountedFlights flights;
    CardPool pool{scene, rig, texts, flights, runner, ui};
};

// Automatized producers and locked converters get no card; each opening shows the cards one
// after another, then the info panel until it is closed once.
TEST_F(CourierDialogTest, ListsTheUnlockedManualConvertersAndOpensThemInTurn) {
    // Works out the expected cards from the facade with the rule under test, so the list follows
    // the shipped converters. Comparing entry by entry below also fixes the order, which is the
    // facade's own.
    std::vector<std::string> expected;
    for (IConverter* converter : rig.facade->Converters()) {
        const auto* produce = dynamic_cast<const ProduceConverterConfig*>(&converter->Config());
        if (converter->IsUnlocked() && (produce == nullptr || !produce->isAutomatized)) {
            expected.push_back(converter->Config().Identifier());
        }
    }
    // Makes sure that the gas refinery is not one of the expected cards. Without such a converter
    // the rule about automatized producers would go untested.
    ASSERT_FALSE(rig.Gas().IsUnlocked() &&
                 !dynamic_cast<const ProduceConverterConfig&>(rig.Gas().Config()).isAutomatized)
        << "the shipped gas refinery runs by itself";

    CourierDialog& dialog = Dialog();
    ASSERT_EQ(dialog.ConverterWidgets().size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(dialog.ConverterWidgets()[k]->CardConfig()->Identifier(), expected[k]);
    }

    // Drops whatever was queued while the dialog was built, so that the count below belongs to
    // this opening alone.
    runner.delays.clear();
    dialog.Open();
    ASSERT_EQ(runner.delays.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        // Card k waits k * 0.06 s: 0, 0.06, 0.12 and so on. The first card has a delay too, of 0
        // s, which is why even that one is still off until the runner is told to go.
        EXPECT_NEAR(runner.delays[k].duration, 0.06F * static_cast<float>(k), 1e-6F);
        EXPECT_FALSE(dialog.ConverterWidgets()[k]->gameObject()->ActiveSelf()) << "not yet";
    }
    runner.RunDelays();
    for (const auto& card : dialog.ConverterWidgets()) {
        EXPECT_TRUE(card->gameObject()->ActiveSelf());
    }
    EXPECT_TRUE(dialog.unlockedInfoWidget->gameObject()->ActiveSelf());
    EXPECT_FALSE(dialog.IsActive() && dialog.ConverterWidgets().empty());
}

TEST_F(CourierDialogTest, AHighlightWaitsForTheScrollAndLightsOnlyItsCard) {
    CourierDialog& dialog = Dialog();
    ASSERT_FALSE(dialog.ConverterWidgets().empty());
    CourierConverterWidget* wood = nullptr;
    for (const auto& card : dialog.ConverterWidgets()) {
        // Matched by the address of the config, not by its identifier, so the card must hold the
        // very object that the converter owns.
        if (card->CardConfig() == &rig.Wood().Config()) {
            wood = card.Get();
        }
    }
    ASSERT_NE(wood, nullptr);
    runner.delays.clear();

    // A config that was just created belongs to no card. The request must end quietly, even after
    // the frame in which a real one would go on.
    ResourceConverterConfig unlisted;
    dialog.HighlightConverter(unlisted);
    runner.RunNextFrame();
    EXPECT_TRUE(runner.delays.empty()) << "no card, nothing happens";

    // A highlight has two stages: the first waits for the next frame, and only then is the 0.7 s
    // delay queued that switches the glow on.
    dialog.HighlightConverter(rig.Wood().Config());
    EXPECT_TRUE(runner.delays.empty()) << "not before the next frame";
    runner.RunNextFrame();
    ASSERT_EQ(runner.delays.size(), 1U);
    EXPECT_FLOAT_EQ(runner.delays[0].duration, 0.7F);
    runner.RunDelays();
    ASSERT_NE(wood->Animations(), nullptr);
    // The dialog was never opened in this test, so the glow's own switch is read rather than
    // whether it can be seen.
    EXPECT_TRUE(wood->Animations()->highlighterGlow->ActiveSelf());
}

TEST_F(CourierDialogTest, ShortOfTheInputTheCardLocksItsBatch) {
    rig.Hold("Wood", 0);
    CourierResourceConverterWidget& card = WoodCard();
    EXPECT_FALSE(card.slider->interactable);
    EXPECT_TRUE(Shown(card.notEnoughtResourceButton.Get()));
    EXPECT_TRUE(Shown(card.disabledButton.Get()));
    EXPECT_FALSE(Shown(card.activeButton.Get()));

    rig.Hold("Wood", 400);
    // The view is refreshed by hand after the stock has changed, so the test does not depend on
    // how a card learns of it.
    card.UpdateView();
    EXPECT_TRUE(card.slider->interactable);
    EXPECT_TRUE(Shown(card.activeButton.Get()));
    EXPECT_FALSE(Shown(card.disabledButton.Get()));
    EXPECT_FALSE(Shown(card.notEnoughtResourceButton.Get()));
}

// A running batch offers skip, or skip and cancel where the remote switch allows cancelling.
TEST_F(CourierDialogTest, ARunningBatchOffersSkipOrSplitSkipAndCancel) {
    struct Case {
        bool enableCancel;
        bool skip, splitSkip, splitCancel;
    };
    // With cancelling off, the plain skip button shows alone. With it on, the plain one goes and
    // the split pair of skip and cancel shows in its place.
    for (const Case& c : {Case{false, true, false, false}, Case{true, false, true, true}}) {
        rig.configs.service.RemoteGameConfig().enableCancelInConverters = c.enableCancel;
        rig.Hold("Wood", 400);
        CourierResourceConverterWidget& card = WoodCard();
        card.activeButton->ForceClick();  // no courier dialog above: nothing starts
        ASSERT_FALSE(rig.Wood().InProgress());
        // Started on the converter, since the click above was shown to have no effect on a card
        // without its dialog.
        rig.Wood().Convert(0.5F);
        card.UpdateView();
        EXPECT_FALSE(Shown(card.activeWidget.Get()));
        EXPECT_EQ(Shown(card.skipButton.Get()), c.skip) << c.enableCancel;
        EXPECT_EQ(Shown(card.splitTestSkipButton.Get()), c.splitSkip) << c.enableCancel;
        EXPECT_EQ(Shown(card.splitTestCancelButton.Get()), c.splitCancel) << c.enableCancel;
        EXPECT_FALSE(Shown(card.claimButton.Get()));
        // Leaves the sawmill idle for the next case, which checks that nothing is running before
        // it starts its own batch.
        rig.Wood().Cancel();
    }
}

TEST_F(CourierDialogTest, AFinishedBatchReadsCompletedInGreenAndFliesOncePerClaim) {
    CourierResourceConverterWidget& card = WoodCard();
    StartWood();
    card.UpdateView();
    rig.Advance(24 * 3600);
    // One short run of frames is enough for the card to see that the time is up and change its
    // text, bar colour and buttons.
    scene.Run(0.05F);
    EXPECT_EQ(card.timeLeftText->GetText(), "COMPLETED");
    const engine::Color green = card.fillBar->GetColor();
    EXPECT_FLOAT_EQ(green.r, 0.27F);
    EXPECT_FLOAT_EQ(green.g, 0.99F);
    EXPECT_FLOAT_EQ(green.b, 0.18F);
    ASSERT_TRUE(Shown(card.claimButton.Get()));

    // From here on only delays caused by the claim are counted.
    runner.delays.clear();
    card.claimButton->ForceClick();
    EXPECT_FALSE(rig.Wood().InProgress());
    EXPECT_EQ(runner.delays.size(), 1U) << "one flight per claim";
    EXPECT_TRUE(Shown(card.activeWidget.Get())) << "idle again";
}

// The test's own balance: ten wood make a plank, a second per wood, so 100 wood make 10 planks
// over 100 s and two are made after 20 s.
TEST_F(CourierDialogTest, ACancelFliesWhatWasMadeAndNothingBeforeTheFirstUnit) {
    RemoteGameConfig& balance = rig.configs.service.RemoteGameConfig();
    // Replaces the shipped balance before any batch starts, so the amounts and times below can be
    // worked out by hand and do not move with it.
    balance.convertWoodToWoodenPlanksRatio = 10;
    balance.conversionTimeMultiplier = 1;
    rig.checkpoints.completed.insert(ConverterBalance::FIRST_TIME_USED_CONVERTER);
    Hud();
    CourierResourceConverterWidget& card = WoodCard();
    // The cast picks Widget's own Init, which takes the UI manager, and not the card's Init with a
    // converter that WoodCard has already called.
    static_cast<Widget&>(card).Init(nullptr, ui);
    // Holds exactly 100 wood and uses all of it, so the stock of wood is 0 while the batch runs
    // and whatever is there after a cancel is what came back.
    const auto start = [&] {
        rig.Hold("Wood", 100);
        rig.Wood().Convert(1.0F);
        ASSERT_TRUE(rig.Wood().InProgress());
        ASSERT_EQ(rig.Wood().GetTotalAmount(), 10);
    };

    start();
    runner.delays.clear();
    // No time has passed since the start, so nothing is made. All 100 wood return and no flight is
    // queued.
    rig.Wood().Cancel();
    EXPECT_TRUE(runner.delays.empty()) << "nothing made yet";
    EXPECT_EQ(rig.Held("Wood"), 100) << "the whole input back";

    start();
    // Read before any plank is made, so that the check after the cancel counts only what this
    // batch added.
    const int planks = rig.Held("WoodenPlank");
    // 20 s at one second per wood use 20 wood, and at ten wood a plank that makes 2.
    rig.Advance(20);
    ASSERT_EQ(rig.Wood().GetProducedAmount(), 2);
    rig.Wood().Cancel();
    ASSERT_EQ(runner.delays.size(), 1U);
    EXPECT_FLOAT_EQ(runner.delays[0].duration, 0.15F);
    EXPECT_TRUE(flights.amounts.empty()) << "not before the wait";
    // Up to here the flight was only queued. Running the delay shows it, and the recorded amount
    // must be the 2 planks made and not the 10 planned.
    runner.RunDelays();
    EXPECT_EQ(flights.amounts, std::vector<int>{2}) << "2 made, 2 fly";
    EXPECT_EQ(rig.Held("WoodenPlank"), planks + 2);
    // 8 of the 10 planks were not made, and at ten wood each that returns 80. The other 20 wood
    // have become the 2 planks.
    EXPECT_EQ(rig.Held("Wood"), 80) << "the input of the 8 not made comes back";
    EXPECT_TRUE(Shown(card.activeWidget.Get())) << "refreshed";
}

// The warning follows the slider only once it has rested for 75 ms.
TEST_F(CourierDialogTest, TheTooManyWarningWaitsForTheSliderToRest) {
    rig.Hold("Wood", 400);
    rig.info.needed = 1000;
    CourierResourceConverterWidget& card = WoodCard();
    // Lets the check that follows the building of the card pass while 1000 are needed, so the
    // warning is known to be off before the slider moves.
    scene.Run(0.2F);
    ASSERT_FALSE(card.TooManyResourcesWarningShown());
    const int output = rig.Wood().GetConversionToAmount(rig.Wood().GetConversionFromAmount(1.0F));
    // One less than the full batch makes, the smallest surplus that must warn. Set before the
    // slider moves, so the check after the rest finds it in place.
    rig.info.needed = output - 1;
    card.slider->SetValue(1.0F);
    // 50 ms after the move the rest of 75 ms is not over; after the second step, at 100 ms, it is.
    scene.Run(0.05F);
    EXPECT_FALSE(card.TooManyResourcesWarningShown()) << "not before 75 ms";
    scene.Run(0.05F);
    EXPECT_TRUE(card.TooManyResourcesWarningShown());
}

// Each card stays hidden until its delay, then grows from nothing on the trader list's opening
// curve in 0.4 s; the cards still waiting stay hidden.
TEST_F(CourierDialogTest, EachCardGrowsInOnTheTraderListsCurveAfterItsDelay) {
    engine::RectTransform& traderRoot = scene.AddRect("TraderDialog");
    auto* trader = traderRoot.gameObject()->AddComponent<TraderDialog>();
    // A linear curve makes the scale equal to the share of the 0.4 s that has passed, so 0.2 s
    // must give 0.5.
    trader->openAnimationCurve = engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
    traderRoot.gameObject()->SetActive(false);
    // The trader dialog stays closed; it only has to be registered, before the courier dialog is
    // built, for its curve to be found.
    ui.Register(*trader);
    CourierDialog& dialog = Dialog();
    ASSERT_GE(dialog.ConverterWidgets().size(), 2U);
    CourierConverterWidget& first = *dialog.ConverterWidgets()[0];
    CourierConverterWidget& second = *dialog.ConverterWidgets()[1];

    runner.delays.clear();
    dialog.Open();
    ASSERT_GE(runner.delays.size(), 2U);
    // Runs the second card's delay alone and out of turn. The first card must stay off, which
    // shows that each card waits for its own delay and not for its neighbour.
    runner.delays[1].then();
    EXPECT_TRUE(second.gameObject()->ActiveSelf());
    // The card is switched on at scale 0, so it does not flash up at full size before it grows.
    EXPECT_FLOAT_EQ(second.transform()->LocalScale().x, 0.0F);
    EXPECT_FALSE(first.gameObject()->ActiveSelf()) << "its delay has not passed";

    scene.Run(0.2F);
    EXPECT_NEAR(second.transform()->LocalScale().x, 0.5F, 0.05F) << "half way, on a linear curve";
    // 0.45 s in all, past the 0.4 s of the growth, so the scale has settled at exactly 1.
    scene.Run(0.25F);
    EXPECT_FLOAT_EQ(second.transform()->LocalScale().x, 1.0F);
    EXPECT_FALSE(first.gameObject()->ActiveSelf());
}

// A highlight scrolls the list until the card is in the middle of the view, then flashes the
// card's white outline and glow in and out; the next opening starts at the top again.
TEST_F(CourierDialogTest, AHighlightScrollsToItsCardAndFlashesItAndReopeningStartsAtTheTop) {
    CourierDialog& dialog = Dialog();
    engine::RectTransform& view =
        scene.AddRect("Scroll", dialog.GetComponent<engine::RectTransform>());
    // A 400 high view over 1400 of content leaves 1000 to scroll, enough for the card placed below
    // to reach the middle without being stopped at an end.
    view.SetSizeDelta({300.0F, 400.0F});
    dialog.scrollRect = view.gameObject()->AddComponent<engine::ScrollRect>();
    dialog.content->SetParent(&view, false);
    // Anchor and pivot both sit at the top centre, so an anchored y of 0 is the top of the list
    // and y grows as the list scrolls down.
    dialog.content->SetAnchors({0.5F, 1.0F}, {0.5F, 1.0F});
    dialog.content->SetPivot({0.5F, 1.0F});
    dialog.content->SetSizeDelta({300.0F, 1400.0F});
    dialog.scrollRect->content = dialog.content.Get();
    dialog.scrollRect->viewport = &view;
    dialog.scrollCurve = engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
    CourierConverterWidget* wood = nullptr;
    for (const auto& card : dialog.ConverterWidgets()) {
        if (card->CardConfig() == &rig.Wood().Config()) {
            wood = card.Get();
        }
    }
    ASSERT_NE(wood, nullptr);
    ASSERT_NE(wood->Animations(), nullptr);
    dialog.Open();
    runner.RunDelays();
    scene.Run(0.5F);  // the cards have opened
    // Placed by hand, after the opening has finished, so the target is known: the card is 900
    // below the top and half the view is 200, so the content must move by 900 - 200 = 700.
    wood->transform()->SetLocalPosition({0.0F, -900.0F, 0.0F});
    CourierConverterAnimations& lights = *wood->Animations();

    dialog.HighlightConverter(rig.Wood().Config());
    runner.RunNextFrame();
    // Long enough for the scroll to finish. The glow stays off all the same, because its 0.7 s
    // wait lies in the runner and does not pass with scene frames.
    scene.Run(1.5F);
    EXPECT_FLOAT_EQ(dialog.content->AnchoredPosition().y, 700.0F)
        << "the card in the middle of the 400 high view";
    EXPECT_FALSE(lights.highlighterGlow->ActiveSelf()) << "not before 0.7 s";

    runner.RunDelays();
    float largest = 0.0F;
    // Steps one frame at a time and keeps the largest scale seen, because the punch rises and
    // falls again between two checks and a single reading could miss its peak.
    const auto framesWatchingTheScale = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            scene.Run(1.0F / 60.0F);
            largest = std::max(largest, wood->transform()->LocalScale().x);
        }
    };
    // 12 frames are 0.2 s, about where the flash is brightest: the outline is near full alpha and
    // the glow near 0.7.
    framesWatchingTheScale(12);
    EXPECT_TRUE(lights.highlighterGlow->ActiveSelf());
    EXPECT_TRUE(lights.highlighterOutline->ActiveSelf());
    EXPECT_FLOAT_EQ(lights.glowImage->GetColor().r, 1.0F) << "white";
    EXPECT_NEAR(lights.outlineImage->GetColor().a, 1.0F, 0.1F);
    EXPECT_NEAR(lights.glowImage->GetColor().a, 0.7F, 0.1F);
    framesWatchingTheScale(12);
    EXPECT_NEAR(largest, 1.06F, 0.01F) << "a punch of 0.06";
    // By now 0.8 s have passed since the flash began. The card must be back at exactly its own
    // size, with both lights faded out.
    scene.Run(0.4F);
    EXPECT_FLOAT_EQ(wood->transform()->LocalScale().x, 1.0F);
    EXPECT_FLOAT_EQ(lights.outlineImage->GetColor().a, 0.0F);
    EXPECT_FLOAT_EQ(lights.glowImage->GetColor().a, 0.0F);
    for (const auto& card : dialog.ConverterWidgets()) {
        // Produce cards from the pool have no animations component, so they are left out; the
        // other resource cards must not have lit up.
        if (card.Get() != wood && card->Animations() != nullptr) {
            EXPECT_FALSE(card->Animations()->highlighterGlow->ActiveSelf());
        }
    }

    dialog.Close();
    dialog.Open();
    // A normalized position of 1 is the top of the list. It is checked straight after Open, with
    // no frame in between, so the list must jump there and not scroll.
    EXPECT_FLOAT_EQ(dialog.scrollRect->VerticalNormalizedPosition(), 1.0F);
    EXPECT_FLOAT_EQ(dialog.content->AnchoredPosition().y, 0.0F) << "back at the top";
}

// The warning header fades in and out over a tenth of a second rather than switching.
TEST_F(CourierDialogTest, TheTooManyWarningFadesInAndOut) {
    rig.Hold("Wood", 400);
    // With nothing needed, any batch is too much, so the warning is due as soon as the first rest
    // is over.
    rig.info.needed = 0;
    CourierResourceConverterWidget& card = WoodCard();
    engine::CanvasGroup& header = *card.tooManyHeaderCanvasGroup;
    EXPECT_FLOAT_EQ(header.Alpha(), 0.0F);
    // 0.1 s covers the 75 ms rest and about 25 ms of the fade, so the alpha should be near a
    // quarter. After the next 0.1 s the fade, due to end at about 0.175 s, is complete.
    scene.Run(0.1F);
    ASSERT_TRUE(card.TooManyResourcesWarningShown());
    EXPECT_GT(header.Alpha(), 0.0F);
    EXPECT_LT(header.Alpha(), 1.0F) << "fading in";
    scene.Run(0.1F);
    EXPECT_FLOAT_EQ(header.Alpha(), 1.0F);

    rig.info.needed = 1000000;
    // Raising the need is not enough by itself; the slider has to move to start a new wait. After
    // 0.1 s the warning counts as gone while its header is still about three quarters visible.
    card.slider->SetValue(0.1F);
    scene.Run(0.1F);
    ASSERT_FALSE(card.TooManyResourcesWarningShown());
    EXPECT_GT(header.Alpha(), 0.0F) << "fading out";
    EXPECT_LT(header.Alpha(), 1.0F);
    scene.Run(0.1F);
    EXPECT_FLOAT_EQ(header.Alpha(), 0.0F);
}

}  // namespace
}  // namespace game::converters_test::courier_dialog_test

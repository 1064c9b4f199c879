/*
 * Puts the sandwich offer's step elements, shop card, preview carousel and HUD entry into a test
 * scene, mostly over the services of a shared rig. Purchases are made straight in the rig; a
 * widget is then refreshed or set up again, and its texts, scale and active parts are read back.
 * The fixture binds the rig's services and the fakes into a sub-container that injects the
 * elements, the card and the previews. The carousel and the HUD entry are handed their services by
 * a direct construct call instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/platform/TextValues.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/sandwich/ui/ExpandableSandwichOfferButton.h"
#include "shop/sandwich/ui/SandwichOfferElementPreviewWidget.h"
#include "shop/sandwich/ui/SandwichOfferElementWidget.h"
#include "shop/sandwich/ui/SandwichOfferPreviewAutoScrollWidget.h"
#include "shop/sandwich/ui/SandwichOfferWidget.h"
#include "support/ClosedSandwichOffer.h"
#include "support/NullUiPool.h"
#include "tests/shop/offers/ui/OfferUiRig.h"
#include "tests/shop/sandwich/SandwichOfferRig.h"
#include "ui/controls/ProgressBar.h"

namespace game::sandwich_test {
namespace {

using K = OfferTypeId;

// Texts with their values filled in.
class FilledTexts final : public test_support::FakeLocalization {
public:
    // The base looks the template up by key and the values go into the returned copy, so the
    // stored template is unchanged for the next call. With a value of 1d 15h, "ends in {1}" comes
    // out as "ends in 1d 15h".
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override {
        std::string text = FakeLocalization::GetLocalizedString(key, values);
        FillTextValues(text, values);
        return text;
    }
};

class ShownOffers final : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId type) override { shown.push_back(type); }
    bool CanBeDisplayed(OfferTypeId type) override { return type == displayable; }
    std::vector<OfferTypeId> shown;
    OfferTypeId displayable = K::Unknown;
};

// The ladder's elements and the shop card over the sandwich services, on a Wednesday with
// the gold-key theme current.
class SandwichOfferWidgets : public offers_ui_test::OfferUiFixture {
protected:
    SandwichOfferWidgets() : views(scope->CreateSubContainer()) {
        // The clock is set before Start so that the services come up already on the Wednesday; the
        // gold-key steps read at the end depend on that day.
        rig.clock.Set(At(4, 9, 0));
        rig.Start();
        // Existing instances are bound, so the widgets act on the very objects a test inspects: a
        // purchase tapped in a widget shows up in rig.store.requested.
        views->Bind<ISandwichOfferFacade>().To<SandwichOfferFacade>().FromInstance(*rig.facade);
        views->Bind<IOfferServices>().To<OfferServices>().FromInstance(rig.offers);
        views->Bind<IStoreFacade>().To<test_support::FakeStore>().FromInstance(rig.store);
        views->Bind<IOfferFacade>().To<ShownOffers>().FromInstance(offers);
        views->Bind<IConfigsService>().To<ConfigsService>().FromInstance(rig.configs.service);
        views->Bind<ILocalizationService>().To<FilledTexts>().FromInstance(texts);
        views->Build();
        texts.texts["PROGRESS"] = "{1}";
        texts.texts["ENDS_IN"] = "ends in {1}";
        texts.texts["DAY_SHORT"] = "d";
        texts.texts["HOUR_SHORT"] = "h";
        steps = rig.Steps(kGold);
    }
    // The destructor body runs before members are destroyed, so the rig is stopped while the
    // container and the fakes still exist.
    ~SandwichOfferWidgets() override { rig.Stop(); }

    engine::GameObject& Part(engine::RectTransform& parent, const std::string& name) {
        return *scene.AddRect(name, &parent).gameObject();
    }
    SandwichOfferElementWidget& Element(std::size_t index) {
        return Element(steps[index], "Step" + std::to_string(index));
    }
    // Builds one element in the order it needs: parts assigned, services injected, then Setup,
    // which draws the first state from both. The dormant guard is a local and covers all three.
    // The name is a parameter because the element's error text can carry it, as the two-reward
    // case checks.
    SandwichOfferElementWidget& Element(const ISandwichOfferFacade::Step& step,
                                        const std::string& name) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name);
        auto* element = rect.gameObject()->AddComponent<SandwichOfferElementWidget>();
        element->claimableStateScaleMultiplier = 1.2F;
        element->claimableGlow = &Part(rect, "Glow");
        element->lockHolder = &Part(rect, "Lock");
        element->tint = &Part(rect, "Tint");
        element->rays = &Part(rect, "Rays");
        element->fakeButton = &Part(rect, "FakeButton");
        element->offerPurchaseButton = Part(rect, "Buy").AddComponent<OfferPurchaseButton>();
        element->amountText = Part(rect, "Amount").AddComponent<engine::Text>();
        views->Instantiator().InjectGameObject(*rect.gameObject());
        element->Setup(kGold, step);
        return *element;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& part) { return part->ActiveSelf(); }
    static float Scale(const SandwichOfferElementWidget& element) {
        return element.transform()->LocalScale().x;
    }

    static constexpr OfferTypeId kGold = K::Sandwich_ExpeditionGoldKey;
    SandwichOfferRig rig;
    ShownOffers offers;
    FilledTexts texts;
    // Declared after the rig and the fakes, so it is destroyed before them and does not outlive
    // the instances bound into it.
    std::unique_ptr<engine::DiContainer> views;
    std::vector<ISandwichOfferFacade::Step> steps;
};

// Buying the third of fourteen steps moves the glow, the scale and the lock on to the fourth;
// taps on other steps say why they cannot be bought.
TEST_F(SandwichOfferWidgets, ABoughtStepMovesTheMarkToTheNextAndTheOthersExplainThemselves) {
    // Two purchases before the elements are built make index 2 the next step, so Setup alone must
    // draw the third as claimable and the fourth as locked.
    rig.Buy(steps[0]);
    rig.Buy(steps[1]);
    std::vector<SandwichOfferElementWidget*> ladder;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ladder.push_back(&Element(i));
    }
    SandwichOfferElementWidget& third = *ladder[2];
    SandwichOfferElementWidget& fourth = *ladder[3];
    EXPECT_FLOAT_EQ(Scale(third), 1.2F);
    EXPECT_TRUE(Shown(third.claimableGlow));
    EXPECT_TRUE(Shown(fourth.lockHolder));

    rig.Buy(steps[2]);
    // Only these two are refreshed by hand. The fifth keeps the lock its Setup drew, which is
    // still right while the fourth is unbought.
    third.RefreshVisuals();
    fourth.RefreshVisuals();
    EXPECT_FLOAT_EQ(Scale(third), 1.0F);
    EXPECT_FALSE(Shown(third.claimableGlow));
    EXPECT_TRUE(Shown(third.tint));
    EXPECT_FALSE(Shown(third.fakeButton));
    EXPECT_FLOAT_EQ(Scale(fourth), 1.2F);
    EXPECT_TRUE(Shown(fourth.claimableGlow));
    EXPECT_FALSE(Shown(fourth.lockHolder));
    EXPECT_TRUE(Shown(ladder[4]->lockHolder));

    struct Tap {
        std::size_t step;
        const char* message;
    };
    // Index 3 is the next step here. Index 0 lies behind it and is bought; index 5 lies ahead with
    // index 4 still unbought, so the two taps get different refusals.
    for (const Tap tap : {Tap{0, "REWARD_ALREADY_CLAIMED"}, Tap{5, "CLAIM_PREVIOUS_REWARD"}}) {
        ladder[tap.step]->offerPurchaseButton->ClickPerformed();
        EXPECT_EQ(Message(), tap.message) << "step " << tap.step + 1;
        // Cleared so that the second tap cannot be judged by the text left from the first.
        HideMessage();
    }
    // Neither refused tap may reach the store, so the tap on the fourth step must then be the
    // single request, made for that step's own product.
    EXPECT_TRUE(rig.store.requested.empty());
    fourth.offerPurchaseButton->ClickPerformed();
    EXPECT_EQ(rig.store.requested, std::vector<StoreProductTypeId>{steps[3]->type});

    for (const auto& step : steps) {
        rig.Buy(step);
    }
    for (SandwichOfferElementWidget* element : ladder) {
        element->RefreshVisuals();
        EXPECT_FLOAT_EQ(Scale(*element), 1.0F) << "a finished ladder pulses nowhere";
        EXPECT_FALSE(Shown(element->lockHolder));
    }
    ladder.back()->offerPurchaseButton->ClickPerformed();
    EXPECT_EQ(Message(), "REWARD_ALREADY_CLAIMED");
}

// A step must carry exactly one reward: without one, or with more, the element says so and
// shows no amount.
TEST_F(SandwichOfferWidgets, AStepWithoutASingleRewardIsLoggedAndShownEmpty) {
    EXPECT_EQ(Element(0).amountText->GetText(),
              std::to_string(steps[0]->rewardPacks.front().amount));
    struct Case {
        std::size_t packs;
        const char* name;
        std::string error;
    };
    const Case cases[] = {
        {0, "NoReward", "Reward is missing in sandwich element data"},
        {2, "TwoRewards", "Current UI has single reward icon TwoRewards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy is altered, since steps[0] is read again for the next case. The assign call fills
        // the list with c.packs copies of its first pack: none for 0, two for 2.
        auto step = std::make_shared<StoreProductConfig>(*steps[0]);
        step->rewardPacks.assign(c.packs, steps[0]->rewardPacks.front());
        // The capture must exist before the element is built, because the error is logged inside
        // Element. A new one for each case keeps the first error out of the second check.
        engine::LogCapture log;
        SandwichOfferElementWidget& element = Element(step, c.name);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        EXPECT_EQ(element.amountText->GetText(), "");
    }
}

// The card shows the bought share; an unknown kind is refused, logged.
TEST_F(SandwichOfferWidgets, TheCardShowsTheBoughtShareOfTheLadder) {
    for (std::size_t i = 0; i < 5; ++i) {
        rig.Buy(steps[i]);
    }
    SandwichOfferWidget* card = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Card");
        card = rect.gameObject()->AddComponent<SandwichOfferWidget>();
        card->progressBar = Part(rect, "Bar").AddComponent<ProgressBar>();
        card->progressBarText = Part(rect, "Caption").AddComponent<engine::Text>();
        card->timerText = Part(rect, "Timer").AddComponent<engine::Text>();
        views->Instantiator().InjectGameObject(*rect.gameObject());
    }
    engine::LogCapture log;
    // The refused call comes first because it must leave the card usable: the next Setup on the
    // same card is expected to fill it.
    card->Setup(K::Unknown);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Trying to setup SandwichOfferWidget with Unknown OfferTypeId"));
    card->Setup(kGold);
    // Five of fourteen gives the caption 5/14 and a bar value of about 0.357, so the bar holds a
    // share between 0 and 1, not a step count.
    EXPECT_EQ(card->progressBarText->GetText(), "5/14");
    EXPECT_NEAR(card->progressBar->Value(), 5.0F / 14.0F, 1e-4F);
    // One day and 15 hours are 39 hours, which from Wednesday 9:00 lead to the midnight that opens
    // Friday. Only this part is searched for, so other text may surround it.
    EXPECT_NE(card->timerText->GetText().find("ends in 1d 15h"), std::string::npos)
        << card->timerText->GetText();
}

// Makes a fresh preview for every take.
class PreviewPool final : public test_support::NullUiPool {
public:
    explicit PreviewPool(std::function<engine::Component*()> make) : make_(std::move(make)) {}
    // The address, kind and cancellation token are ignored. The preview is made inside the call
    // and the returned task already has its result.
    Taken TakeByAddress(std::string, const ComponentKind&, engine::CancellationToken) override {
        return Taken::FromResult(make_());
    }

private:
    std::function<engine::Component*()> make_;
};

// Fourteen steps with five bought: nine previews, the first the sixth step; the eighth move
// shows the last preview, which then goes first and the row starts over. One step left: one
// preview and no carousel.
TEST_F(SandwichOfferWidgets, TheCarouselHoldsTheStepsLeftAndStartsOverFromTheLast) {
    for (std::size_t i = 0; i < 5; ++i) {
        rig.Buy(steps[i]);
    }
    int made = 0;
    PreviewPool pool([&]() -> engine::Component* {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Preview" + std::to_string(made++));
        auto* preview = rect.gameObject()->AddComponent<SandwichOfferElementPreviewWidget>();
        views->Instantiator().InjectGameObject(*rect.gameObject());
        return preview;
    });
    SandwichOfferPreviewAutoScrollWidget* carousel = nullptr;
    engine::RectTransform* row = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Carousel");
        carousel = rect.gameObject()->AddComponent<SandwichOfferPreviewAutoScrollWidget>();
        row = &scene.AddRect("Row", &rect);
        carousel->previewWidgetsParent = row;
        carousel->lockImage = Part(rect, "Lock").AddComponent<engine::Image>();
    }
    carousel->ConstructCarousel(pool, *rig.facade);
    carousel->Setup(kGold);
    rig.Frames(2);  // the takes end on the next update
    // Fourteen less five bought leaves nine. The check is fatal because front and back below need
    // a filled list.
    ASSERT_EQ(carousel->Previews().size(), 9U);
    EXPECT_TRUE(carousel->CarouselRunning());
    EXPECT_EQ(carousel->Previews().front()->ProductConfig(), steps[5]);
    // Kept now, because starting over moves this preview to the front, and back would then give
    // another one.
    const SandwichOfferElementPreviewWidget* ninth = carousel->Previews().back();
    // Moves are reported by hand instead of waiting for the animation. Each adds one to the index,
    // so after seven the eighth preview is current.
    for (int move = 1; move <= 7; ++move) {
        carousel->OnMoveCompleted();
        EXPECT_EQ(carousel->CurrentElementIndex(), move);
    }
    // Gives the row a known non-zero x, so that the 0 expected below must come from starting over.
    row->SetAnchoredPosition({-7 * SandwichOfferPreviewAutoScrollWidget::SINGLE_SCROLL_OFFSET, 0});
    carousel->OnMoveCompleted();
    EXPECT_EQ(carousel->CurrentElementIndex(), 0);
    EXPECT_EQ(carousel->Previews().front(), ninth);
    EXPECT_EQ(ninth->transform()->SiblingIndex(), 0);
    EXPECT_FLOAT_EQ(row->AnchoredPosition().x, 0.0F);

    for (std::size_t i = 5; i < 13; ++i) {
        rig.Buy(steps[i]);
    }
    // A second Setup must replace the nine old previews: the count has to be 1, not 10.
    carousel->Setup(kGold);
    rig.Frames(2);
    ASSERT_EQ(carousel->Previews().size(), 1U);
    EXPECT_FALSE(carousel->CarouselRunning());
}

// An offer that is always open, with the time left set by the test. Time() and the direct call
// both read open.left, so they agree whichever one the button asks.
class SecondsLeft final : public test_support::ClosedSandwichOffer {
public:
    class Window final : public ISandwichOfferTimeService {
    public:
        void Initialize() override {}
        bool IsOfferActive() const override { return true; }
        engine::Event<bool>& OnOfferActivityChanged() override { return changed; }
        std::int64_t GetOfferSecondsLeft() override { return left; }
        engine::Event<bool> changed;
        std::int64_t left = 0;
    };
    ISandwichOfferTimeService& Time() override { return open; }
    bool IsOfferActive() override { return true; }
    double GetOfferSecondsLeft() override { return static_cast<double>(open.left); }
    Window open;
};

// The HUD entry's expiry label: shown with two hours left, not a second before.
TEST_F(SandwichOfferWidgets, TheHudEntryWarnsInTheWindowsLastTwoHours) {
    SecondsLeft window;
    ExpandableSandwichOfferButton* entry = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        entry = scene.AddRect("Entry").gameObject()->AddComponent<ExpandableSandwichOfferButton>();
    }
    entry->ConstructSandwich(window, texts, offers);
    // The limit is 2 * 3600 = 7200 seconds and belongs to the shown side: 7201 hides the label,
    // 7200 shows it. One entry answers all three cases, so it must go by the current time left and
    // not by a value kept from construction.
    for (const auto& [left, shown] :
         {std::pair{7201LL, false}, std::pair{7200LL, true}, std::pair{60LL, true}}) {
        window.open.left = left;
        EXPECT_EQ(entry->ShouldShowExpireLabel(), shown) << left << " s left";
    }
}

}  // namespace
}  // namespace game::sandwich_test

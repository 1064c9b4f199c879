/*
 * Checks the garage screen from the outside: the tests set saved progress, stock, clock and config
 * through fakes, press buttons or raise events, and read back what the cards and dialogs show. One
 * fixture builds single objective cards by hand; a second extends it with the garage and truck
 * dialogs and is itself the pool those cards come from. Both rest on a level 0 widened to three
 * objectives worth 1, 2 and 4 gears, which is where totals such as 2/7 come from. Time is driven
 * by hand in separate kinds: the rig's clock for objective durations, tweens for animations, and
 * the routine runner for delays and next-frame steps. Config edits have to come before the Setup
 * or the opening that is meant to read them.
 */
#include <gtest/gtest.h>

#include "engine/tasks/TaskCompletionSource.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/records/DatabaseConfig.h"
#include "config/records/GarageConfig.h"
#include "config/records/ResourceConfigs.h"
#include "economy/ui/MissingItemInfoWidget.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "hub/garage/GarageDialog.h"
#include "hub/garage/GarageDialogs.h"
#include "hub/garage/GarageObjectiveWidget.h"
#include "hub/garage/GarageObjectiveWidgetAnimations.h"
#include "hub/garage/IGarageObjectiveWidgetPool.h"
#include "hub/garage/MechanicUIAnimations.h"
#include "hub/garage/TruckUpgradeDialog.h"
#include "persistence/records/InventorySaveData.h"
#include "support/FakeLocalization.h"
#include "support/ManualCoroutineRunner.h"
#include "tests/hub/garage/GarageSceneFixture.h"
#include "ui/controls/ProgressBar.h"

namespace garage_test {
namespace {

// Counts the offers asked for and drops the offer type, so a test can tell that an offer was shown
// but not which one.
class Offers : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId) override { ++shown; }
    int shown = 0;
};

// Cards built as the card template lays them out: buttons, sections, texts and three cells.
class GarageCards : public GarageScene {
protected:
    // The copy is changed before it is added, so the first objective keeps its own price of 5 Wood
    // and reward of 1 gear. With the second objective's 2 gears the level is now worth 1 + 2 + 4 =
    // 7.
    GarageCards() {
        // A third objective at level 0: 4 gears, 30 s, 1 Wood.
        CarLevelObjectivesConfig third = Garage().carLevels[0].objectives[0];
        third.reward = 4;
        third.objectiveDurationInSeconds = 30;
        third.requiredResources[0].amount = 1;
        Garage().carLevels[0].objectives.push_back(third);
    }
    // The service hands the config out as const; the cast lets a test edit the very record the
    // cards read. A card on screen takes up such an edit at its next Setup.
    GarageConfig& Garage() {
        return const_cast<GarageConfig&>(*rig.configs.service.GarageConfig());
    }
    // Returns the object rather than its rect, so that a caller can add a component in the same
    // expression.
    engine::GameObject* Child(engine::RectTransform& parent, const std::string& name) {
        return scene.AddRect(name, &parent).gameObject();
    }
    // Builds a new card on each call and leaves it without an objective: a test has to call Setup
    // before it reads any looks. Calling it twice gives two independent cards that hear the same
    // claim and inventory events.
    GarageObjectiveWidget& Card() {
        GarageObjectiveWidget* card = nullptr;
        {
            // The guard lives for the inner block, so the references are wired and the injection
            // is done before the world may start the card. Wiring a field after the block would be
            // too late for code that reads it at start.
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& root = scene.AddRect("GarageObjectiveWidget");
            // The size matters later: folding away takes the height to 0, and the next opening
            // must bring back exactly 300 by 160.
            root.SetSizeDelta({300.0F, 160.0F});
            card = root.gameObject()->AddComponent<GarageObjectiveWidget>();
            auto* looks = root.gameObject()->AddComponent<GarageObjectiveWidgetAnimations>();
            looks->rectTransform = &root;
            looks->elementCanvasGroup = root.gameObject()->AddComponent<engine::CanvasGroup>();
            looks->lockImage = Child(root, "Lock");
            looks->overlays.emplace_back(Child(root, "Overlay")->AddComponent<engine::Image>());
            card->animationComponent = looks;
            card->outlineImage = Child(root, "Outline")->AddComponent<engine::Image>();
            card->glowImage = Child(root, "Glow")->AddComponent<engine::Image>();
            // Both highlight images start hidden, so a test that finds the glow shown knows that
            // the focus flash did it.
            card->outlineImage->gameObject()->SetActive(false);
            card->glowImage->gameObject()->SetActive(false);
            card->claimButtonGearsRectTransform = &scene.AddRect("ClaimGears", &root);
            card->upgradeTimeText = Child(root, "UpgradeTime")->AddComponent<engine::Text>();
            card->gearSprite = "Sprites/UI/Gear";
            card->upgradeButton = Child(root, "Upgrade")->AddComponent<Button>();
            card->claimButton = Child(root, "Claim")->AddComponent<Button>();
            card->skipPopupButton = Child(root, "Skip")->AddComponent<Button>();
            card->getMissingResourcePopupButton = Child(root, "GetMissing")->AddComponent<Button>();
            card->tradeButton = Child(root, "Trade")->AddComponent<Button>();
            card->goToExpeditionButton = Child(root, "GoToExpedition")->AddComponent<Button>();
            card->expeditionAvailableObject = Child(root, "ExpeditionAvailable");
            card->expeditionNotAvailableObject = Child(root, "ExpeditionNotAvailable");
            card->objectiveInfo = Child(root, "ObjectiveInfo");
            card->requirementsObject = Child(root, "Requirements");
            card->inProgressObject = Child(root, "InProgress");
            // There are more cells than these objectives have prices: with one required resource
            // cell 0 is filled and the others are hidden.
            for (int i = 0; i < 3; ++i) {
                engine::GameObject* cell = Child(root, "Cell" + std::to_string(i));
                auto* requirement = cell->AddComponent<MissingItemInfoWidget>();
                requirement->amountText =
                    Child(*cell->GetComponent<engine::RectTransform>(), "Amount")
                        ->AddComponent<engine::Text>();
                // The outline sits on the cell itself, and its sprite tells whether the
                // requirement is met. The two names differ so that a test can read the state from
                // the sprite's name.
                requirement->outlineImage = cell->AddComponent<engine::Image>();
                requirement->meetRequirementSprite = "Met";
                requirement->notMeetRequirementSprite = "NotMet";
                card->resourceRequirements.emplace_back(requirement);
            }
            // Comes after the components and cells are in place, so that the whole card is
            // injected in one go.
            container.Instantiator().InjectGameObject(*root.gameObject());
        }
        return *card;
    }
    // The length is what the tests time against: a clip of 1.2 s still plays after 1.1 s and is
    // over after 1.3 s. The clip is held by the returned transition, so playback can be compared
    // by the clip's pointer.
    static engine::ClipTransition Clip(const std::string& name, float length) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        engine::ClipTransition transition;
        transition.clip = engine::AssetRef<engine::AnimationClip>(name, std::move(clip));
        return transition;
    }
    // Looks at the button's own object, so a button can count as shown while a section elsewhere
    // on the card is hidden.
    static bool Shown(const engine::Ref<Button>& button) {
        return button->gameObject()->ActiveSelf();
    }
};

// Walks the third card from locked to open. The lock follows the claim of the objective just
// before it, index 1 for index 2; neither a start of its own nor a claim of index 0 opens it.
TEST_F(GarageCards, ACardStaysLockedUntilTheObjectiveBeforeItIsClaimed) {
    GarageObjectiveWidget& first = Card();
    GarageObjectiveWidget& third = Card();
    first.Setup(0, 0, 0.0F);
    // A started objective behind a lock is the hard case: the card must stay locked and its
    // upgrade button dead although the record says that work has begun.
    rig.StartedAgo(0, 2, 5);  // started by other means
    third.Setup(0, 2, 0.12F);
    EXPECT_TRUE(first.Unlocked());
    EXPECT_FALSE(third.Unlocked());
    EXPECT_TRUE(third.animationComponent->lockImage->ActiveSelf());
    engine::Image& overlay = *third.animationComponent->overlays[0];
    EXPECT_TRUE(overlay.gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(overlay.GetColor().a, 0.75F);
    EXPECT_FALSE(third.upgradeButton->Interactable());

    rig.Claimed(0, 0);
    EXPECT_FALSE(third.Unlocked());
    rig.Claimed(0, 1);  // the claim event unlocks it visibly, after the activate delay
    EXPECT_TRUE(third.Unlocked());
    // The rule and the looks part here: Unlocked() answers true at once, while the lock image
    // waits for the animation.
    EXPECT_TRUE(third.animationComponent->lockImage->ActiveSelf());
    Tweens(0.16F);
    EXPECT_FALSE(third.animationComponent->lockImage->ActiveSelf());
    EXPECT_TRUE(overlay.gameObject()->ActiveSelf()) << "fading out";
    EXPECT_LT(overlay.GetColor().a, 0.75F);
    // 0.41 s after the claim the fade is over, and the overlay is switched off rather than left
    // active at zero alpha.
    Tweens(0.25F);
    EXPECT_FALSE(overlay.gameObject()->ActiveSelf());
}

// Parts that are zero are left out, and seconds are dropped once there are hours: 3725 s is 1 h, 2
// min and 5 s and reads "1h 2m", while 90 s keeps its seconds as "1m 30s".
TEST_F(GarageCards, TheDurationReadsInTimeUnitsWithSecondsLeftOutBesideHours) {
    // The unit letters come from the localization, so without these entries the expected texts
    // could not match.
    texts.texts = {{"HOUR_SHORT", "h"}, {"MINUTE_SHORT", "m"}, {"SECOND_SHORT", "s"}};
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{30, "30s"}, {60, "1m"}, {90, "1m 30s"}, {3725, "1h 2m"}};
    GarageObjectiveWidget& card = Card();
    for (const auto& c : cases) {
        // One card serves all cases, so this also shows that Setup reads the duration anew instead
        // of keeping the first one.
        Garage().carLevels[0].objectives[2].objectiveDurationInSeconds = c.seconds;
        card.Setup(0, 2, 0.0F);
        EXPECT_EQ(card.upgradeTimeText->GetText(), c.shown) << c.seconds;
    }
}

// Follows one objective through its life on a single card: short of Wood, ready to start, in
// progress, finished, claimed. At each stage the button for the next step shows and the one it
// replaces is gone.
TEST_F(GarageCards, TheButtonsFollowTheObjectivesState) {
    GarageObjectiveWidget& card = Card();
    card.Setup(0, 0, 0.0F);
    EXPECT_FALSE(Shown(card.upgradeButton)) << "no Wood";
    EXPECT_TRUE(Shown(card.tradeButton)) << "Wood comes from the trader";
    EXPECT_FALSE(Shown(card.getMissingResourcePopupButton));
    MissingItemInfoWidget& wood = *card.resourceRequirements[0];
    EXPECT_TRUE(wood.gameObject()->ActiveSelf());
    EXPECT_FALSE(card.resourceRequirements[1]->gameObject()->ActiveSelf());
    EXPECT_EQ(wood.amountText->GetText(), "0/5");
    EXPECT_EQ(wood.outlineImage->GetSprite()->name, "NotMet");

    // No Setup follows this line on purpose: the texts, sprite and buttons must change from the
    // inventory event alone.
    rig.stock.Hold("Wood", 5);  // the inventory event refreshes the card
    EXPECT_EQ(wood.amountText->GetText(), "5/5");
    EXPECT_EQ(wood.outlineImage->GetSprite()->name, "Met");
    EXPECT_TRUE(Shown(card.upgradeButton));
    EXPECT_FALSE(Shown(card.tradeButton));
    // Starting takes the full price, 5 Wood of the 5 held, and swaps the requirements section for
    // the progress section.
    card.upgradeButton->OnClick.Raise();
    EXPECT_EQ(rig.stock.Amount("Wood"), 0);
    EXPECT_TRUE(Shown(card.skipPopupButton));
    EXPECT_FALSE(Shown(card.upgradeButton));
    EXPECT_TRUE(card.inProgressObject->ActiveSelf());
    EXPECT_FALSE(card.requirementsObject->ActiveSelf());

    // The objective takes 60 s, so this lands exactly on its end, which already counts as
    // finished. The new Setup makes the card read the moved clock.
    rig.Pass(60);
    card.Setup(0, 0, 0.0F);
    EXPECT_TRUE(Shown(card.claimButton));
    EXPECT_FALSE(card.objectiveInfo->ActiveSelf());
    int over = 0;
    card.OnDisappearAnimationOver.Subscribe([&](GarageObjectiveWidget& done) {
        EXPECT_EQ(&done, &card);
        ++over;
    });
    // No flight is held in this test, so the first claim reports its end within the click. The
    // second click must add neither another report nor another gear.
    card.claimButton->OnClick.Raise();
    card.claimButton->OnClick.Raise();  // refused: already claimed
    EXPECT_EQ(over, 1);
    EXPECT_EQ(rig.objectives.GetCollectedGears(0), 1);
    // The level's first claim: nothing collected before it.
    ASSERT_EQ(rig.analytics.upgrades.size(), 1U);
    // The analytics count levels from one: level index 0 is sent as 1. The total is taken before
    // the new gear is added, hence 0 beside a gain of 1.
    EXPECT_EQ(rig.analytics.upgrades[0].level, 1);
    EXPECT_EQ(rig.analytics.upgrades[0].gained, 1);
    EXPECT_EQ(rig.analytics.upgrades[0].total, 0);
    EXPECT_EQ(rig.analytics.upgrades[0].price,
              (std::vector<std::pair<std::string, int>>{{"Wood", 5}}));
}

// The expedition button looks reached only when its unique item's expedition is; a resource
// that is not unique has nothing to reach.
TEST_F(GarageCards, TheExpeditionButtonLooksFollowWhetherTheItemsZoneIsReached) {
    // The inputs and the expected look of one case. The button looks available when the resource
    // is not unique, or when it is unique, has an expedition and that expedition is reached; both
    // later conditions are needed together.
    struct Case {
        const char* name;
        SourceType source;
        bool inExpedition;
        bool reached;
        bool available;
    };
    const Case cases[] = {
        {"not unique", SourceType::Gatherable, false, false, true},
        {"unique in a reached zone", SourceType::Unique, true, true, true},
        {"unique in a zone not reached", SourceType::Unique, true, false, false},
        {"unique in no expedition", SourceType::Unique, false, false, false},
    };
    // The price below points at this same record, so changing its source type inside the loop
    // changes what the next card reads.
    auto key = std::make_shared<ResourceConfig>();
    key->key = "Key";
    ResourcePack& price = Garage().carLevels[0].objectives[0].requiredResources[0];
    price.resource = engine::AssetRef<ResourceBaseConfig>("Key", key);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        key->sourceType = c.source;
        // Clears what the case before left behind; otherwise the last case would still find the
        // expedition set by the third.
        zones.itemExpedition.reset();
        if (c.inExpedition) {
            zones.itemExpedition = SpecificExpedition(ExpeditionZoneName::ShoppingMall, 1);
        }
        zones.reached = c.reached;
        // A new card for each case keeps looks set by an earlier case from passing for the right
        // answer.
        GarageObjectiveWidget& card = Card();
        card.Setup(0, 0, 0.0F);
        EXPECT_EQ(card.expeditionAvailableObject->ActiveSelf(), c.available);
        EXPECT_EQ(card.expeditionNotAvailableObject->ActiveSelf(), !c.available);
    }
    // Comes from the last case, a unique item that no expedition holds: the card shows it as not
    // available and reports the missing expedition too.
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "There is no expedition with item Key"));
}

// A unique item already collected covers its requirement on the card: it reads 1 of 1.
TEST_F(GarageCards, ACollectedUniqueItemReadsOneOfOne) {
    // The collected item is recorded in the forms the code looks up: the save holds the item's id,
    // "wood_item", while the stock holds the resource's key, "Wood". No Wood is put in stock, so
    // the 1 in "1/1" comes from these records.
    rig.items.woodIsUnique = true;
    rig.saves.LoadData<InventorySaveData>()->collectedUniqueItemsIds.push_back("wood_item");
    rig.stock.collectedUniqueKeys.emplace_back("Wood");
    // The shipped price of 5 would not be covered by one collected item, so the requirement is cut
    // to 1.
    Garage().carLevels[0].objectives[0].requiredResources[0].amount = 1;
    GarageObjectiveWidget& card = Card();
    card.Setup(0, 0, 0.0F);
    MissingItemInfoWidget& wood = *card.resourceRequirements[0];
    EXPECT_EQ(wood.amountText->GetText(), "1/1");
    EXPECT_EQ(wood.outlineImage->GetSprite()->name, "Met");
    EXPECT_TRUE(Shown(card.upgradeButton)) << "nothing is missing";
}

// The card grows in after its delay; a claim flies its gears and folds the card away, and only
// the flight's end hands the card back.
TEST_F(GarageCards, ACardOpensAfterItsDelayAndAClaimFliesItsGearsBeforeItIsDone) {
    GarageObjectiveWidget& card = Card();
    engine::RectTransform& rect = *card.animationComponent->rectTransform;
    // Objective 1 needs two things to be claimable: the objective before it claimed, and a start
    // longer ago than its 120 s, here 200 s.
    rig.Claimed(0, 0);
    rig.StartedAgo(0, 1, 200);
    // The delay is 0.06 s: after 0.05 s the card still has zero scale, and at 0.5 s in all it has
    // finished growing.
    card.Setup(0, 1, 0.06F);
    EXPECT_EQ(rect.LocalScale(), engine::Vector3::zero);
    Tweens(0.05F);
    EXPECT_EQ(rect.LocalScale(), engine::Vector3::zero) << "still waiting for its delay";
    Tweens(0.45F);
    EXPECT_EQ(rect.LocalScale(), engine::Vector3::one);
    EXPECT_EQ(rect.SizeDelta(), engine::Vector2(300.0F, 160.0F));

    // Keeps the flight open until the test ends it by hand, so the fold and the end of the flight
    // can be told apart.
    flights.hold = true;
    int over = 0;
    card.OnDisappearAnimationOver.Subscribe([&](GarageObjectiveWidget&) { ++over; });
    card.claimButton->OnClick.Raise();
    ASSERT_EQ(flights.shown.size(), 1U);
    const SpriteFlightData& gears = flights.shown[0];
    EXPECT_EQ(gears.solidAmount, 2) << "the objective's reward";
    EXPECT_EQ(gears.flightType, FlightType::FromUI);
    EXPECT_EQ(gears.sprite, "Sprites/UI/Gear");
    EXPECT_EQ(gears.spawnPosition, card.claimButtonGearsRectTransform->Position());
    // The fold is done by now: the height is 0 while the width stays, and the card is fully
    // transparent. It still must not be handed back, or the pool could reuse it while its gears
    // are in the air.
    Tweens(0.15F);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 0.0F);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 300.0F);
    EXPECT_EQ(rect.LocalScale(), engine::Vector3(0.6F, 0.0F, 0.0F));
    EXPECT_FLOAT_EQ(card.animationComponent->elementCanvasGroup->Alpha(), 0.0F);
    EXPECT_EQ(over, 0) << "the gears are still flying";
    // Stands in for the last gear landing; the card may report its end from here on.
    gears.onEnd();
    EXPECT_EQ(over, 1);

    // Back from the pool, the card opens at its full size again.
    card.Setup(0, 0, 0.0F);
    // The claim left the card at zero height and zero alpha, so Setup and the opening have to
    // restore both, not just the scale.
    Tweens(0.45F);
    EXPECT_EQ(rect.SizeDelta(), engine::Vector2(300.0F, 160.0F));
    EXPECT_FLOAT_EQ(card.animationComponent->elementCanvasGroup->Alpha(), 1.0F);
}

// The identifier is built from the level index, the objective index and what is offered:
// "gr_0_1_time" for a skip, "gr_0_1_Metal" for the missing resource.
TEST_F(GarageCards, OffersCarryTheObjectivesAdIdentifiers) {
    GarageObjectiveWidget& card = Card();
    rig.StartedAgo(0, 1, 10);
    card.Setup(0, 1, 0.06F);
    card.Skip();
    ASSERT_EQ(paid.skips.size(), 1U);
    EXPECT_EQ(paid.skips[0].adData.identifier, "gr_0_1_time");
    // The offer carries the objective's whole duration, although 10 s of it have already passed.
    EXPECT_EQ(paid.skips[0].duration, 120);
    // The offer answers with a new start time. Moving the start back by the full 120 s makes the
    // time passed equal to the duration, which completes the objective.
    paid.skips[0].onStartTimeUpdated(
        Helper::Time().ToFormattedDateTime(rig.clock.now.AddSeconds(-120)));
    EXPECT_TRUE(rig.objectives.IsObjectiveCompleted(0, 1));

    // A resource that no trader sells is offered for an ad or gems.
    auto& metal = const_cast<ResourceBaseConfig&>(
        *Garage().carLevels[0].objectives[1].requiredResources[0].resource.Get());
    // The config record is changed in place, so its source type is kept here and put back before
    // the next ASSERT, which could leave the test early.
    const SourceType shipped = metal.sourceType;
    metal.sourceType = SourceType::Gatherable;
    card.Setup(0, 1, 0.06F);
    card.GetMissingResource();
    metal.sourceType = shipped;
    ASSERT_EQ(paid.gets.size(), 1U);
    EXPECT_EQ(paid.gets[0].adData.identifier, "gr_0_1_Metal");
    EXPECT_EQ(paid.gets[0].totalAmountNeeded, 5);
    EXPECT_EQ(paid.gets[0].source, "garage_start_objective:get_more_resource");
}

// With VIP no paid offer is made. The start moves to 60 s before now, the objective's whole
// duration, and replaces the start of 10 s ago; the text must have the format that the save uses.
TEST_F(GarageCards, TheVipSkipCompletesAtOnceAndStoresTheSavedDateForm) {
    premium.vip = true;
    GarageObjectiveWidget& card = Card();
    rig.StartedAgo(0, 0, 10);
    card.Setup(0, 0, 0.0F);
    card.Skip();
    EXPECT_TRUE(paid.skips.empty());
    EXPECT_TRUE(rig.objectives.IsObjectiveCompleted(0, 0));
    EXPECT_EQ(rig.objectives.GetLevelObjectiveData(0, 0).startTime,
              rig.clock.now.AddSeconds(-60).Format("yyyy/MM/dd HH:mm:ss"));
}

// The mechanic of the garage screen idles, cheers with its sound at a claim, then idles again.
TEST_F(GarageCards, TheMechanicCheersAtEveryClaimAndGoesBackToIdling) {
    // Sounds are counted by event name, so the claim sound needs a name before the mechanic can be
    // heard.
    sounds.events.garageUpgrade = "garageUpgrade";
    MechanicUIAnimations* mechanic = nullptr;
    {
        // The player and both clips are set before the guard goes, because the mechanic starts to
        // idle on its own, with no further call from the test.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Mechanic");
        mechanic = rect.gameObject()->AddComponent<MechanicUIAnimations>();
        mechanic->animationPlayer = rect.gameObject()->AddComponent<engine::AnimationPlayer>();
        mechanic->idleAnimationClip = Clip("MechanicIdle", 2.0F);
        mechanic->claimAnimationClip = Clip("MechanicClaim", 1.2F);
        container.Instantiator().InjectGameObject(*rect.gameObject());
    }
    const auto playing = [&](const engine::ClipTransition& clip) {
        return mechanic->animationPlayer->IsPlayingClip(clip.clip.Get());
    };
    EXPECT_TRUE(playing(mechanic->idleAnimationClip));

    rig.Claimed(0, 0);
    EXPECT_TRUE(playing(mechanic->claimAnimationClip));
    EXPECT_EQ(sounds.Plays("garageUpgrade"), 1);
    // The claim clip lasts 1.2 s. The checks at 1.1 s and 1.3 s stand on either side of its end,
    // so going back too early or too late fails.
    Tweens(1.1F);
    EXPECT_TRUE(playing(mechanic->claimAnimationClip)) << "the clip still plays";
    Tweens(0.2F);
    EXPECT_TRUE(playing(mechanic->idleAnimationClip));

    mechanic->gameObject()->SetActive(false);
    // The claim itself still goes through; the count staying at 1 shows that a hidden mechanic
    // does not react to it.
    rig.Claimed(0, 1);
    EXPECT_EQ(sounds.Plays("garageUpgrade"), 1) << "not listening while hidden";
}

// The garage dialog over the cards above, a manual routine runner and a pool that builds cards.
class GarageDialogs : public GarageCards, public IGarageObjectiveWidgetPool {
protected:
    // The bindings are complete and the container built before the first dialog is made, since
    // making a dialog injects it. The fixture binds itself as the pool, so the cards the garage
    // takes and returns pass through Take and Put below.
    GarageDialogs() {
        engine::DiContainer& c = *dialogContainer;
        c.Bind<IGarageObjectiveWidgetPool>().To<GarageDialogs>().FromInstance(*this);
        c.Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(rig.clock);
        c.Bind<ICoroutineRunner>().To<test_support::ManualCoroutineRunner>().FromInstance(routines);
        c.Bind<IOfferFacade>().To<Offers>().FromInstance(offers);
        c.Build();
        truck = &MakeDialog<TruckUpgradeDialog>("TruckUpgradeDialog");
        // The bar and its fill are wired in the set-up call, ahead of injection; the progress text
        // can follow afterwards, as it is needed once the garage draws its progress.
        garage = &MakeDialog<GarageDialog>("GarageDialog", [this](GarageDialog& dialog) {
            engine::RectTransform& rect = *dialog.GetComponent<engine::RectTransform>();
            dialog.progressBar = Child(rect, "GearBar")->AddComponent<ProgressBar>();
            dialog.fillImage = Child(rect, "GearBarFill")->AddComponent<engine::Image>();
        });
        garage->progressText = Child(*garage->GetComponent<engine::RectTransform>(), "Progress")
                                   ->AddComponent<engine::Text>();
    }
    // The dialogs reach this pool and the members below: they go first.
    ~GarageDialogs() override {
        scenes.started.Raise();
        test_support::DestroyAllObjects(scene.GetWorld());
    }
    // The set-up fills what the injection reads.
    template <typename D>
    D& MakeDialog(const std::string& name, const std::function<void(D&)>& setUp = {}) {
        // Unlike in Card, the guard lasts to the end of the function, so the dialog is already
        // inactive when it goes and does not open while it is being built.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name);
        D* dialog = rect.gameObject()->AddComponent<D>();
        if (setUp) {
            setUp(*dialog);
        }
        dialogContainer->Instantiator().InjectGameObject(*rect.gameObject());
        // Dialogs are found through this manager: the truck dialog follows a level-up, and the
        // map's request reaches the garage this way.
        ui.Register(*dialog);
        rect.gameObject()->SetActive(false);
        return *dialog;
    }
    // Normally finishes at once with a new card. With holdCards set, it adds a source to held and
    // waits until the test sets that source's result, which leaves room to close the garage in
    // between.
    engine::Task<GarageObjectiveWidget*> Take() override {
        if (holdCards) {
            held.emplace_back();
            GarageObjectiveWidget* card = co_await held.back().GetTask();
            co_return card;
        }
        co_return &Card();
    }
    // Just notes the card: it is not handed out again, so put shows the returns in order while
    // Take goes on building new ones.
    void Put(GarageObjectiveWidget& widget) override { put.push_back(&widget); }
    // Switches the object on without going through GarageDialog::Open, then runs a frame so that
    // the cards taken asynchronously can arrive. Tests that need the dialog's own open state call
    // garage->Open() as well.
    void Open() {
        garage->gameObject()->SetActive(true);
        Frames(1);
    }
    std::string ProgressText() const { return garage->progressText->GetText(); }

    // A child container: the dialogs' bindings are added here, while the cards are still injected
    // from the parent.
    std::unique_ptr<engine::DiContainer> dialogContainer = container.CreateSubContainer();
    test_support::ManualCoroutineRunner routines;
    Offers offers;
    TruckUpgradeDialog* truck = nullptr;
    GarageDialog* garage = nullptr;
    std::vector<GarageObjectiveWidget*> put;
    // While set, each card is handed out only when the test releases it.
    bool holdCards = false;
    std::vector<engine::TaskCompletionSource<GarageObjectiveWidget*>> held;
};

// The delay goes by objective index, 0.06 s a step, not by place in the list: with index 1
// claimed, the second card has index 2 and waits 0.12 s. The claimed objective's 2 gears give
// "2/7".
TEST_F(GarageDialogs, OpenObjectivesGetCardsWithDelaysByTheirIndex) {
    rig.Claimed(0, 1);
    Open();
    ASSERT_EQ(garage->ObjectiveWidgets().size(), 2U);
    EXPECT_EQ(garage->ObjectiveWidgets()[0]->ObjectiveIndex(), 0);
    EXPECT_FLOAT_EQ(garage->ObjectiveWidgets()[0]->AppearDelay(), 0.0F);
    EXPECT_EQ(garage->ObjectiveWidgets()[1]->ObjectiveIndex(), 2);
    EXPECT_FLOAT_EQ(garage->ObjectiveWidgets()[1]->AppearDelay(), 0.12F);
    EXPECT_EQ(ProgressText(), "2/7");

    // A claimed card goes back to the pool and the bar moves.
    rig.StartedAgo(0, 0, 100);
    // Objective 0 takes 60 s and began 100 s ago, so the claim is accepted; its 1 gear moves the
    // text from "2/7" to "3/7".
    garage->ObjectiveWidgets()[0]->Claim();
    EXPECT_EQ(put.size(), 1U);
    EXPECT_EQ(garage->ObjectiveWidgets().size(), 1U);
    EXPECT_EQ(ProgressText(), "3/7");
}

// A card made after the garage was closed goes back to the pool instead of onto the closed
// dialog, and a reopening shows each open objective once.
TEST_F(GarageDialogs, ACardMadeAfterTheGarageClosedGoesBackToThePool) {
    holdCards = true;
    Open();
    // Three objectives are open but one card has been asked for: the garage waits for a card
    // before it takes the next.
    ASSERT_EQ(held.size(), 1U);
    garage->gameObject()->SetActive(false);
    GarageObjectiveWidget& late = Card();
    // The card arrives after the closing, which is the moment under test: the waiting routine must
    // notice that its dialog is gone and give the card back.
    held[0].TrySetResult(&late);
    Frames(1);
    EXPECT_TRUE(garage->ObjectiveWidgets().empty());
    ASSERT_EQ(put.size(), 1U);
    EXPECT_EQ(put[0], &late);

    holdCards = false;
    Open();
    // Three, not four: the interrupted fill leaves nothing behind that would show an objective
    // twice.
    EXPECT_EQ(garage->ObjectiveWidgets().size(), 3U);
}

TEST_F(GarageDialogs, ALevelClaimedElsewhereRisesOnceThenTheTruckDialogFollows) {
    rig.Claimed(0, 0);
    rig.Claimed(0, 1);
    // The third objective was added after the level's claims: claiming it raises the level.
    rig.Record()->carCurrentLevel = 0;
    CarLevelObjectiveData& third = rig.objectives.GetLevelObjectiveData(0, 2);
    // Set straight on the record, so no claim event goes out and the level stays at 0 until the
    // garage opens and finds the objectives claimed.
    third.isClaimed = true;
    int levelUps = 0;
    rig.progress.OnCarLevelUpdated().Subscribe([&](int) { ++levelUps; });
    Open();
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(rig.progress.GetVehicleCurrentLevelIndex(), 1);
    ASSERT_EQ(routines.delays.size(), 1U);
    EXPECT_FLOAT_EQ(routines.delays[0].duration, GarageDialog::VISUALS_CHANGE_DELAY);
    EXPECT_FALSE(truck->IsActive());
    // The truck dialog must wait for this delay. The frame after it lets the dialog open and the
    // cards of level 1 arrive.
    routines.RunDelays();
    Frames(1);
    EXPECT_TRUE(truck->IsActive());
    // Opening the truck dialog and refilling the cards must not raise the level a second time.
    EXPECT_EQ(levelUps, 1);
    ASSERT_EQ(garage->ObjectiveWidgets().size(), 2U) << "the Metal's and the bracelet's";
    EXPECT_EQ(garage->ObjectiveWidgets()[0]->CarLevelIndex(), 1);
    EXPECT_EQ(garage->ObjectiveWidgets()[1]->CarLevelIndex(), 1);
}

// The level-up plays the header, truck and background clips with the level-up sound; the
// background goes back to its loop once its clip is over.
TEST_F(GarageDialogs, ALevelUpPlaysItsClipsAndSoundAndTheBackgroundLoopsAgain) {
    const auto player = [this](const std::string& name) {
        return Child(*garage->GetComponent<engine::RectTransform>(), name)
            ->AddComponent<engine::AnimationPlayer>();
    };
    // These players are wired after injection, so they have to be in place before the first
    // opening, which already plays the loop and the default clip.
    garage->headerAnimationPlayer = player("Header");
    garage->vehicleAnimationPlayer = player("Vehicle");
    garage->backgroundObjectsAnimationPlayer = player("Background");
    garage->backgoundObjectsLoopAnimationClip = Clip("BackgroundLoop", 4.0F);
    garage->defaultOpenAnimationClip = Clip("DefaultOpen", 0.5F);
    garage->uiHeaderAnimationClip = Clip("HeaderLevelUp", 1.0F);
    garage->vehicleLevelUpAnimationClip = Clip("VehicleLevelUp", 1.5F);
    garage->backgoundObjectsAnimationClip = Clip("BackgroundLevelUp", 0.8F);
    sounds.events.garageUpgradeLevel = "garageUpgradeLevel";
    const auto playing = [](const engine::Ref<engine::AnimationPlayer>& on,
                            const engine::ClipTransition& clip) {
        return on->IsPlayingClip(clip.clip.Get());
    };

    rig.Claimed(0, 0);
    Open();
    EXPECT_TRUE(playing(garage->backgroundObjectsAnimationPlayer,
                        garage->backgoundObjectsLoopAnimationClip));
    EXPECT_TRUE(playing(garage->vehicleAnimationPlayer, garage->defaultOpenAnimationClip));
    EXPECT_EQ(sounds.Plays("garageUpgradeLevel"), 0);

    // Hidden while the remaining objectives are claimed, so the rise and its clips fall into the
    // next opening, where they can be checked together.
    garage->gameObject()->SetActive(false);
    rig.Claimed(0, 1);
    rig.objectives.GetLevelObjectiveData(0, 2).isClaimed = true;
    Open();  // all claimed elsewhere: the level rises here
    EXPECT_EQ(sounds.Plays("garageUpgradeLevel"), 1);
    EXPECT_TRUE(playing(garage->headerAnimationPlayer, garage->uiHeaderAnimationClip));
    EXPECT_TRUE(playing(garage->vehicleAnimationPlayer, garage->vehicleLevelUpAnimationClip));
    EXPECT_TRUE(
        playing(garage->backgroundObjectsAnimationPlayer, garage->backgoundObjectsAnimationClip));
    // A level-up without clips queues a single delay; the background clip adds one of its own,
    // queued first, to bring the loop back after 0.8 s.
    ASSERT_EQ(routines.delays.size(), 2U);
    EXPECT_FLOAT_EQ(routines.delays[0].duration, 0.8F) << "the background clip's length";
    routines.RunDelays();
    EXPECT_TRUE(playing(garage->backgroundObjectsAnimationPlayer,
                        garage->backgoundObjectsLoopAnimationClip));
}

// The gear bar is green exactly when it is full.
TEST_F(GarageDialogs, AGearBarAtTheRequirementTurnsGreen) {
    // The colours come from the shipped decoration config, so the test holds for whatever shades
    // are set there.
    const DecorationConfig& decoration = *rig.configs.service.Database()->decorationConfig.Get();
    const struct {
        int thirdReward;
        const char* shown;
        engine::Color32 colour;
    } cases[] = {{4, "3/7", decoration.white}, {0, "3/3", decoration.green}};
    rig.Claimed(0, 0);
    rig.Claimed(0, 1);
    for (const auto& c : cases) {
        // Objectives 0 and 1 give 3 gears. With a third reward of 4 that is 3 of 7, white; with 0
        // it is 3 of 3, green. The third stays unclaimed, so a full bar alone does not raise the
        // level.
        Garage().carLevels[0].objectives[2].reward = c.thirdReward;
        garage->gameObject()->SetActive(false);
        Open();
        EXPECT_EQ(ProgressText(), c.shown);
        // The image's colour is converted to the config's type first, so that the two can be
        // compared for equality.
        EXPECT_EQ(engine::Color32(garage->fillImage->GetColor()), c.colour) << c.shown;
    }
}

// With no gears to earn the requirement would be 0, and the progress would divide by it; the fixed
// divisor keeps the text and the progress at a plain zero.
TEST_F(GarageDialogs, ALevelWithoutGearsUsesTheFixedDivisorAndOfflineTheGarageCloses) {
    for (auto& objective : Garage().carLevels[0].objectives) {
        objective.reward = 0;
    }
    Open();
    garage->Open();
    EXPECT_EQ(ProgressText(), "0/1050");
    EXPECT_FLOAT_EQ(garage->Progress(), 0.0F);
    ASSERT_TRUE(garage->IsActive());
    // The flag changes before the event is raised, so that whoever hears the refresh already finds
    // the connection gone.
    rig.clock.hasConnection = false;
    rig.clock.connectionRefresh.Raise();
    EXPECT_FALSE(garage->IsActive());
}

TEST_F(GarageDialogs, ClosingAtLevelOneOffersTheGarageOfferLater) {
    rig.Record()->carCurrentLevel = 1;
    Open();
    garage->Open();
    // Drops whatever the opening queued, so the one delay counted below must come from the
    // closing.
    routines.delays.clear();
    garage->Close();
    ASSERT_EQ(routines.delays.size(), 1U);
    routines.RunDelays();
    EXPECT_EQ(offers.shown, 1);
}

// The objectives scroll to the focused card, which flashes after 0.7 s; a claimed objective has
// no card to focus.
TEST_F(GarageDialogs, FocusOnScrollsToTheCardAndHighlightsIt) {
    engine::RectTransform& view =
        scene.AddRect("Scroll", garage->GetComponent<engine::RectTransform>());
    // The height of 400 decides where the scroll ends: half of it, 200, is kept above the focused
    // card.
    view.SetSizeDelta({300.0F, 400.0F});
    garage->scrollRect = view.gameObject()->AddComponent<engine::ScrollRect>();
    garage->objectivesContent = &scene.AddRect("Content", &view);
    // A straight curve from 0 to 1 makes the scroll end exactly on its target.
    garage->scrollCurve = engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
    rig.Claimed(0, 1);
    Open();
    ASSERT_EQ(garage->ObjectiveWidgets().size(), 2U);
    GarageObjectiveWidget& third = *garage->ObjectiveWidgets()[1];
    // The card is placed by hand at 900 below the content's origin; centring it takes the content
    // to 900 - 200 = 700.
    third.transform()->SetLocalPosition({0.0F, -900.0F, 0.0F});
    Tweens(0.5F);  // the cards have opened

    // FocusOn takes an objective index, not a place in the list. Index 1 is claimed and has no
    // card, though the list does have an entry 1, the card of objective 2.
    garage->FocusOn(1);
    routines.RunNextFrame();
    Tweens(1.5F);
    EXPECT_FLOAT_EQ(garage->objectivesContent->AnchoredPosition().y, 0.0F) << "claimed: no card";
    EXPECT_FALSE(third.glowImage->gameObject()->ActiveSelf());

    garage->FocusOn(2);
    EXPECT_FLOAT_EQ(garage->objectivesContent->AnchoredPosition().y, 0.0F) << "next frame";
    routines.RunNextFrame();
    // At 0.8 s the flash, due at 0.7 s, has just begun: the glow is visible but fainter than the
    // outline.
    Tweens(0.8F);
    EXPECT_TRUE(third.glowImage->gameObject()->ActiveSelf());
    EXPECT_GT(third.glowImage->GetColor().a, 0.0F);
    EXPECT_GT(third.outlineImage->GetColor().a, third.glowImage->GetColor().a);
    // At 1.5 s in all the scroll has arrived and the glow has faded out again.
    Tweens(0.7F);
    EXPECT_FLOAT_EQ(garage->objectivesContent->AnchoredPosition().y, 700.0F)
        << "the card in the middle of the 400 high view";
    EXPECT_FLOAT_EQ(third.glowImage->GetColor().a, 0.0F);
}

// The garage as the expedition map opens it: the close callback answers the first close only;
// a scene without the garage logs it and gives control back at once.
TEST_F(GarageDialogs, TheMapsGarageRequestOpensTheGarageAndHearsItsFirstClose) {
    UIManagerProvider provider;
    provider.UIManager = &ui;
    // The namespace is spelled out because the fixture here has the same name as the class under
    // test.
    game::GarageDialogs dialogs(provider);
    int closes = 0;
    dialogs.OpenGarageDialog([&] { ++closes; });
    EXPECT_TRUE(garage->IsActive());
    garage->Close();
    EXPECT_EQ(closes, 1);
    // Opened directly this time, without a callback, so a second count could only come from the
    // one left over from the request.
    garage->Open();
    garage->Close();
    EXPECT_EQ(closes, 1);

    // Without a manager there is no garage to find. The callback still has to run, or the map
    // would wait for a close that cannot come.
    provider.UIManager = nullptr;
    dialogs.OpenGarageDialog([&] { ++closes; });
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "The scene has no GarageDialog"));
}

// Levels are stored from zero and zones ask from one: index 0 matches the zone that asks for truck
// level 1. Its localized name is shown with "*" after it, and the info text is hidden as there is
// no earlier zone.
TEST_F(GarageDialogs, TheTruckDialogNamesTheNewZoneAndAFirstZoneHasNoReminder) {
    texts.texts["ZONE_VACATION_DISTRICT"] = "Vacation District";
    truck->descriptionText = Child(*truck->GetComponent<engine::RectTransform>(), "Description")
                                 ->AddComponent<engine::Text>();
    truck->infoText =
        Child(*truck->GetComponent<engine::RectTransform>(), "Info")->AddComponent<engine::Text>();
    truck->Setup();  // level index 0: the shipped first zone asks for truck level 1
    EXPECT_EQ(truck->descriptionText->GetText(), "Vacation District*");
    EXPECT_FALSE(truck->infoText->gameObject()->ActiveSelf());

    // Index 1 stands for truck level 2, which no zone asks for, so Setup must leave the
    // description of the first call as it is.
    rig.Record()->carCurrentLevel = 1;  // no zone asks for truck level 2: texts stay
    truck->Setup();
    EXPECT_EQ(truck->descriptionText->GetText(), "Vacation District*");
}

}  // namespace
}  // namespace garage_test

#include <gtest/gtest.h>

#include "engine/tasks/TaskCompletionSource.h"

#include <memory>
#include <string>
#include <vector>

#include "config/records/GarageConfig.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "hub/garage/GarageDialog.h"
#include "hub/garage/GarageObjectiveWidget.h"
#include "hub/garage/IGarageObjectiveWidgetPool.h"
#include "hub/garage/TruckUpgradeDialog.h"
#include "support/FakeLocalization.h"
#include "support/ManualCoroutineRunner.h"
#include "tests/hub/garage/GarageSceneFixture.h"

namespace garage_test {
namespace {

class Offers : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId) override { ++shown; }
    int shown = 0;
};

// Cards built as the card template lays them out: buttons, sections, texts and three cells.
class GarageCards : public GarageScene {
protected:
    GarageCards() {
        // A third objective at level 0: 4 gears, 30 s, 1 Wood.
        CarLevelObjectivesConfig third = Garage().carLevels[0].objectives[0];
        third.reward = 4;
        third.objectiveDurationInSeconds = 30;
        third.requiredResources[0].amount = 1;
        Garage().carLevels[0].objectives.push_back(third);
    }
    GarageConfig& Garage() {
        return const_cast<GarageConfig&>(*rig.configs.service.GarageConfig());
    }
    engine::GameObject* Child(engine::RectTransform& parent, const std::string& name) {
        return scene.AddRect(name, &parent).gameObject();
    }
    GarageObjectiveWidget& Card() {
        GarageObjectiveWidget* card = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& root = scene.AddRect("GarageObjectiveWidget");
            card = root.gameObject()->AddComponent<GarageObjectiveWidget>();
            card->upgradeButton = Child(root, "Upgrade")->AddComponent<Button>();
            card->claimButton = Child(root, "Claim")->AddComponent<Button>();
            card->skipPopupButton = Child(root, "Skip")->AddComponent<Button>();
            card->getMissingResourcePopupButton = Child(root, "GetMissing")->AddComponent<Button>();
            card->tradeButton = Child(root, "Trade")->AddComponent<Button>();
            card->goToExpeditionButton = Child(root, "GoToExpedition")->AddComponent<Button>();
            card->lockImage = Child(root, "Lock");
            card->objectiveInfo = Child(root, "ObjectiveInfo");
            card->requirementsObject = Child(root, "Requirements");
            card->inProgressObject = Child(root, "InProgress");
            for (int i = 0; i < 3; ++i) {
                card->resourceRequirements.emplace_back(
                    Child(root, "Cell" + std::to_string(i))->AddComponent<engine::Text>());
            }
            container.Instantiator().InjectGameObject(*root.gameObject());
        }
        return *card;
    }
    static bool Shown(const engine::Ref<Button>& button) {
        return button->gameObject()->ActiveSelf();
    }
};

TEST_F(GarageCards, ACardStaysLockedUntilTheObjectiveBeforeItIsClaimed) {
    GarageObjectiveWidget& first = Card();
    GarageObjectiveWidget& third = Card();
    first.Setup(0, 0, 0.0F);
    rig.StartedAgo(0, 2, 5);  // started by other means
    third.Setup(0, 2, 0.12F);
    EXPECT_TRUE(first.Unlocked());
    EXPECT_FALSE(third.Unlocked());
    EXPECT_TRUE(third.lockImage->ActiveSelf());
    EXPECT_FALSE(third.upgradeButton->Interactable());

    rig.Claimed(0, 0);
    EXPECT_FALSE(third.Unlocked());
    rig.Claimed(0, 1);  // the claim event unlocks it visibly
    EXPECT_TRUE(third.Unlocked());
    EXPECT_FALSE(third.lockImage->ActiveSelf());
}

TEST_F(GarageCards, TheButtonsFollowTheObjectivesState) {
    GarageObjectiveWidget& card = Card();
    card.Setup(0, 0, 0.0F);
    EXPECT_FALSE(Shown(card.upgradeButton)) << "no Wood";
    EXPECT_TRUE(Shown(card.tradeButton)) << "Wood comes from the trader";
    EXPECT_FALSE(Shown(card.getMissingResourcePopupButton));
    EXPECT_TRUE(card.resourceRequirements[0]->gameObject()->ActiveSelf());
    EXPECT_FALSE(card.resourceRequirements[1]->gameObject()->ActiveSelf());

    rig.stock.Hold("Wood", 5);  // the inventory event refreshes the card
    EXPECT_TRUE(Shown(card.upgradeButton));
    EXPECT_FALSE(Shown(card.tradeButton));
    card.upgradeButton->OnClick.Raise();
    EXPECT_EQ(rig.stock.Amount("Wood"), 0);
    EXPECT_TRUE(Shown(card.skipPopupButton));
    EXPECT_FALSE(Shown(card.upgradeButton));
    EXPECT_TRUE(card.inProgressObject->ActiveSelf());
    EXPECT_FALSE(card.requirementsObject->ActiveSelf());

    rig.Pass(60);
    card.Setup(0, 0, 0.0F);
    EXPECT_TRUE(Shown(card.claimButton));
    EXPECT_FALSE(card.objectiveInfo->ActiveSelf());
    int over = 0;
    card.OnDisappearAnimationOver.Subscribe([&](GarageObjectiveWidget& done) {
        EXPECT_EQ(&done, &card);
        ++over;
    });
    card.claimButton->OnClick.Raise();
    card.claimButton->OnClick.Raise();  // refused: already claimed
    EXPECT_EQ(over, 1);
    EXPECT_EQ(rig.objectives.GetCollectedGears(0), 1);
    // The level's first claim: nothing collected before it.
    ASSERT_EQ(rig.analytics.upgrades.size(), 1U);
    EXPECT_EQ(rig.analytics.upgrades[0].level, 1);
    EXPECT_EQ(rig.analytics.upgrades[0].gained, 1);
    EXPECT_EQ(rig.analytics.upgrades[0].total, 0);
    EXPECT_EQ(rig.analytics.upgrades[0].price,
              (std::vector<std::pair<std::string, int>>{{"Wood", 5}}));
}

TEST_F(GarageCards, OffersCarryTheObjectivesAdIdentifiers) {
    GarageObjectiveWidget& card = Card();
    rig.StartedAgo(0, 1, 10);
    card.Setup(0, 1, 0.06F);
    card.Skip();
    ASSERT_EQ(paid.skips.size(), 1U);
    EXPECT_EQ(paid.skips[0].adData.identifier, "gr_0_1_time");
    EXPECT_EQ(paid.skips[0].duration, 120);
    paid.skips[0].onStartTimeUpdated(
        Helper::Time().ToFormattedDateTime(rig.clock.now.AddSeconds(-120)));
    EXPECT_TRUE(rig.objectives.IsObjectiveCompleted(0, 1));

    // A resource that no trader sells is offered for an ad or gems.
    auto& metal = const_cast<ResourceBaseConfig&>(
        *Garage().carLevels[0].objectives[1].requiredResources[0].resource.Get());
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

// The garage dialog over the cards above, a manual routine runner and a pool that builds cards.
class GarageDialogs : public GarageCards, public IGarageObjectiveWidgetPool {
protected:
    GarageDialogs() {
        engine::DiContainer& c = *dialogContainer;
        c.Bind<IGarageObjectiveWidgetPool>().To<GarageDialogs>().FromInstance(*this);
        c.Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(rig.clock);
        c.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(texts);
        c.Bind<ICoroutineRunner>().To<test_support::ManualCoroutineRunner>().FromInstance(routines);
        c.Bind<IOfferFacade>().To<Offers>().FromInstance(offers);
        c.Build();
        truck = &MakeDialog<TruckUpgradeDialog>("TruckUpgradeDialog");
        garage = &MakeDialog<GarageDialog>("GarageDialog");
        garage->progressText = Child(*garage->GetComponent<engine::RectTransform>(), "Progress")
                                   ->AddComponent<engine::Text>();
    }
    // The dialogs reach this pool and the members below: they go first.
    ~GarageDialogs() override {
        scenes.started.Raise();
        test_support::DestroyAllObjects(scene.GetWorld());
    }
    template <typename D>
    D& MakeDialog(const std::string& name) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name);
        D* dialog = rect.gameObject()->AddComponent<D>();
        dialogContainer->Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*dialog);
        rect.gameObject()->SetActive(false);
        return *dialog;
    }
    engine::Task<GarageObjectiveWidget*> Take() override {
        if (holdCards) {
            held.emplace_back();
            GarageObjectiveWidget* card = co_await held.back().GetTask();
            co_return card;
        }
        co_return &Card();
    }
    void Put(GarageObjectiveWidget& widget) override { put.push_back(&widget); }
    void Open() {
        garage->gameObject()->SetActive(true);
        Frames(1);
    }
    std::string ProgressText() const { return garage->progressText->GetText(); }

    std::unique_ptr<engine::DiContainer> dialogContainer = container.CreateSubContainer();
    test_support::FakeLocalization texts;
    test_support::ManualCoroutineRunner routines;
    Offers offers;
    TruckUpgradeDialog* truck = nullptr;
    GarageDialog* garage = nullptr;
    std::vector<GarageObjectiveWidget*> put;
    // While set, each card is handed out only when the test releases it.
    bool holdCards = false;
    std::vector<engine::TaskCompletionSource<GarageObjectiveWidget*>> held;
};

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
    ASSERT_EQ(held.size(), 1U);
    garage->gameObject()->SetActive(false);
    GarageObjectiveWidget& late = Card();
    held[0].TrySetResult(&late);
    Frames(1);
    EXPECT_TRUE(garage->ObjectiveWidgets().empty());
    ASSERT_EQ(put.size(), 1U);
    EXPECT_EQ(put[0], &late);

    holdCards = false;
    Open();
    EXPECT_EQ(garage->ObjectiveWidgets().size(), 3U);
}

TEST_F(GarageDialogs, ALevelClaimedElsewhereRisesOnceThenTheTruckDialogFollows) {
    rig.Claimed(0, 0);
    rig.Claimed(0, 1);
    // The third objective was added after the level's claims: claiming it raises the level.
    rig.Record()->carCurrentLevel = 0;
    CarLevelObjectiveData& third = rig.objectives.GetLevelObjectiveData(0, 2);
    third.isClaimed = true;
    int levelUps = 0;
    rig.progress.OnCarLevelUpdated().Subscribe([&](int) { ++levelUps; });
    Open();
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(rig.progress.GetVehicleCurrentLevelIndex(), 1);
    ASSERT_EQ(routines.delays.size(), 1U);
    EXPECT_FLOAT_EQ(routines.delays[0].duration, GarageDialog::VISUALS_CHANGE_DELAY);
    EXPECT_FALSE(truck->IsActive());
    routines.RunDelays();
    Frames(1);
    EXPECT_TRUE(truck->IsActive());
    EXPECT_EQ(levelUps, 1);
    ASSERT_EQ(garage->ObjectiveWidgets().size(), 1U);
    EXPECT_EQ(garage->ObjectiveWidgets()[0]->CarLevelIndex(), 1);
}

TEST_F(GarageDialogs, ALevelWithoutGearsUsesTheFixedDivisorAndOfflineTheGarageCloses) {
    for (auto& objective : Garage().carLevels[0].objectives) {
        objective.reward = 0;
    }
    Open();
    garage->Open();
    EXPECT_EQ(ProgressText(), "0/1050");
    EXPECT_FLOAT_EQ(garage->Progress(), 0.0F);
    ASSERT_TRUE(garage->IsActive());
    rig.clock.hasConnection = false;
    rig.clock.connectionRefresh.Raise();
    EXPECT_FALSE(garage->IsActive());
}

TEST_F(GarageDialogs, ClosingAtLevelOneOffersTheGarageOfferLater) {
    rig.Record()->carCurrentLevel = 1;
    Open();
    garage->Open();
    routines.delays.clear();
    garage->Close();
    ASSERT_EQ(routines.delays.size(), 1U);
    routines.RunDelays();
    EXPECT_EQ(offers.shown, 1);
}

TEST_F(GarageDialogs, TheTruckDialogNamesTheNewZoneAndAFirstZoneHasNoReminder) {
    texts.texts["ZONE_VACATION_DISTRICT"] = "Vacation District";
    truck->descriptionText = Child(*truck->GetComponent<engine::RectTransform>(), "Description")
                                 ->AddComponent<engine::Text>();
    truck->infoText =
        Child(*truck->GetComponent<engine::RectTransform>(), "Info")->AddComponent<engine::Text>();
    truck->Setup();  // level index 0: the shipped first zone asks for truck level 1
    EXPECT_EQ(truck->descriptionText->GetText(), "Vacation District*");
    EXPECT_FALSE(truck->infoText->gameObject()->ActiveSelf());

    rig.Record()->carCurrentLevel = 1;  // no zone asks for truck level 2: texts stay
    truck->Setup();
    EXPECT_EQ(truck->descriptionText->GetText(), "Vacation District*");
}

}  // namespace
}  // namespace garage_test

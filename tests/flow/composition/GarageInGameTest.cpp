/*
 * Plays the camp's garage in the running game: paying for objectives, waiting out their timers,
 * claiming gears, raising the truck's level, and following the buttons that lead from garage
 * dialogs to the expedition map. The fixture stores a save whose completed objectives decide
 * whether the garage is unlocked, then reaches the GarageDialog by walking the player to the
 * mechanic and tapping his widget. Waiting is done in two ways: frames are stepped for layout,
 * widgets and dialogs, while long timers are passed by moving the time service's debug time. Scene
 * objects have to be looked up again after each boot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/GarageConfig.h"
#include "engine/format/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/HubUiElements.h"
#include "hub/garage/GarageDialog.h"
#include "hub/garage/GarageObjectiveWidget.h"
#include "hub/garage/MechanicUIAnimations.h"
#include "hub/garage/TruckUpgradeDialog.h"
#include "hub/garage/VehicleVisualsChanger.h"
#include "hub/npcs/NpcMechanicAnimations.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/GarageSaveData.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/DurableLocalSave.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "ui/controls/TimedActionProgress.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {
namespace {

// Completing the first objective unlocks the garage, which is why it is the default below. The
// second is added just for the map test, where the airport hub has to be unlocked too.
constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr const char* kAirportObjective = "94d06d22-bc90-4eb0-b42d-40c3c596e8be";

// The shipped camp with its garage door repaired, a player holding 5 Wood and 5 Metal, the
// shipped "GarageConfig" (1 gear for 5 Wood in 60 s, then 2 gears for 5 Metal in 120 s).
class GarageInGame : public session_test::ServerBackedSession {
protected:
    GarageInGame() : ServerBackedSession("garage-in-game") {}

    // The list of completed objectives decides the garage's state: the default leaves it unlocked,
    // an empty list locked. Call it before RunToHub, which loads what is stored here.
    void BootWithStock(std::vector<std::string> objectivesDone = {kDoorObjective}) {
        Boot();
        GameSaveDataV2 progress;
        progress.mapsData[MapType::CampHub].completedObjectives = std::move(objectivesDone);
        InventorySaveData stock;
        stock.collectedResources.emplace_back("Wood", 5, false);
        stock.collectedResources.emplace_back("Metal", 5, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave(progress, stock)).Ok());
    }
    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    bool Step(const std::function<bool()>& until) {
        // At most 600 frames of 1/60 s, so a condition that never comes true costs ten seconds of
        // play and then reports false.
        return session->RunUntil(until, 600, 1.0F / 60.0F);
    }
    int Held(const std::string& key) { return Project<IInventory>().GetResource(key)->Amount(); }
    VehicleVisualsChanger& CampTruck() {
        // Matches by object name, because the component type alone doesn't tell which vehicle is
        // the camp's truck.
        for (auto* changer : session->World().FindObjectsOfType<VehicleVisualsChanger>(true)) {
            if (changer->gameObject()->Name() == "GarageTruck") {
                return *changer;
            }
        }
        throw std::logic_error("the camp has no GarageTruck");
    }
    // The widget the camp's mechanic carries, once its handler has made it.
    MechanicFloatingExpandingWidget& MechanicWidget() {
        MechanicFloatingExpandingWidget* found = nullptr;
        // Polls frame by frame, since the widget may not exist yet when the hub is entered. The
        // result of Step isn't needed: a null pointer afterwards says the same.
        Step([&] {
            const auto widgets =
                session->World().FindObjectsOfType<MechanicFloatingExpandingWidget>(true);
            found = widgets.empty() ? nullptr : widgets.front();
            return found != nullptr;
        });
        if (found == nullptr) {
            throw std::logic_error("the camp's mechanic has no floating widget");
        }
        return *found;
    }
    // The player walks up to the mechanic and taps his widget.
    GarageDialog& OpenGarage() {
        MechanicFloatingExpandingWidget& widget = MechanicWidget();
        // Has to come before the tap: the widget opens for a player nearby.
        PlayerNextTo(*widget.FollowTransform());
        widget.actionButton->ForceClick();
        auto* garage = Ui().GetDialog<GarageDialog>();
        // Checks that the dialog is active as well as present, so callers get a garage that the
        // tap has really opened.
        if (garage == nullptr || !garage->IsActive()) {
            throw std::logic_error("the mechanic's widget did not open the GarageDialog");
        }
        return *garage;
    }
    void PlayerNextTo(const engine::Transform& place) {
        // The combat state is an interface without a transform; the cast crosses over to the
        // component that implements it, and gives null if there is no player or it isn't a
        // component.
        auto* player = dynamic_cast<engine::Component*>(IPlayerCombatState::Current());
        ASSERT_NE(player, nullptr);
        // One unit to the side, inside the widget's expand distance of 3 and without standing on
        // the mechanic himself.
        player->transform()->SetPosition(place.Position() + engine::Vector3(1.0F, 0.0F, 0.0F));
        // The condition is never true, so this runs the full 90 frames, 1.5 s, for the
        // surroundings to react to the new position.
        session->RunUntil([] { return false; }, 90, 1.0F / 60.0F);
    }
    // Finds a card by its objective index, not by its place in the list, so objective 1 is still
    // found after the card of objective 0 has gone. Null means no such card is shown.
    GarageObjectiveWidget* CardOf(GarageDialog& garage, int objective) {
        for (const auto& card : garage.ObjectiveWidgets()) {
            if (card && card->ObjectiveIndex() == objective) {
                return card.Get();
            }
        }
        return nullptr;
    }
    void Later(int seconds) {
        auto& time = Project<ITimeService>();
        // Adds to the debug time already set, so calls accumulate: Later(30) twice puts the clock
        // 60 seconds ahead.
        time.SetDebugTime(time.DebugTime() + engine::TimeSpan::FromSeconds(seconds));
    }
    std::string StoredGarage() {
        return session->Host().Settings().GetString(GarageSaveData::Type().Key());
    }
    void SaveAndStop() {
        ASSERT_TRUE(session_test::SaveLocallyUntilDurable(*session, Project<ISaveDataService>()));
        Stop();
    }
};

TEST_F(GarageInGame, ObjectivesArePaidTimedAndClaimedAndTheTruckRisesAndChangesItsLook) {
    BootWithStock();
    RunToHub();
    VehicleVisualsChanger& truck = CampTruck();
    EXPECT_TRUE(truck.gameObject()->ActiveInHierarchy()) << "the garage is unlocked";
    EXPECT_EQ(truck.CurrentVehicleVisualsIndex(), 0);

    GarageDialog& garage = OpenGarage();
    // Cards turn up while frames run; both objectives of the first level must have theirs before
    // the test reads them.
    ASSERT_TRUE(Step([&] { return garage.ObjectiveWidgets().size() == 2U; }));
    // The total is the sum of both rewards: 1 gear for Wood and 2 for Metal.
    EXPECT_EQ(garage.progressText->GetText(), "0/3");

    GarageObjectiveWidget* wood = CardOf(garage, 0);
    ASSERT_NE(wood, nullptr);
    ASSERT_NE(CardOf(garage, 1), nullptr);
    // The card list's layout puts the second card one card and its spacing below the first.
    const engine::RectTransform* woodCard = wood->GetRectTransform();
    const engine::RectTransform* metalCard = CardOf(garage, 1)->GetRectTransform();
    // Until the layout has run, the cards don't yet lie one below the other. A lower card has the
    // smaller y, so the difference turns positive once they are placed.
    ASSERT_TRUE(Step(
        [&] { return woodCard->AnchoredPosition().y - metalCard->AnchoredPosition().y > 0.0F; }));
    // The step between cards is one card's height plus a spacing of 12.
    EXPECT_FLOAT_EQ(woodCard->AnchoredPosition().y - metalCard->AnchoredPosition().y,
                    woodCard->SizeDelta().y + 12.0F);
    // Cards that have run frames wait for their button: nothing was paid meanwhile.
    EXPECT_EQ(Held("Wood"), 5);
    EXPECT_EQ(wood->upgradeTimeText->GetText(), "1m");
    ASSERT_TRUE(wood->resourceRequirements[0]);
    // Held against required, while the second requirement slot stays hidden because this objective
    // asks for a single resource.
    EXPECT_EQ(wood->resourceRequirements[0]->amountText->GetText(), "5/5");
    EXPECT_FALSE(wood->resourceRequirements[1]->gameObject()->ActiveSelf());
    // The gear bar is short of full, so white; the background objects loop.
    const DecorationConfig& decoration =
        *Project<IConfigsService>().Database()->decorationConfig.Get();
    EXPECT_EQ(engine::Color32(garage.fillImage->GetColor()), decoration.white);
    EXPECT_TRUE(garage.backgroundObjectsAnimationPlayer->IsPlayingClip(
        garage.backgoundObjectsLoopAnimationClip.clip.Get()));
    EXPECT_EQ(CardOf(garage, 1)->upgradeTimeText->GetText(), "2m");
    ASSERT_TRUE(wood->upgradeButton->gameObject()->ActiveSelf());
    wood->upgradeButton->OnClick.Raise();
    EXPECT_EQ(Held("Wood"), 0);
    // Looks into the stored settings directly, without a save pass, so the start time must have
    // been written by the click.
    EXPECT_NE(StoredGarage().find("\"startTime\""), std::string::npos) << "saved at once";
    // The 60 seconds have only begun, so the claim must be refused even when the service is asked
    // directly.
    EXPECT_FALSE(Project<IGarageObjectivesService>().TryClaimObjective(0, 0));

    Later(60);
    // Sets up the card again for level 0, objective 0, so that it shows the state after the jump
    // in time without waiting for frames.
    wood->Setup(0, 0, 0.0F);
    ASSERT_TRUE(wood->claimButton->gameObject()->ActiveSelf());
    wood->claimButton->OnClick.Raise();
    // The garage's mechanic cheers at the claim.
    auto* mechanic = garage.GetComponentInChildren<MechanicUIAnimations>();
    ASSERT_NE(mechanic, nullptr);
    EXPECT_TRUE(mechanic->animationPlayer->IsPlayingClip(mechanic->claimAnimationClip.clip.Get()));
    // A claimed objective loses its card, which leaves the Metal one.
    ASSERT_TRUE(Step([&] { return garage.ObjectiveWidgets().size() == 1U; }));
    EXPECT_EQ(garage.progressText->GetText(), "1/3");

    GarageObjectiveWidget* metal = CardOf(garage, 1);
    ASSERT_NE(metal, nullptr);
    // Level 0, objective 1: the same steps as for Wood, with 120 seconds to wait instead of 60.
    metal->Setup(0, 1, 0.0F);
    metal->upgradeButton->OnClick.Raise();
    EXPECT_EQ(Held("Metal"), 0);
    Later(120);
    metal->Setup(0, 1, 0.0F);
    metal->claimButton->OnClick.Raise();
    // The second claim brings the gears to 1 + 2 = 3 of 3, which completes the level. The truck's
    // look changes with it, before any further frame is stepped.
    EXPECT_EQ(truck.CurrentVehicleVisualsIndex(), 1);
    ASSERT_NE(truck.PlacedVisuals(), nullptr);
    EXPECT_EQ(truck.PlacedVisuals()->gameObject()->Name(), "Truck_Visuals1");
    EXPECT_EQ(Project<IGarageProgressService>().GetVehicleCurrentLevelIndex(), 1);
    SaveAndStop();

    Boot();
    RunToHub();
    EXPECT_EQ(Project<IGarageProgressService>().GetVehicleCurrentLevelIndex(), 1);
    EXPECT_EQ(Project<IGarageProgressService>().GetVehicleVisualsIndex(), 1);
    // Fetched anew, since the earlier truck reference belongs to the run that was stopped. Its
    // look must now follow from the saved progress.
    EXPECT_EQ(CampTruck().CurrentVehicleVisualsIndex(), 1);
    EXPECT_TRUE(Project<IGarageObjectivesService>().IsObjectiveClaimed(0, 0));
    EXPECT_TRUE(Project<IGarageObjectivesService>().IsObjectiveClaimed(0, 1));
    // The gears of the finished level stay counted under level 0 even though the vehicle is now at
    // level 1.
    EXPECT_EQ(Project<IGarageObjectivesService>().GetCollectedGears(0), 3);
    EXPECT_EQ(Held("Wood"), 0);
    EXPECT_EQ(Held("Metal"), 0);
}

// A started card shows its running timer, filling as the time passes; when the time is up the
// card offers its claim by itself, without being set up again.
TEST_F(GarageInGame, AStartedCardsTimerRunsDownAndThenOffersTheClaim) {
    BootWithStock();
    RunToHub();
    GarageDialog& garage = OpenGarage();
    ASSERT_TRUE(Step([&] { return garage.ObjectiveWidgets().size() == 2U; }));
    GarageObjectiveWidget* wood = CardOf(garage, 0);
    ASSERT_NE(wood, nullptr);
    ASSERT_TRUE(wood->timedActionProgress);
    // Refers to the card's own timer, so the reads below see it change as time moves on.
    const TimedActionProgress& timer = *wood->timedActionProgress;
    ASSERT_TRUE(timer.progressBar);
    ASSERT_TRUE(timer.timeLeftText);

    wood->upgradeButton->OnClick.Raise();
    EXPECT_TRUE(timer.gameObject()->ActiveInHierarchy());
    // Read straight after the click, with no time passed: an empty bar and the full minute left.
    EXPECT_FLOAT_EQ(timer.progressBar->Value(), 0.0F);
    EXPECT_EQ(timer.timeLeftText->GetText(), "1m");
    EXPECT_FALSE(wood->claimButton->gameObject()->ActiveSelf());

    Later(30);
    // The text is refreshed as frames run, so the test waits for it instead of reading it right
    // after the jump.
    ASSERT_TRUE(Step([&] { return timer.timeLeftText->GetText() == "30s"; }))
        << timer.timeLeftText->GetText();
    // 30 of 60 seconds gone make 0.5. The tolerance of 0.02 is 1.2 seconds of the minute, room for
    // the frames stepped while waiting.
    EXPECT_NEAR(timer.progressBar->Value(), 0.5F, 0.02F);
    EXPECT_FALSE(wood->claimButton->gameObject()->ActiveSelf());

    Later(30);
    // The card isn't set up again here, unlike in the test above: it has to notice the end of its
    // timer by itself while frames run.
    ASSERT_TRUE(Step([&] { return wood->claimButton->gameObject()->ActiveSelf(); }));
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_FALSE(wood->skipPopupButton->gameObject()->ActiveSelf());
}

// The camp's mechanic carries his widget on the world-space layer: it opens as the player
// comes near and may show once the garage is unlocked, and its button opens the garage.
TEST_F(GarageInGame, TheMechanicsWidgetShowsOnceTheGarageIsUnlockedAndOpensTheGarage) {
    // Each pass is a complete run with its own save, from boot to stop, so nothing of the locked
    // camp carries over in memory to the unlocked one.
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "garage unlocked" : "garage locked");
        BootWithStock(unlocked ? std::vector<std::string>{kDoorObjective}
                               : std::vector<std::string>{});
        RunToHub();
        MechanicFloatingExpandingWidget& widget = MechanicWidget();
        // Exactly one widget, so the handler hasn't made a second one for the same mechanic.
        EXPECT_EQ(session->World().FindObjectsOfType<MechanicFloatingExpandingWidget>(true).size(),
                  1U);
        auto* worldSpace = Ui().GetDialog<WorldSpaceDialog>();
        ASSERT_NE(worldSpace, nullptr);
        // The widget lives under the world-space dialog, not under the mechanic, and reaches him
        // through its follow transform.
        EXPECT_EQ(widget.transform()->Parent(), worldSpace->transform());
        ASSERT_NE(widget.FollowTransform(), nullptr);
        EXPECT_EQ(widget.FollowTransform()->gameObject()->Name(), "Mechanic");
        EXPECT_FLOAT_EQ(widget.ExpandDistance(), 3.0F);
        EXPECT_EQ(widget.CanBeShown(), unlocked);
        // Two frames give a widget that opened wrongly at the start the chance to do so before it
        // is checked.
        session->RunUntil([] { return false; }, 2, 1.0F / 60.0F);
        EXPECT_FALSE(widget.Opened()) << "the player starts away from the mechanic";

        int interactions = 0;
        // The subscription ends with the loop pass, so each run counts its own interactions from
        // zero.
        const engine::ScopedSubscription heard(MechanicFloatingExpandingWidget::OnInteract(),
                                               [&] { ++interactions; });
        PlayerNextTo(*widget.FollowTransform());
        EXPECT_EQ(widget.Opened(), unlocked);
        // Read before the button is tapped: opening for a nearby player already raises the event
        // once, and a locked garage raises none.
        EXPECT_EQ(interactions, unlocked ? 1 : 0);
        if (unlocked) {
            widget.actionButton->ForceClick();
            EXPECT_TRUE(Ui().GetDialog<GarageDialog>()->IsActive());
        }
        Stop();
    }
}

// The camp's mechanic waits by the shut garage with empty hands; a load after it opened stands
// him at his place with the wrench in his hand.
TEST_F(GarageInGame, ALoadAfterTheGarageOpenedStandsTheMechanicAtHisPlaceWithTheWrench) {
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "garage unlocked" : "garage locked");
        BootWithStock(unlocked ? std::vector<std::string>{kDoorObjective}
                               : std::vector<std::string>{});
        RunToHub();
        const auto mechanics = session->World().FindObjectsOfType<NpcMechanicAnimations>(true);
        ASSERT_EQ(mechanics.size(), 1U);
        const NpcMechanicAnimations& mechanic = *mechanics.front();
        ASSERT_NE(mechanic.destinationTransform.Get(), nullptr);
        ASSERT_NE(mechanic.wrench.Get(), nullptr);
        const float fromPlace = engine::Vector3::Distance(
            mechanic.transform()->Position(), mechanic.destinationTransform->Position());
        // Compares two truth values, so the check works both ways: at his place when unlocked, and
        // measurably away from it when locked. No walking is waited for, which means the load
        // itself has to stand him there.
        EXPECT_EQ(fromPlace < 0.01F, unlocked) << fromPlace;
        EXPECT_EQ(mechanic.wrench->ActiveSelf(), unlocked);
        if (unlocked) {
            // Checked only when unlocked, as a hidden wrench needn't be in his hand.
            EXPECT_EQ(mechanic.wrench->transform()->Parent(), mechanic.wrenchHolder.Get());
        }
        Stop();
    }
}

// The truck dialog's button shows the zone the new level opens on the expedition map: the
// shipped first zone asks for truck level 1, and the airport hub is unlocked.
TEST_F(GarageInGame, TheTruckDialogGoesToTheZoneItsLevelOpensOnTheMap) {
    BootWithStock({kDoorObjective, kAirportObjective});
    RunToHub();
    auto* map = Ui().GetDialog<ExpeditionMapDialog>();
    auto* truck = Ui().GetDialog<TruckUpgradeDialog>();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(truck, nullptr);
    // The map must be ready before the truck dialog's button sends the player to a zone on it.
    ASSERT_TRUE(Step([&] { return map->IsInitialized(); }));
    Ui().OpenDialog<TruckUpgradeDialog>();
    ASSERT_TRUE(truck->IsActive());

    truck->letsGoButton->OnClick.Raise();
    ASSERT_TRUE(Step([&] { return !truck->IsActive(); }));
    EXPECT_TRUE(map->IsActive());
    // Records where the button left the map, then scrolls to the expected zone explicitly. If the
    // offset doesn't change, the button had already gone there.
    const float shown = map->ContentY();
    map->ScrollTo(ExpeditionZoneName::VacationDistrict);
    EXPECT_FLOAT_EQ(map->ContentY(), shown) << "already at the zone";
}

// A card short of a unique item jumps to the level that holds it: the shipped first level of the
// first zone holds the gold bracelet.
TEST_F(GarageInGame, ACardShortOfAUniqueItemGoesToTheLevelHoldingIt) {
    BootWithStock();
    RunToHub();
    auto& configs = Project<IConfigsService>();
    // Edits the loaded config in place, through the cast, because the shipped first objective asks
    // for Wood and not for a unique item. This comes before the garage is opened, so the cards are
    // built from the changed price.
    ResourcePack& price = const_cast<GarageConfig&>(*configs.GarageConfig())
                              .carLevels[0]
                              .objectives[0]
                              .requiredResources[0];
    // A copy, not a reference, since the lines below overwrite the original.
    const ResourcePack shipped = price;
    price.resource = engine::AssetRef<ResourceBaseConfig>(
        "Resource GoldBracelet", configs.GetResourceBaseConfig("GoldBracelet"));
    // One bracelet is enough to leave the card short, as the stock stored for this test lists just
    // Wood and Metal.
    price.amount = 1;
    auto* map = Ui().GetDialog<ExpeditionMapDialog>();
    auto* levels = Ui().GetDialog<ExpeditionZoneLevelsDialog>();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(levels, nullptr);
    ASSERT_TRUE(Step([&] { return map->IsInitialized(); }));

    GarageDialog& garage = OpenGarage();
    ASSERT_TRUE(Step([&] { return CardOf(garage, 0) != nullptr; }));
    GarageObjectiveWidget& card = *CardOf(garage, 0);
    card.Setup(0, 0, 0.0F);
    // For a missing unique item the card offers the way to the expedition, and not the trade
    // button.
    ASSERT_TRUE(card.goToExpeditionButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(card.tradeButton->gameObject()->ActiveSelf());
    ASSERT_NE(card.expeditionAvailableObject.Get(), nullptr) << "placed in the card template";
    EXPECT_TRUE(card.expeditionAvailableObject->ActiveSelf()) << "the first zone is reached";
    EXPECT_FALSE(card.expeditionNotAvailableObject->ActiveSelf());
    card.goToExpeditionButton->OnClick.Raise();
    // Waits for the cards as well as the dialog, so the zone and focus are read once the levels
    // have been filled in.
    ASSERT_TRUE(Step([&] { return levels->IsActive() && !levels->Cards().empty(); }));
    EXPECT_TRUE(map->IsActive());
    EXPECT_EQ(levels->CurrentZone(), ExpeditionZoneName::VacationDistrict);
    // Index 0 is the first level, where the bracelet lies.
    EXPECT_EQ(levels->LastFocus().index, 0);
    EXPECT_TRUE(levels->LastFocus().smooth) << "forced smooth scrolling";
    // Puts the shipped price back, because the edit went into the config record itself and not
    // into a copy.
    price = shipped;
}

}  // namespace
}  // namespace game

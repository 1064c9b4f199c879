/*
 * Stands the player at and away from the tutorial zone's gates in different states of truck, tool
 * and gun, and looks at which hint dialog opens and what the leave dialog's confirm sets off. The
 * fixture can put each condition in place directly, through the save record, the tool upgrade and
 * the inventory, so most tests skip the play that would earn it; one test earns them all in the
 * order the zone requires. A hint is chosen when the player comes into reach, so the state has to
 * be set before standing at the gates. A departure then runs from the confirm through the
 * cinematic, the level count and the curtain to the driving scene, which the last steps follow
 * into the stored save and the next start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "audiofx/audio/MusicController.h"
#include "combat/actors/ActorEnemy.h"
#include "economy/loot/LootCombatWeapon.h"
#include "economy/loot/LootHarvestTool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "foundation/contracts/audiofx/IMusicController.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/dialogs/LeaveAreaDialog.h"
#include "hub/tool/FindGunDialog.h"
#include "hub/tool/FixVehicleDialog.h"
#include "hub/tool/ReachWeaponLevelDialog.h"
#include "hub/tutorial/TutorialAreaGatesTrigger.h"
#include "objectives/IObjectiveHighlight.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "objectives/cinematics/PickupCombatWeaponCinematic.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/MapSaveData.h"
#include "persistence/records/Resource.h"
#include "persistence/records/SaveDataExtensions.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerEquipmentService.h"
#include "tests/flow/scenes/TutorialZoneStage.h"
#include "ui/core/Button.h"
#include "world/destructibles/HarvestingHitInfo.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
namespace {

// The gun that the zone's first fight grants, so Arm() gives the same item as the played pickup
// and the full playthrough can count it in the inventory.
constexpr const char* kGatesPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";
constexpr const char* kTutorialDoneObjective = PickupCombatWeaponCinematic::kTutorialObjective;

// None stands for no dialog at all; as an expectation it means an empty list.
enum class GateHint { None, FixVehicle, ReachWeaponLevel, FindGun, LeaveArea };

// The names are those of the dialogs' scene objects: they serve both to look a dialog up and to
// compare with what OpenHints() reports. Without a default label the compiler can warn when a new
// hint has no name here.
const char* GateHintName(GateHint hint) {
    switch (hint) {
        case GateHint::FixVehicle:
            return "FixVehicleDialog";
        case GateHint::ReachWeaponLevel:
            return "ReachWeaponLevelDialog";
        case GateHint::FindGun:
            return "FindGunDialog";
        case GateHint::LeaveArea:
            return "LeaveAreaDialog";
        case GateHint::None:
            break;
    }
    return "none";
}

// The tutorial zone's exit on the shipped scene, from a save at the tutorial's first level
// with the breaking lesson done.
class TutorialZoneGates : public session_test::TutorialZoneStage {
protected:
    // Throws instead of asserting, since a function that returns a reference cannot use the ASSERT
    // macros.
    TutorialAreaGatesTrigger& Gates() {
        auto* gates = Named<TutorialAreaGatesTrigger>("Gates");
        if (gates == nullptr) {
            throw std::logic_error("the tutorial zone places no gates");
        }
        return *gates;
    }
    RepairableBuildingBehaviour& Truck() { return *Named<RepairableBuildingBehaviour>("Truck"); }
    LeaveAreaDialog& Leave() { return *Named<LeaveAreaDialog>("LeaveAreaDialog"); }
    // As a claimed repair leaves the truck's record.
    void RepairTruck() {
        // Bound by reference, so the writes below land in the live map record that the truck
        // itself reads, as the assertion at the end shows. No parts are placed and no repair time
        // passes.
        RepairableBuildingData& record = SaveDataExtensions::GetBuildingWith(
            Project<ISaveDataService>().GetCurrentMapData().repairableBuildingsData, Truck().Id);
        // A fresh action replaces whatever was there before it is marked complete, so nothing of
        // an earlier action remains.
        record.actionData = ActionData{};
        record.actionData->isCompleted = true;
        ASSERT_TRUE(Truck().IsClaimed());
    }
    void ToolLevel(int level) {
        // Raises the tool directly, without the pickup that normally does it, and asserts the
        // level at once because the gates' choice of hint depends on it.
        Project<IHarvestToolUpgrade>().UpgradeToLevel(level);
        ASSERT_EQ(Project<IHarvestToolUpgrade>().GetToolLevel(), level);
    }
    // The pistol in the bag and in the hand, as its pickup grants it.
    void Arm() {
        std::optional<Equipment> pistol =
            Project<IEquipmentFactory>().CreateEquipment(kGatesPistol, QualityGrade{}, 1, {});
        // The result is optional and is dereferenced twice below, so an empty one must end the
        // helper here.
        ASSERT_TRUE(pistol);
        // Into the bag first and then into the hand, so the equipped gun is also one the inventory
        // holds.
        Project<IInventory>().AddItem(*pistol, "world");
        Project<IPlayerCoreFacade>().Equipment().Equip(*pistol);
    }
    // Ready to leave: truck repaired, tool 10, a gun.
    void ReadyToLeave() {
        // Each step is wrapped because a fatal failure in a helper ends that helper alone and
        // would otherwise let the next step run.
        ASSERT_NO_FATAL_FAILURE(RepairTruck());
        ASSERT_NO_FATAL_FAILURE(ToolLevel(10));
        ASSERT_NO_FATAL_FAILURE(Arm());
    }
    engine::Vector3 AtGates() { return Gates().transform()->Position(); }
    // Six units from the gates, which the hint tests rely on being out of reach.
    engine::Vector3 AwayFromGates() { return AtGates() + engine::Vector3(0.0F, 0.0F, -6.0F); }
    // The hint dialogs open now, by name.
    std::vector<std::string> OpenHints() {
        // Collects the open dialogs in a fixed order. Comparing the whole list, and not just
        // looking for the expected one, makes a second dialog open at the same time a failure.
        std::vector<std::string> open;
        const Dialog* hints[] = {Named<FixVehicleDialog>("FixVehicleDialog"),
                                 Named<ReachWeaponLevelDialog>("ReachWeaponLevelDialog"),
                                 Named<FindGunDialog>("FindGunDialog"), &Leave()};
        for (const Dialog* hint : hints) {
            // A dialog that the lookup does not find counts as closed. The leave dialog is the
            // exception: Leave() dereferences its lookup, so it must exist.
            if (hint != nullptr && hint->IsActive()) {
                open.push_back(hint->gameObject()->Name());
            }
        }
        return open;
    }
    // The list OpenHints() must return when this hint alone is open, or an empty list for None.
    static std::vector<std::string> Only(GateHint hint) {
        return hint == GateHint::None ? std::vector<std::string>{}
                                      : std::vector<std::string>{GateHintName(hint)};
    }
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60.0)); }
};

// The state of the three conditions for leaving, and the hint that must open for it.
struct GateHintCase {
    const char* name;
    bool repaired;
    int toolLevel;
    bool armed;
    GateHint shown;
};

void PrintTo(const GateHintCase& c, std::ostream* os) {
    *os << c.name;
}

class TutorialZoneGatesHint : public TutorialZoneGates,
                              public ::testing::WithParamInterface<GateHintCase> {};

// Within reach the one hint that fits opens, above the gates; stepping away closes it.
TEST_P(TutorialZoneGatesHint, TheFittingHintOpensWithinReachAndClosesAway) {
    const GateHintCase& c = GetParam();
    // Booted with no objectives completed; the conditions come from the case alone.
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone({}));
    Wait(0.5);
    if (c.repaired) {
        ASSERT_NO_FATAL_FAILURE(RepairTruck());
    }
    ASSERT_NO_FATAL_FAILURE(ToolLevel(c.toolLevel));
    if (c.armed) {
        ASSERT_NO_FATAL_FAILURE(Arm());
    }
    // Starts out of reach, so that standing at the gates next is an arrival, which is what opens a
    // hint.
    Stand(AwayFromGates());
    EXPECT_EQ(OpenHints(), Only(GateHint::None));
    Stand(AtGates());
    EXPECT_EQ(OpenHints(), Only(c.shown));
    auto* shown = Named<FloatingDialog>(GateHintName(c.shown));
    // Each case names a real dialog; a case with None would end here, as no dialog goes by that
    // name.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Target(), &Gates());
    Stand(AwayFromGates());
    EXPECT_EQ(OpenHints(), Only(GateHint::None));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[TutorialAreaGatesTrigger]"));
}

// Each of the first three cases lacks exactly one condition, so the hint can be traced to it: the
// truck, then the tool, then the gun. Level 9 sits just under the required 10, which pins the
// limit from below while the next two cases meet it.
INSTANTIATE_TEST_SUITE_P(
    States, TutorialZoneGatesHint,
    ::testing::Values(GateHintCase{"TruckBroken", false, 10, true, GateHint::FixVehicle},
                      GateHintCase{"ToolNine", true, 9, true, GateHint::ReachWeaponLevel},
                      GateHintCase{"ToolTenUnarmed", true, 10, false, GateHint::FindGun},
                      GateHintCase{"ToolTenArmed", true, 10, true, GateHint::LeaveArea}),
    [](const auto& info) { return std::string(info.param.name); });

// An open hint stays as it was while the player stays; coming back shows what fits then.
TEST_F(TutorialZoneGates, ComingBackOpensTheHintThatFitsThen) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone({}));
    Wait(0.5);
    ASSERT_NO_FATAL_FAILURE(RepairTruck());
    ASSERT_NO_FATAL_FAILURE(ToolLevel(10));
    Stand(AtGates());
    ASSERT_EQ(OpenHints(), Only(GateHint::FindGun));
    // The gun arrives while the player is within reach, which makes the open hint out of date on
    // purpose.
    ASSERT_NO_FATAL_FAILURE(Arm());
    // Stands on the same spot again: more frames pass but the player has not left, so the hint is
    // not chosen anew.
    Stand(AtGates());
    EXPECT_EQ(OpenHints(), Only(GateHint::FindGun)) << "no change while the player stays";
    // Leaving and returning makes a new arrival, and now the gun counts.
    Stand(AwayFromGates());
    Stand(AtGates());
    EXPECT_EQ(OpenHints(), Only(GateHint::LeaveArea));
}

// One confirm departs: the cinematic plays once, the player and truck leave the picture, the
// hints stay shut; at its end the level counts up, the curtain is down at once and the drive
// to the hub loads into the driving mode.
TEST_F(TutorialZoneGates, TheConfirmPlaysTheDepartureOnceThenTheDriveToTheHubLoads) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone({}));
    Wait(0.5);
    ASSERT_NO_FATAL_FAILURE(ReadyToLeave());
    Stand(AtGates());
    ASSERT_EQ(OpenHints(), Only(GateHint::LeaveArea));
    // The level is compared with this start value, as the count may change just once and not
    // before the cinematic ends.
    const int levelBefore = Project<ISaveDataService>().LoadData<GameSaveDataV2>()->completedLevel;
    int cinematics = 0;
    bool curtainAtEnd = false;
    // Kept for its address: the counter below adds one if the started cinematic is this one and
    // zero for any other.
    Cinematic* departure = Gates().cinematic.Get();
    const engine::ScopedSubscription started(Project<ICinematicsService>().OnCinematicStart(),
                                             [&](Cinematic& c) { cinematics += &c == departure; });

    // Switched on beforehand, so that finding it off after the departure shows that the departure
    // cleared it.
    Project<IObjectiveHighlight>().SetObjectiveHighlighted(true);
    Button* confirm = Leave().confirmButton.Get();
    ASSERT_NE(confirm, nullptr);
    // Two clicks on the button and one direct call follow each other without a frame in between,
    // the hardest case for departing just once. A guard that took effect a frame later would let
    // the second through.
    confirm->OnClick.Raise();
    confirm->OnClick.Raise();
    Leave().OnConfirmClicked();
    EXPECT_EQ(cinematics, 1);
    EXPECT_TRUE(Gates().IsCinematicTriggered());
    // Hidden within the confirm itself, before any frame has run.
    EXPECT_FALSE(player->gameObject()->ActiveSelf());
    EXPECT_FALSE(Truck().gameObject()->ActiveSelf());
    Frames(2);
    EXPECT_EQ(OpenHints(), Only(GateHint::None));
    EXPECT_EQ(Project<ISaveDataService>().LoadData<GameSaveDataV2>()->completedLevel, levelBefore)
        << "counted at the cinematic's end";

    ASSERT_TRUE(session->RunUntil(
        [&] {
            // Looked at after each frame, so the run stops at the first one in which the count has
            // changed. The curtain is sampled in that same frame; asking after the run had gone on
            // would also accept a curtain that came down late.
            if (Project<ISaveDataService>().LoadData<GameSaveDataV2>()->completedLevel !=
                levelBefore) {
                curtainAtEnd = curtainAtEnd || Project<ILoadingCurtain>().IsVisible();
                return true;
            }
            return false;
        },
        600, kFrame));
    EXPECT_TRUE(curtainAtEnd) << "the curtain comes down with the count";
    EXPECT_FALSE(Project<IObjectiveHighlight>().IsObjectiveHighlighted());
    EXPECT_EQ(Project<ISaveDataService>().LoadData<GameSaveDataV2>()->completedLevel,
              levelBefore + 1);
    ASSERT_TRUE(RunUntilState("DrivingState"));
    EXPECT_EQ(Project<ISceneService>().GetCurrentSceneName(), "DrivingTutorialToHub");
    // Asked again after the scene change, so a second start during the drive's loading would show.
    EXPECT_EQ(cinematics, 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[TutorialAreaGatesTrigger]"));
}

// A confirm while another cinematic shows is refused: the gate keeps its hint, nothing is
// hidden, and a later confirm departs.
TEST_F(TutorialZoneGates, ARefusedDepartureLeavesTheGateOpenAndALaterConfirmDeparts) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone({}));
    Wait(0.5);
    ASSERT_NO_FATAL_FAILURE(ReadyToLeave());
    Stand(AtGates());
    ASSERT_EQ(OpenHints(), Only(GateHint::LeaveArea));
    auto& cinematics = Project<ICinematicsService>();
    Cinematic* other = Named<Cinematic>("FirstWeaponCinematic");
    ASSERT_NE(other, nullptr);
    // Must be accepted, or the confirm below would meet no other cinematic and simply depart.
    ASSERT_TRUE(cinematics.Play(other, {}, false));

    Leave().OnConfirmClicked();
    // A refusal leaves no trace except the warning: the trigger is not used up, player and truck
    // stay visible and the dialog stays open, so the player can try again.
    EXPECT_FALSE(Gates().IsCinematicTriggered());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the departure cinematic was refused"));
    EXPECT_TRUE(player->gameObject()->ActiveSelf());
    EXPECT_TRUE(Truck().gameObject()->ActiveSelf());
    EXPECT_EQ(OpenHints(), Only(GateHint::LeaveArea));

    // Waits up to 600 frames, which is 10 s, for the other cinematic to end; a confirm before that
    // would be refused again.
    ASSERT_TRUE(session->RunUntil([&] { return !cinematics.IsShowingCinematic(); }, 600, kFrame));
    Stand(AtGates());
    ASSERT_EQ(OpenHints(), Only(GateHint::LeaveArea));
    Leave().OnConfirmClicked();
    EXPECT_TRUE(Gates().IsCinematicTriggered());
    EXPECT_FALSE(player->gameObject()->ActiveSelf());
    ASSERT_TRUE(RunUntilState("DrivingState"));
    EXPECT_EQ(Project<ISceneService>().GetCurrentSceneName(), "DrivingTutorialToHub");
}

// The zone played through from its start: the scraps give the truck its metal parts, the free
// tool takes the tool to 10, the barrier opens the way to the gun and its fight, and the gates
// let the player leave. The departure is stored as the second opening level and the next start
// drives on from there with the tutorial kept.
TEST_F(TutorialZoneGates, ThePlayedZoneDepartsAndTheNextStartDrivesOnWithTheTutorialKept) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone({}));
    Wait(0.5);
    IInventory& inventory = Project<IInventory>();
    // Returns void so that the assertions can be used inside; callers wrap it to pass a fatal
    // failure on. The hits carry the tool's current level, so what can be broken depends on the
    // progress made so far. After 20 hits the loop gives up and the last assertion reports it.
    const auto breakDown = [&](const char* name) {
        auto* resource = Named<ResourceBehaviour>(name);
        ASSERT_NE(resource, nullptr) << name;
        for (int hit = 0; hit < 20 && !resource->IsDead(); ++hit) {
            resource->GetHarvestingHit(
                *Project<IPlayerGameplayFacade>().GetPlayer(),
                HarvestingHitInfo{Project<IHarvestToolUpgrade>().GetToolLevel(), 15});
            Wait(0.3);
        }
        ASSERT_TRUE(resource->IsDead()) << name;
    };
    ASSERT_NO_FATAL_FAILURE(breakDown("Scrap A"));
    ASSERT_NO_FATAL_FAILURE(breakDown("Scrap B"));
    // The parts reach the inventory some time after the scrap breaks, so the amount is polled: 3
    // from each of the two scraps makes 6.
    ASSERT_TRUE(session->RunUntil(
        [&] {
            const Resource* parts = inventory.GetResource("MetalParts");
            return parts != nullptr && parts->Amount() >= 6;
        },
        600, kFrame))
        << "two scraps of 3 metal parts each";

    Truck().PlaceResources("MetalParts", nullptr, {});
    // Six parts are in the bag, but the truck takes five.
    EXPECT_EQ(Truck().PlacedAmountOf("MetalParts"), 5);
    // Started and finished back to back, so the test does not sit through the repair.
    Truck().StartAction();
    Truck().FinishAction();
    ASSERT_TRUE(Truck().IsClaimed());

    auto* freeTool = Named<LootHarvestTool>("FreeHarvestTool");
    ASSERT_NE(freeTool, nullptr);
    // Standing on the tool picks it up. This has to come before the barrier, which takes no hit
    // until the better tool is in hand.
    Stand(freeTool->transform()->Position());
    Wait(0.5);
    EXPECT_EQ(Project<IHarvestToolUpgrade>().GetToolLevel(), 10);

    ASSERT_NO_FATAL_FAILURE(breakDown("Barrier"));
    auto* fight = Named<PickupCombatWeaponCinematic>("FirstFight");
    ASSERT_NE(fight, nullptr);
    ASSERT_TRUE(session->RunUntil(
        [&] { return fight->lootCombatWeapon->gameObject()->ActiveSelf(); }, 120, kFrame))
        << "the broken barrier shows the gun";
    // The zombie has to be prepared before the player steps onto the weapon, since the pickup is
    // what leads to its appearance.
    ASSERT_TRUE(session->RunUntil([&] { return fight->SpawnedEnemy() != nullptr; }, 120, kFrame));
    Stand(fight->lootCombatWeapon->transform()->Position());
    ASSERT_TRUE(session->RunUntil([&] { return fight->ZombieAppeared(); }, 600, kFrame));
    ActorEnemy* zombie = fight->SpawnedEnemy();
    // One hit far above the zombie's health, so the test does not depend on how the fight goes.
    zombie->Health()->TakeDamage(DamageArgs(1000000, player, zombie->Health()));
    ASSERT_TRUE(fight->IsZombieKilled());

    Stand(AtGates());
    ASSERT_EQ(OpenHints(), Only(GateHint::LeaveArea));
    Leave().confirmButton->OnClick.Raise();
    ASSERT_TRUE(RunUntilState("DrivingState"));
    EXPECT_EQ(Project<ISceneService>().GetCurrentSceneName(), "DrivingTutorialToHub");
    // Read from the host's settings, not from the save service, to see what has really been
    // written by the time the drive is loaded.
    GameSaveDataV2 stored;
    ASSERT_TRUE(
        GameSaveDataV2::Type()
            .Read(session->Host().Settings().GetString(GameSaveDataV2::Type().Key()), stored)
            .Ok());
    EXPECT_EQ(stored.completedLevel, 2) << "the scene change saves the count";

    // The stored count of 2 sends the next start straight into the drive and not back into the
    // tutorial zone.
    ASSERT_NO_FATAL_FAILURE(StartAgainInto("DrivingState"));
    EXPECT_EQ(Project<ISceneService>().GetCurrentSceneName(), "DrivingTutorialToHub");
    auto progress = Project<ISaveDataService>().LoadData<GameSaveDataV2>();
    EXPECT_EQ(progress->completedLevel, 2);
    EXPECT_TRUE(progress->TutorialCompleted()) << "no reset";
    EXPECT_TRUE(progress->mapsData.IsCompletedOnAnyMap(kTutorialDoneObjective));
    // Read here and again after the drive, so the reference has to remain the live record's list
    // across the change of scene.
    const auto& items = Project<ISaveDataService>().LoadData<InventorySaveData>()->inventoryItems;
    EXPECT_EQ(std::count_if(items.begin(), items.end(),
                            [](const Equipment& item) { return item.configId == kGatesPistol; }),
              1)
        << "the fight's gun, kept";
    // Scene and state are both required, so the run ends when the camp is in play and not merely
    // loaded. 2400 frames allow 40 s for the drive.
    ASSERT_TRUE(session->RunUntil(
        [&] {
            return Project<ISceneService>().GetCurrentSceneName() == "CampHub" &&
                   session->ActiveStateName() == "HarvestingState";
        },
        2400, kFrame))
        << "the drive ends in the camp";
    EXPECT_EQ(std::count_if(items.begin(), items.end(),
                            [](const Equipment& item) { return item.configId == kGatesPistol; }),
              1)
        << "the camp grants no second gun";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[TutorialAreaGatesTrigger]"));
}

// The leave dialog's confirm switches the music to exploring, with an action or without one.
TEST_F(TutorialZoneGates, TheLeaveConfirmForcesTheExploreMusicAlsoWithoutAnAction) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone({}));
    Wait(0.5);
    auto* music = dynamic_cast<MusicController*>(Project<ISounds>().MusicController());
    ASSERT_NE(music, nullptr);
    // The state's name is learned from the controller by forcing the state once, so the test holds
    // no copy of it that could go out of step.
    const std::string explore = [&] {
        music->ForceMusicStateExplore();
        return music->CurrentStateName();
    }();
    // An empty name would make the comparisons below say nothing.
    ASSERT_FALSE(explore.empty());
    const struct {
        const char* name;
        bool withAction;
    } cases[] = {{"WithAction", true}, {"WithoutAction", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves the music away from exploring before each case; without this the confirm would
        // have nothing to change and the check would pass by itself.
        music->HandleEnemyAmbush();
        ASSERT_NE(music->CurrentStateName(), explore);
        int ran = 0;
        if (c.withAction) {
            // The action refers to this pass's counter, which ends with the pass. The next pass
            // sets an empty action before it confirms, so the old one is not run after its counter
            // is gone; keep the case without an action last.
            Leave().SetupConfirmAction([&] { ++ran; });
        } else {
            Leave().SetupConfirmAction({});
        }
        Leave().OnConfirmClicked();
        // With an action the confirm runs it once; without one it must do no more than switch the
        // music.
        EXPECT_EQ(ran, c.withAction ? 1 : 0);
        EXPECT_EQ(music->CurrentStateName(), explore);
    }
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ICombat.h"
#include "combat/enemies/EnemyAmbushOnTriggerEnter.h"
#include "combat/enemies/SpawnEnemiesInWaves.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "hub/dialogs/SmallWidgetsDialog.h"
#include "objectives/tutorial/DefendZoneDialog.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/ModularPopupKinds.h"
#include "world/map/Map.h"
#include "world/treasure/WorldProgress.h"
#include "world/triggers/BunkerEntraceWidget.h"
#include "world/triggers/DefendZone.h"
#include "world/triggers/Lift.h"
#include "world/triggers/PlayerProximityTrigger.h"
#include "world/triggers/RotationStepsSequence.h"

namespace game {
namespace {

constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";

// The shipped camp: the garage door's hold-to-open progress and the yard's ambush, walked into
// by the scene's own player.
class CampHubTriggers : public session_test::HubStage {
protected:
    // The yard's ambush with both walkers prepared and hidden.
    EnemyAmbushOnTriggerEnter* ArmedAmbush() {
        auto* ambush = Named<EnemyAmbushOnTriggerEnter>("YardAmbush");
        if (ambush == nullptr ||
            !session->RunUntil(
                [&] { return ambush->SpawnedEnemy(0) != nullptr && ambush->SpawnedEnemy(1); }, 120,
                kFrame)) {
            return nullptr;
        }
        return ambush;
    }
    static bool Fighting(const ActorEnemy& walker, IDamageable* target) {
        const auto* tree = walker.GetComponent<engine::behaviour::BehaviourTreeComponent>();
        return walker.gameObject()->ActiveInHierarchy() && tree != nullptr && tree->IsRunning() &&
               walker.Combat()->Target() == target;
    }
};

// Standing at the garage door fills its four segments one by one, each with its sound, and
// fires the door's trigger once; stepping away lets the row fade out.
TEST_F(CampHubTriggers, TheGarageDoorsSegmentsFillAndItsTriggerFiresOnce) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    auto* row = Named<WorldProgress>("Progress");
    ASSERT_NE(row, nullptr);
    auto* door = row->transform()->Parent()->GetComponent<PlayerProximityTrigger>();
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(row->progressTransforms.size(), 4U);
    int fired = 0;
    const engine::ScopedSubscription counting(door->OnTrigger, [&] { ++fired; });
    const int sounds = Played("Sound chestProgress");

    Stand(door->transform()->Position() + engine::Vector3{1.5F, 0.0F, -0.5F});
    ASSERT_TRUE(door->PlayerInActivatedTrigger());
    std::vector<int> shownAt;  // frames at which each count of segments first showed
    for (int frame = 0; frame < 60 * 3 && fired == 0; ++frame) {
        Frames(1);
        const auto shown = static_cast<std::size_t>(
            std::count_if(row->progressTransforms.begin(), row->progressTransforms.end(),
                          [](const auto& s) { return s->gameObject()->ActiveSelf(); }));
        while (shownAt.size() < shown) {
            shownAt.push_back(frame);
        }
    }
    EXPECT_EQ(fired, 1);
    ASSERT_EQ(shownAt.size(), 4U) << "all four showed";
    EXPECT_TRUE(std::is_sorted(shownAt.begin(), shownAt.end()));
    EXPECT_LT(shownAt.front(), shownAt.back()) << "one by one";
    EXPECT_EQ(Played("Sound chestProgress"), sounds + 4);
    Frames(60);
    EXPECT_EQ(fired, 1) << "once";
    const auto* group = row->canvasGroup.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0F) << "faded once the progress stopped";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "PlayerProximityTrigger"));
}

// Stepping into the yard's ambush pops its two walkers out where they hide, the second 0.4 s
// after the first, and each fights the player once its clip is over; stepping in again starts
// nothing. Nothing of it is saved: after a reboot the ambush is armed again.
TEST_F(CampHubTriggers, TheYardAmbushPopsTwoWalkersThatFightAndIsArmedAgainAfterAReboot) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    EnemyAmbushOnTriggerEnter* ambush = ArmedAmbush();
    ASSERT_NE(ambush, nullptr);
    ActorEnemy* first = ambush->SpawnedEnemy(0);
    ActorEnemy* second = ambush->SpawnedEnemy(1);
    EXPECT_FALSE(first->gameObject()->ActiveInHierarchy()) << "hidden until the ambush";
    EXPECT_FALSE(second->gameObject()->ActiveInHierarchy());
    IDamageable* target = Project<IPlayerGameplayFacade>().GetPlayer();

    Stand(ambush->transform()->Position());
    ASSERT_TRUE(ambush->EncounterStarted());
    EXPECT_TRUE(first->gameObject()->ActiveInHierarchy()) << "no delay";
    EXPECT_FALSE(second->gameObject()->ActiveInHierarchy()) << "0.4 s later";
    EXPECT_LT(engine::Vector3::Distance(first->transform()->Position(),
                                        Named<engine::Transform>("SpawnA")->Position()),
              0.5F);
    EXPECT_FALSE(Fighting(*first, target)) << "popping out";
    Frames(24);
    EXPECT_TRUE(second->gameObject()->ActiveInHierarchy());
    ASSERT_TRUE(session->RunUntil([&] { return Fighting(*first, target); }, 90, kFrame))
        << "the first fights after its clip";
    EXPECT_FALSE(Fighting(*second, target)) << "the second is still popping out";
    ASSERT_TRUE(session->RunUntil([&] { return Fighting(*second, target); }, 60, kFrame));

    Stand({0.0F, 0.0F, 0.0F});
    Stand(ambush->transform()->Position());
    EXPECT_EQ(ambush->SpawnedEnemy(0), first) << "one start";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "EnemyAmbushOnTriggerEnter"));

    ASSERT_NO_FATAL_FAILURE(Reboot());
    EnemyAmbushOnTriggerEnter* again = ArmedAmbush();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->EncounterStarted());
    EXPECT_FALSE(again->SpawnedEnemy(0)->gameObject()->ActiveInHierarchy());
}

// The yard's popup starts "YardDefendZone": its panel opens, the waves begin only once the
// player steps in and pause while they are out; 30 s inside complete it, switch its objects,
// close the panel and rescan the grid under the barricade. Nothing of it is saved.
TEST_F(CampHubTriggers, TheYardIsHeldFromItsPopupWithItsWavesOnlyWhileThePlayerIsInside) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    auto* zone = Named<DefendZone>("YardDefendZone");
    auto* waves = Named<SpawnEnemiesInWaves>("YardWaves");
    auto* start = Named<ModularPopupDisplay>("YardDefendStart");
    auto* barricade = Named<engine::Transform>("YardDefendBarricade");
    ASSERT_TRUE(zone != nullptr && waves != nullptr && start != nullptr && barricade != nullptr);
    auto* panel = dynamic_cast<DefendZoneDialog*>(zone->Panel());
    ASSERT_NE(panel, nullptr) << "fetched through the panel contract";
    player->ToggleIndestructible(true);  // the waves fight the player for the whole hold
    const auto walkable = [&] {
        const engine::NavigationSystem* navigation = engine::NavigationSystem::Active();
        const engine::GridGraph* grid = navigation != nullptr ? navigation->GraphAt(0) : nullptr;
        const auto cell =
            grid != nullptr ? grid->NodeContaining(barricade->Position()) : std::nullopt;
        return cell.has_value() && grid->IsWalkable(cell->index);
    };
    ASSERT_TRUE(walkable());
    const engine::Vector3 outside{-4.0F, 0.0F, -6.0F};
    const engine::Vector3 inside{-4.0F, 0.0F, -14.0F};

    Stand(outside);
    auto* popup = dynamic_cast<DefaultBaseModularPopup*>(start->ModularPopup());
    ASSERT_TRUE(popup != nullptr && popup->gameObject()->ActiveSelf());
    popup->PrimaryButton()->ForceClick();
    Frames(30);
    EXPECT_TRUE(zone->IsActive());
    EXPECT_TRUE(panel->IsActive()) << "the panel opens with the zone";
    EXPECT_EQ(panel->label->GetText(), "Defend the yard");
    EXPECT_FALSE(waves->IsActivated()) << "no waves before the player steps in";

    Stand(inside);
    EXPECT_TRUE(zone->IsPlayerInside());
    EXPECT_TRUE(waves->IsActivated());
    EXPECT_FALSE(waves->IsPaused());
    Stand(outside);
    const float held = zone->CaptureProgress();
    Frames(60);
    EXPECT_TRUE(waves->IsPaused()) << "paused while the player is out";
    EXPECT_FLOAT_EQ(zone->CaptureProgress(), held);

    Stand(inside);
    EXPECT_FALSE(waves->IsPaused());
    ASSERT_TRUE(
        session->RunUntil([&] { return !zone->gameObject()->ActiveSelf(); }, 60 * 31, kFrame));
    EXPECT_GT(zone->CaptureProgress(), 30.0F);
    EXPECT_FALSE(waves->IsActivated()) << "the waves end with the zone";
    EXPECT_TRUE(barricade->gameObject()->ActiveSelf());
    EXPECT_FALSE(Named<engine::Transform>("YardDefendFlag")->gameObject()->ActiveSelf());
    EXPECT_FALSE(Named<engine::Transform>("YardDefendRing")->gameObject()->ActiveSelf());
    EXPECT_FALSE(Named<engine::Transform>("YardDefendHint")->gameObject()->ActiveSelf());
    EXPECT_TRUE(session->RunUntil([&] { return !panel->IsActive(); }, 120, kFrame))
        << "faded and closed";
    EXPECT_TRUE(session->RunUntil([&] { return !walkable(); }, 180, kFrame))
        << "the grid is rescanned under the barricade";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "DefendZone"));

    ASSERT_NO_FATAL_FAILURE(Reboot());
    zone = Named<DefendZone>("YardDefendZone");
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->gameObject()->ActiveSelf());
    EXPECT_FALSE(zone->IsActive());
    EXPECT_EQ(zone->CaptureProgress(), 0.0F);
}

// The watchtower's popup rides the player up and back down, each ride 3 s; the valve wheel's
// popup turns it 90 degrees a press and the pipe is open while it stands at 180. Nothing of it
// is saved: after a reboot the cabin is at the first floor and the wheel at step 0.
TEST_F(CampHubTriggers, TheWatchtowerRidesUpAndDownAndTheValveWheelTurnsAStepAPress) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    auto* lift = Named<Lift>("Watchtower");
    auto* liftPopup = Named<ModularPopupDisplay>("Watchtower");
    auto* wheel = Named<RotationStepsSequence>("ValveWheel");
    auto* wheelPopup = Named<ModularPopupDisplay>("ValveWheel");
    auto* pipe = Named<engine::Transform>("ValvePipeOpen");
    ASSERT_TRUE(lift != nullptr && liftPopup != nullptr && wheel != nullptr &&
                wheelPopup != nullptr && pipe != nullptr);
    int rides = 0;
    const engine::ScopedSubscription counting(lift->OnMovementCompleted(), [&] { ++rides; });

    for (const bool up : {true, false}) {
        Stand(lift->transform()->Position());
        auto* popup = dynamic_cast<DefaultBaseModularPopup*>(liftPopup->ModularPopup());
        ASSERT_TRUE(popup != nullptr && popup->gameObject()->ActiveSelf());
        EXPECT_EQ(popup->PrimaryButton()->GetText(), up ? "Go up" : "Go down");
        popup->PrimaryButton()->ForceClick();
        EXPECT_EQ(player->transform()->Parent(), lift->liftCabin.Get()) << "carried";
        EXPECT_NE(lift->IsOnFirstFloor(), up);
        Frames(60 * 3 - 10);
        EXPECT_EQ(rides, up ? 0 : 1);
        Frames(20);
        EXPECT_EQ(rides, up ? 1 : 2);
        EXPECT_EQ(player->transform()->Parent(), nullptr) << "let go";
    }

    const auto heading = [&] {
        return std::fmod(wheel->transform()->EulerAngles().y + 360.5F, 360.0F) - 0.5F;
    };
    Stand(wheel->transform()->Position());
    for (const float expected : {90.0F, 180.0F}) {
        auto* popup = dynamic_cast<DefaultBaseModularPopup*>(wheelPopup->ModularPopup());
        ASSERT_TRUE(
            session->RunUntil([&] { return popup->gameObject()->ActiveSelf(); }, 120, kFrame));
        popup->PrimaryButton()->ForceClick();
        Frames(70);
        EXPECT_NEAR(heading(), expected, 0.5F);
        EXPECT_EQ(pipe->gameObject()->ActiveSelf(), expected == 180.0F);
    }
    EXPECT_EQ(wheel->CurrentStepIndex(), 2);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Lift"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "RotationStepsSequence"));

    ASSERT_NO_FATAL_FAILURE(Reboot());
    lift = Named<Lift>("Watchtower");
    wheel = Named<RotationStepsSequence>("ValveWheel");
    ASSERT_TRUE(lift != nullptr && wheel != nullptr);
    EXPECT_TRUE(lift->IsOnFirstFloor());
    EXPECT_EQ(wheel->CurrentStepIndex(), 0);
    EXPECT_NEAR(heading(), 0.0F, 0.5F);
    EXPECT_FALSE(Named<engine::Transform>("ValvePipeOpen")->gameObject()->ActiveSelf());
}

// At the bunker door the hint asks to enter; its button takes the player behind the curtain to
// the bunker with the camera's offset kept, and the location becomes the bunker only once the
// player is there. Inside, the hint at the inner door asks to exit and brings the player back.
TEST_F(CampHubTriggers, TheBunkerDoorsHintTakesThePlayerInAndOut) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    auto* map = Named<Map>("Map");
    auto* widget = Named<BunkerEntraceWidget>("BunkerEntranceWidget");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(widget, nullptr);
    auto* camera = ICameraBehaviour::Instance();
    ASSERT_NE(camera, nullptr);
    struct Arrival {
        MapLocation location;
        engine::Vector3 player;
        engine::Vector3 cameraOffset;
    };
    std::vector<Arrival> arrivals;
    const engine::ScopedSubscription moved(map->OnMapLocationChange(), [&](MapLocation to) {
        const engine::Vector3 at = player->transform()->Position();
        arrivals.push_back({to, at, camera->Rig().Position() - at});
    });
    struct Crossing {
        const char* door;
        const char* header;
        MapLocation to;
        const char* landing;
    };
    const std::vector<Crossing> crossings = {
        {"BunkerDoor", "Enter Bunker?", MapLocation::Bunker, "BunkerEntrance"},
        {"BunkerInnerDoor", "Exit Bunker?", MapLocation::Hub, "BunkerExit"},
    };
    for (const Crossing& crossing : crossings) {
        SCOPED_TRACE(crossing.door);
        Stand(Named<engine::Transform>(crossing.door)->Position());
        Frames(60);
        ASSERT_TRUE(widget->gameObject()->ActiveInHierarchy()) << "the hint shows";
        EXPECT_EQ(widget->header->GetText(), crossing.header);
        const engine::Vector3 offset = camera->Rig().Position() - player->transform()->Position();
        const std::size_t before = arrivals.size();
        widget->button->ForceClick();
        EXPECT_FALSE(widget->gameObject()->ActiveSelf()) << "the hint goes";
        Frames(30);
        EXPECT_EQ(arrivals.size(), before) << "behind the curtain first";
        ASSERT_TRUE(session->RunUntil([&] { return arrivals.size() > before; }, 120, kFrame));
        const Arrival& arrival = arrivals.back();
        EXPECT_EQ(arrival.location, crossing.to);
        EXPECT_LT(engine::Vector3::Distance(arrival.player,
                                            Named<engine::Transform>(crossing.landing)->Position()),
                  0.05F);
        EXPECT_LT(engine::Vector3::Distance(arrival.cameraOffset, offset), 0.05F)
            << "the camera keeps its offset";
        EXPECT_EQ(map->CurrentPlayerLocation(), crossing.to);
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "BunkerEntraceWidget"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "SmallWidgets"));
}

// A copy of the yard's ambush, placed in the yard's other half, whose first entry lost its
// spawn point and whose second never wins its roll: the first is skipped with a word, the
// second is prepared but stays hidden when the ambush starts.
TEST_F(CampHubTriggers, AnEntryWithoutSpawnPointIsSkippedAndOneThatNeverWinsStaysHidden) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    auto* yard = Named<EnemyAmbushOnTriggerEnter>("YardAmbush");
    ASSERT_NE(yard, nullptr);
    engine::InstantiateOptions options;
    options.position = engine::Vector3{-4.0F, 0.0F, -15.0F};
    options.beforeActivation = [](engine::GameObject& copy) {
        auto* ambush = copy.GetComponent<EnemyAmbushOnTriggerEnter>();
        ambush->enemySpawnData[0].enemySpawnPosition = nullptr;
        ambush->enemySpawnData[1].chance = 0.0F;
    };
    engine::GameObject* copy = Project<InstantiatorProvider>().Instantiator().InstantiatePrefab(
        *yard->gameObject(), options);
    ASSERT_NE(copy, nullptr);
    auto* ambush = copy->GetComponent<EnemyAmbushOnTriggerEnter>();
    ASSERT_TRUE(session->RunUntil([&] { return ambush->SpawnedEnemy(1) != nullptr; }, 120, kFrame));
    EXPECT_EQ(ambush->SpawnedEnemy(0), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "entry 0 has no spawn transform"));

    Stand(copy->transform()->Position());
    ASSERT_TRUE(ambush->EncounterStarted());
    EXPECT_FALSE(yard->EncounterStarted()) << "the yard's own is elsewhere";
    Frames(120);
    EXPECT_FALSE(ambush->SpawnedEnemy(1)->gameObject()->ActiveInHierarchy())
        << "chance 0 never comes";
}

}  // namespace
}  // namespace game

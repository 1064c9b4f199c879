#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ICombat.h"
#include "combat/enemies/EnemyAmbushOnTriggerEnter.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "hub/dialogs/SmallWidgetsDialog.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"
#include "world/map/Map.h"
#include "world/treasure/WorldProgress.h"
#include "world/triggers/BunkerEntraceWidget.h"
#include "world/triggers/PlayerProximityTrigger.h"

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

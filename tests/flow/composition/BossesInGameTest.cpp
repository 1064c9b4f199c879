#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audiofx/camera/CameraShakeCreators.h"
#include "audiofx/camera/ShakeHandlerService.h"
#include "audiofx/vfx/ParticleController.h"
#include "audiofx/vfx/Vfx.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorHealth.h"
#include "combat/actors/Combat.h"
#include "combat/bosses/BossIntroduction.h"
#include "combat/bosses/IBossDataProviderService.h"
#include "combat/bosses/IBossFacade.h"
#include "combat/bosses/IBossesConfigsService.h"
#include "combat/effects/LineExplosion.h"
#include "combat/projectiles/FloatingWeapon.h"
#include "combat/projectiles/ReturnBackToOwner.h"
#include "combat/projectiles/RicochetTrajectory.h"
#include "config/IConfigsService.h"
#include "config/records/BossLevelConfig.h"
#include "economy/loot/ResourceLootDrop.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/di/Declarations.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "expeditions/ui/ExpeditionResultDialog.h"
#include "foundation/contracts/audiofx/IBossShotVfx.h"
#include "foundation/contracts/audiofx/IShakeHandlerService.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RestartableSession.h"
#include "world/INavigationService.h"

namespace game {
namespace {

// What the fight scene gives the boss tasks for their shot effect.
struct ShotReach {
    using Deps = engine::Deps<IBossShotVfx>;
    explicit ShotReach(IBossShotVfx& shots) : shots(shots) {}
    IBossShotVfx& shots;
};

// Runs of the game from one save folder, into the camp hub, with the boss feature as the
// project composition binds it.
class BossesInGame : public session_test::RestartableSession {
protected:
    BossesInGame() : RestartableSession("bosses") {}

    IBossFacade& Bosses() { return session->Project()->Resolve<IBossFacade>(); }
    ExpeditionsSaveData& Expeditions() {
        return *session->Project()->Resolve<ISaveDataService>().LoadData<ExpeditionsSaveData>();
    }
    std::string Stored() {
        return session->Host().Settings().GetString(ExpeditionsSaveData::Type().Key());
    }
    template <typename T>
    T Await(engine::Task<T> task) {
        if (!session->RunUntil([&] { return task.IsDone(); }, 120, 1.0F / 60.0F)) {
            throw std::runtime_error("the boss task did not finish");
        }
        return task.Result();
    }
    // From the hub, as the boss dialog's enter button does it: the selection, then the facade's
    // load, into the fight with its boss made. Null when the fight or its boss did not come.
    BossIntroduction* EnterHotelFight(int difficulty) {
        return EnterFight(ExpeditionZoneName::VacationDistrict, EnemyType::HotelBoss, difficulty);
    }
    BossIntroduction* EnterFight(ExpeditionZoneName zone, EnemyType bossType, int difficulty) {
        IBossDataProviderService& selection = Bosses().DataProvider();
        selection.SetZoneName(zone);
        selection.SetCurrentBossType(bossType);
        selection.SetCurrentBossDifficulty(difficulty);
        Bosses().StartBossFightLoad();
        if (!session->RunUntil([&] { return session->ActiveStateName() == "BossFightState"; }, 900,
                               1.0F / 60.0F)) {
            ADD_FAILURE() << "stopped in " << session->ActiveStateName();
            return nullptr;
        }
        auto* introduction = session->World().FindObjectOfType<BossIntroduction>();
        if (introduction == nullptr ||
            !session->RunUntil([&] { return introduction->BossEnemy() != nullptr; }, 120,
                               1.0F / 60.0F)) {
            ADD_FAILURE() << "no boss was introduced";
            return nullptr;
        }
        return introduction;
    }
    void WalkIn(BossIntroduction& introduction) {
        introduction.trigger.Get()->OnTriggerEnter(
            *PlayerBehaviour::Instance()->GetComponent<engine::Collider>());
    }
    // A hub player too tough to fall, walked into a fight at difficulty 1. Null when the fight
    // or its boss did not come.
    BossIntroduction* WalkInToughly(ExpeditionZoneName zone, EnemyType bossType) {
        Boot();
        if (!session->Host().Settings().Apply(CompleteHubSave({}, InventorySaveData{})).Ok()) {
            ADD_FAILURE() << "the hub save was not stored";
            return nullptr;
        }
        RunToHub();
        BossIntroduction* introduction = EnterFight(zone, bossType, 1);
        if (introduction != nullptr) {
            PlayerBehaviour::Instance()->InitHealth(500000);
            WalkIn(*introduction);
        }
        return introduction;
    }
    void Run(float seconds) {
        session->RunUntil([] { return false; }, static_cast<int>(seconds * 60.0F), 1.0F / 60.0F);
    }
};

TEST_F(BossesInGame, TheShippedHotelBossIsFoundAndKillsAndTheTicketClockSurviveAReboot) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, InventorySaveData{})).Ok());
    RunToHub();
    const std::shared_ptr<const BossLevelConfig> hotel =
        Await(Bosses().Configs().GetBossLevelConfig(ExpeditionZoneName::VacationDistrict));
    ASSERT_NE(hotel, nullptr);
    EXPECT_EQ(hotel->enemyType, EnemyType::HotelBoss);
    EXPECT_EQ(hotel->DifficultiesCount(), 3);
    EXPECT_EQ(hotel->playerSpawnPoint, engine::Vector3(0.0F, 0.0F, -8.0F));
    EXPECT_EQ(Bosses().Calculator().CalculateBossHealthForDifficulty(EnemyType::HotelBoss, 2, 1.0F),
              228);

    const std::int64_t clockStart = Expeditions().lastTicketResetTime;
    EXPECT_NE(clockStart, 0) << "a fresh boot starts the ticket clock";
    EXPECT_NE(Stored().find("\"lastTicketResetTime\":" + std::to_string(clockStart)),
              std::string::npos)
        << "and saves it: " << Stored();

    Bosses().IncreaseKillsCount(EnemyType::HotelBoss);
    session->Project()->Resolve<ISaveDataService>().SaveLocalProgress(true);
    EXPECT_NE(Stored().find("bossStatistics"), std::string::npos) << Stored();
    Stop();

    Boot();
    RunToHub();
    EXPECT_EQ(Bosses().GetKillsCount(EnemyType::HotelBoss), 1);
    EXPECT_EQ(Expeditions().lastTicketResetTime, clockStart) << "no restart of the clock";
    Stop();
}

// The bosses that land in their arena as the player walks in: the train's and the mall's. Each
// shakes the camera twice as its model shows, 0.3 s and 1 s later, and not while it waits
// hidden for the player.
TEST_F(BossesInGame, ABossArrivingInItsArenaShakesTheCameraAtItsDelays) {
    const struct {
        ExpeditionZoneName zone;
        EnemyType boss;
    } arrivals[] = {{ExpeditionZoneName::TrainCrash, EnemyType::TrainBoss},
                    {ExpeditionZoneName::ShoppingMall, EnemyType::ShoppingMallBoss}};
    for (const auto& arrival : arrivals) {
        SCOPED_TRACE(EnumText(arrival.boss));
        Boot();
        ASSERT_TRUE(
            session->Host().Settings().Apply(CompleteHubSave({}, InventorySaveData{})).Ok());
        RunToHub();
        BossIntroduction* introduction = EnterFight(arrival.zone, arrival.boss, 1);
        ASSERT_NE(introduction, nullptr);
        const auto* creator =
            introduction->BossEnemy()->GetComponentInChildren<CameraShakeCommandCreator>(true);
        ASSERT_NE(creator, nullptr);
        const auto& builder =
            dynamic_cast<ShakeHandlerService&>(session->Project()->Resolve<IShakeHandlerService>())
                .Builder();
        // The seconds after the walk-in at which a shake of the creator's began.
        std::vector<float> starts;
        int running = 0;
        double walkedIn = engine::Time::TimeSinceStart();
        const auto sample = [&] {
            int now = 0;
            for (int i = 0; i < builder.ActiveCount(); ++i) {
                now += builder.Command(i).Activator() == creator ? 1 : 0;
            }
            if (now > running) {
                starts.push_back(static_cast<float>(engine::Time::TimeSinceStart() - walkedIn));
            }
            running = now;
            return false;
        };
        session->RunUntil(sample, 60 * 2, 1.0F / 60.0F);
        EXPECT_TRUE(starts.empty()) << "no shake while the boss waits hidden";

        walkedIn = engine::Time::TimeSinceStart();
        WalkIn(*introduction);
        session->RunUntil(sample, 60 * 2, 1.0F / 60.0F);
        ASSERT_EQ(starts.size(), 2U);
        EXPECT_NEAR(starts[0], 0.3F, 1.5F / 60.0F);
        EXPECT_NEAR(starts[1], 1.0F, 1.5F / 60.0F);
        Stop();
    }
}

// From the hub, as the boss dialog's enter button does it: the selection, then the facade's load.
TEST_F(BossesInGame, TheHotelFightIsLoadedFromTheHubAndItsBossWakesWhenThePlayerWalksIn) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, InventorySaveData{})).Ok());
    RunToHub();

    BossIntroduction* introduction = EnterHotelFight(2);
    ASSERT_NE(introduction, nullptr);
    EXPECT_EQ(session->ActiveSceneName(), "Expedition");
    EXPECT_NE(introduction->transform()->Parent(), nullptr);
    EXPECT_EQ(introduction->transform()->Parent()->gameObject()->Name().rfind("Arena_Hotel", 0),
              0U);
    ActorEnemy& boss = *introduction->BossEnemy();
    session->RunUntil([] { return false; }, 10, 1.0F / 60.0F);
    EXPECT_EQ(boss.Type(), EnemyType::HotelBoss);
    EXPECT_EQ(boss.CurrentHealth(), 228) << "difficulty 2";
    EXPECT_EQ(boss.transform()->Position(), engine::Vector3(0.0F, 0.0F, 6.0F));
    auto& tree = *boss.GetComponent<engine::behaviour::BehaviourTreeComponent>();
    EXPECT_FALSE(tree.IsRunning());
    auto& damage = session->Project()->Resolve<IDamageFacade>();
    damage.ApplyDamage(DamageArgs(10, nullptr, boss.Damageable()));
    EXPECT_EQ(boss.CurrentHealth(), 228) << "no hit lands before the fight starts";

    ASSERT_NE(PlayerBehaviour::Instance(), nullptr);
    WalkIn(*introduction);
    EXPECT_TRUE(tree.IsRunning());
    damage.ApplyDamage(DamageArgs(10, nullptr, boss.Damageable()));
    EXPECT_LT(boss.CurrentHealth(), 228) << "a hit lands once the player walked in";
    Stop();
}

// The train crash's boss fight: the train boss stands in its own arena at its balance's health
// and, once the player walks in, turns its windmill of line blasts there.
TEST_F(BossesInGame, TheTrainCrashFightPlacesTheTrainBossInItsArenaWhereItsWindmillBlasts) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, InventorySaveData{})).Ok());
    RunToHub();
    BossIntroduction* introduction =
        EnterFight(ExpeditionZoneName::TrainCrash, EnemyType::TrainBoss, 1);
    ASSERT_NE(introduction, nullptr);
    ASSERT_NE(introduction->transform()->Parent(), nullptr);
    EXPECT_EQ(
        introduction->transform()->Parent()->gameObject()->Name().rfind("Arena_TrainCrash", 0), 0U);
    ActorEnemy& boss = *introduction->BossEnemy();
    Run(0.2F);
    EXPECT_EQ(boss.Type(), EnemyType::TrainBoss);
    EXPECT_EQ(boss.CurrentHealth(), 1060) << "the balance's base health at difficulty 1";

    WalkIn(*introduction);
    boss.GetComponent<Combat>()->SetTarget(PlayerBehaviour::Instance());
    EXPECT_TRUE(session->RunUntil(
        [&] { return !session->World().FindObjectsOfType<LineExplosion>().empty(); }, 60 * 12,
        1.0F / 60.0F))
        << "its line blasts go off in the arena";
    Stop();
}

// The train boss calls adds: a fifth of its health lost brings three walkers from the arena's
// corners, running at the player; the next fifth brings the next three, and a hit that crosses
// no further fifth brings none.
TEST_F(BossesInGame, TheTrainBossCallsThreeWalkersFromTheArenaCornersAtEachFifthOfItsHealth) {
    BossIntroduction* introduction =
        WalkInToughly(ExpeditionZoneName::TrainCrash, EnemyType::TrainBoss);
    ASSERT_NE(introduction, nullptr);
    ActorEnemy& boss = *introduction->BossEnemy();
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    auto& health = *boss.GetComponent<ActorHealth>();
    const auto adds = [&] {
        std::vector<ActorEnemy*> found;
        for (ActorEnemy* enemy : session->World().FindObjectsOfType<ActorEnemy>()) {
            if (enemy != &boss && enemy->Alive()) {
                found.push_back(enemy);
            }
        }
        return found;
    };
    // One hit, at the first moment the boss can take it (its windmill keeps it untouchable).
    const auto hitDownTo = [&](float share) {
        const int target = static_cast<int>(static_cast<float>(health.MaxHealth()) * share);
        ASSERT_TRUE(session->RunUntil([&] { return !health.Invincible(); }, 60 * 15, 1.0F / 60.0F));
        health.TakeDamage(DamageArgs(health.CurrentHealth() - target, player, &health));
        ASSERT_EQ(health.CurrentHealth(), target);
    };
    ASSERT_TRUE(adds().empty());

    hitDownTo(0.85F);
    Run(1.0F);
    EXPECT_TRUE(adds().empty()) << "above four fifths no wave comes";

    hitDownTo(0.75F);
    ASSERT_TRUE(session->RunUntil([&] { return adds().size() == 3U; }, 60 * 3, 1.0F / 60.0F))
        << "three adds come, " << adds().size() << " so far";
    for (ActorEnemy* add : adds()) {
        EXPECT_EQ(add->Type(), EnemyType::Walker);
        const engine::Vector3 at = add->transform()->Position();
        EXPECT_GE(std::abs(at.x), 12.0F) << "from a corner of the arena";
        EXPECT_GE(std::abs(at.z), 12.0F) << "from a corner of the arena";
        EXPECT_EQ(add->GetComponent<Combat>()->Target(), player) << "running at the player";
    }

    hitDownTo(0.55F);
    EXPECT_TRUE(session->RunUntil([&] { return adds().size() == 6U; }, 60 * 3, 1.0F / 60.0F))
        << "the next fifth brings three more, " << adds().size() << " so far";
    Stop();
}

// The shopping mall's boss fight: below half health the boss throws its floating weapon at the
// player, the weapon bounces off the arena's walls twice, flies back and is in the boss's hand
// again.
TEST_F(BossesInGame, TheShoppingMallBossesWeaponRicochetsOffTheArenaWallsAndComesBackToItsHand) {
    BossIntroduction* introduction =
        WalkInToughly(ExpeditionZoneName::ShoppingMall, EnemyType::ShoppingMallBoss);
    ASSERT_NE(introduction, nullptr);
    ActorEnemy& boss = *introduction->BossEnemy();
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    auto& health = *boss.GetComponent<ActorHealth>();
    health.TakeDamage(DamageArgs(health.MaxHealth() * 6 / 10, player, &health));
    health.SetDamageable(false);  // the player's own fire does not end the fight meanwhile
    boss.GetComponent<Combat>()->SetTarget(player);
    const engine::GameObject* hand = boss.GetComponent<FloatingWeapon>()->visual.Get();
    ASSERT_NE(hand, nullptr);

    RicochetTrajectory* thrown = nullptr;
    ASSERT_TRUE(session->RunUntil(
        [&] {
            const auto flights = session->World().FindObjectsOfType<RicochetTrajectory>();
            thrown = flights.empty() ? nullptr : flights.front();
            return thrown != nullptr;
        },
        60 * 15, 1.0F / 60.0F))
        << "the weapon thrown";
    EXPECT_FALSE(hand->ActiveSelf()) << "out of the hand";
    EXPECT_TRUE(session->RunUntil([&] { return thrown->HitsCount() == 2; }, 60 * 5, 1.0F / 60.0F))
        << "two bounces off the walls";
    EXPECT_TRUE(thrown->GetComponent<ReturnBackToOwner>()->IsReturning());
    EXPECT_TRUE(session->RunUntil([&] { return !thrown->gameObject()->ActiveSelf(); }, 60 * 2,
                                  1.0F / 60.0F))
        << "back at the boss";
    EXPECT_TRUE(hand->ActiveSelf()) << "in its hand again";
    Stop();
}

// The arena brings its own graph, which path queries use from the moment it wakes: the
// navigation service's rescans scan it, so a wall put up in the arena is walked round, by a
// path and by the boss going for the player.
TEST_F(BossesInGame, TheArenasOwnGraphIsRescannedAndTheBossWalksRoundAWallToThePlayer) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, InventorySaveData{})).Ok());
    RunToHub();
    BossIntroduction* introduction = EnterHotelFight(1);
    ASSERT_NE(introduction, nullptr);
    engine::NavigationSystem* graph = engine::NavigationSystem::Active();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->gameObject()->Name().rfind("Arena_Hotel", 0), 0U);
    auto& navigation = session->Project()->Resolve<INavigationService>();
    EXPECT_EQ(navigation.AstarPath(), graph);

    // Between the boss (0, 0, 6) and the player (0, 0, -8), on the obstacle layer.
    engine::GameObject* wall = session->World().CreateGameObject("Wall");
    wall->transform()->SetPosition({0.0F, 1.0F, 0.0F});
    wall->AddComponent<engine::BoxCollider>()->SetSize({12.0F, 2.0F, 1.0F});
    Await(navigation.GlobalRescan());
    const engine::NavigationPath path = graph->FindPath({0.0F, 0.0F, 6.0F}, {0.0F, 0.0F, -8.0F});
    ASSERT_TRUE(path.found) << path.error;
    EXPECT_TRUE(std::ranges::any_of(path.points, [](const engine::Vector3& point) {
        return std::abs(point.x) >= 6.0F;
    })) << "round the wall's end";

    ActorEnemy& boss = *introduction->BossEnemy();
    WalkIn(*introduction);
    boss.GetComponent<Combat>()->SetTarget(PlayerBehaviour::Instance());
    Run(4.0F);
    EXPECT_GE(std::abs(boss.transform()->Position().x), 2.0F) << "on its way round";
    Stop();
}

// The boss's death: the kill counted, its guaranteed coins and one limited reward of its
// difficulties dropped and marked taken, and the finisher's save pass storing the kill and the
// mark, which the next run reads.
TEST_F(BossesInGame, TheHotelBossDeathCountsTheKillDropsItsRewardsAndTheFinisherSavesThem) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, InventorySaveData{})).Ok());
    RunToHub();
    session->Project()
        ->Resolve<IConfigsService>()
        .RemoteGameConfig()
        .bossesBalance.limitedRewardDropChance = 1.0F;
    BossIntroduction* introduction = EnterHotelFight(2);
    ASSERT_NE(introduction, nullptr);
    ActorEnemy& boss = *introduction->BossEnemy();
    WalkIn(*introduction);
    session->Project()->Resolve<IDamageFacade>().ApplyDamage(
        DamageArgs(boss.CurrentHealth(), PlayerBehaviour::Instance(), boss.Damageable()));
    ASSERT_FALSE(boss.Alive());
    EXPECT_EQ(Bosses().GetKillsCount(EnemyType::HotelBoss), 1);

    // What fell: resource key and amount.
    std::vector<std::pair<std::string, int>> dropped;
    ASSERT_TRUE(session->RunUntil(
        [&] {
            dropped.clear();
            for (ResourceLootDrop* drop :
                 session->World().FindObjectsOfType<ResourceLootDrop>(true)) {
                dropped.emplace_back(drop->Key(), drop->HoldsAmount());
            }
            return std::ranges::count(dropped,
                                      std::pair<std::string, int>{"currency_coins", 3160}) == 1;
        },
        120, 1.0F / 60.0F))
        << "the guaranteed coins of difficulty 2";
    const auto& granted = Expeditions().grantedLimitedRewards;
    ASSERT_EQ(granted.size(), 1U);
    EXPECT_EQ(granted[0].enemyType, EnemyType::HotelBoss);
    ASSERT_EQ(granted[0].grantedResources.size(), 1U);
    const ResourceData reward = granted[0].grantedResources[0];
    EXPECT_TRUE((reward.key == "PerkBooster" && reward.amount == 1) ||
                (reward.key == "DogTag" && reward.amount == 3))
        << "a reward of difficulty 1 or 2, not " << reward.key;
    EXPECT_EQ(std::ranges::count(dropped, std::pair<std::string, int>{reward.key, reward.amount}),
              1)
        << "dropped as well as marked";

    ASSERT_TRUE(session->RunUntil(
        [&] {
            auto* result = session->Project()
                               ->Resolve<UIManagerProvider>()
                               .UIManager->GetDialog<ExpeditionResultDialog>();
            return result != nullptr && result->IsActive();
        },
        60 * 20, 1.0F / 60.0F))
        << "the finisher shows the result";
    EXPECT_NE(Stored().find("\"killsCount\":1"), std::string::npos) << Stored();
    EXPECT_NE(Stored().find("\"key\":\"" + reward.key + "\""), std::string::npos) << Stored();
    Stop();

    Boot();
    RunToHub();
    EXPECT_EQ(Bosses().GetKillsCount(EnemyType::HotelBoss), 1);
    ASSERT_EQ(Expeditions().grantedLimitedRewards.size(), 1U);
    EXPECT_EQ(Expeditions().grantedLimitedRewards[0].grantedResources.size(), 1U);
    Stop();
}

// The cannon's shot effect as the fight scene plays it for the boss tasks: the shipped shot,
// placed and turned as asked, playing until it switches itself off.
TEST_F(BossesInGame, TheFightScenePlaysTheCannonShotWhereAndAsTheBossFaces) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, InventorySaveData{})).Ok());
    RunToHub();
    ASSERT_NE(EnterHotelFight(1), nullptr);
    const auto reach =
        session->Project()->Resolve<InstantiatorProvider>().Instantiator().Instantiate<ShotReach>();
    const engine::Vector3 at{2.0F, 0.0F, 3.0F};
    const engine::Vector3 facing{1.0F, 0.0F, 0.0F};
    reach->shots.PlayCannonShot(at, facing);
    Run(0.1F);
    const auto shots = session->World().FindObjectsOfType<Vfx>();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(shots[0]->transform()->Position(), at);
    EXPECT_LT((shots[0]->transform()->Forward() - facing).Magnitude(), 1e-4F);
    const ParticleController* effect = shots[0]->particleController.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->gameObject()->ActiveInHierarchy());

    // A shot that has switched itself off is the next shot: one copy however often it fires.
    Run(3.0F);
    ASSERT_FALSE(shots[0]->gameObject()->ActiveSelf());
    reach->shots.PlayCannonShot(at, facing);
    Run(0.1F);
    EXPECT_EQ(session->World().FindObjectsOfType<Vfx>(true).size(), 1U);
    EXPECT_TRUE(shots[0]->gameObject()->ActiveSelf());
    Stop();
}

}  // namespace
}  // namespace game

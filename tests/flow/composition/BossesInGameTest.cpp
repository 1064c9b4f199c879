#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/bosses/BossIntroduction.h"
#include "combat/bosses/IBossDataProviderService.h"
#include "combat/bosses/IBossFacade.h"
#include "combat/bosses/IBossesConfigsService.h"
#include "config/records/BossLevelConfig.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RestartableSession.h"

namespace game {
namespace {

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

// From the hub, as the boss dialog's enter button does it: the selection, then the facade's load.
TEST_F(BossesInGame, TheHotelFightIsLoadedFromTheHubAndItsBossWakesWhenThePlayerWalksIn) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, InventorySaveData{})).Ok());
    RunToHub();
    IBossDataProviderService& selection = Bosses().DataProvider();
    selection.SetZoneName(ExpeditionZoneName::VacationDistrict);
    selection.SetCurrentBossType(EnemyType::HotelBoss);
    selection.SetCurrentBossDifficulty(2);

    Bosses().StartBossFightLoad();
    ASSERT_TRUE(session->RunUntil([&] { return session->ActiveStateName() == "BossFightState"; },
                                  900, 1.0F / 60.0F))
        << "stopped in " << session->ActiveStateName();
    EXPECT_EQ(session->ActiveSceneName(), "Expedition");
    engine::World& world = session->World();
    BossIntroduction* introduction = world.FindObjectOfType<BossIntroduction>();
    ASSERT_NE(introduction, nullptr) << "the arena is built";
    EXPECT_NE(introduction->transform()->Parent(), nullptr);
    EXPECT_EQ(introduction->transform()->Parent()->gameObject()->Name().rfind("Arena_Hotel", 0),
              0U);
    ASSERT_TRUE(
        session->RunUntil([&] { return introduction->BossEnemy() != nullptr; }, 120, 1.0F / 60.0F));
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

    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    introduction->trigger.Get()->OnTriggerEnter(*player->GetComponent<engine::Collider>());
    EXPECT_TRUE(tree.IsRunning());
    damage.ApplyDamage(DamageArgs(10, nullptr, boss.Damageable()));
    EXPECT_LT(boss.CurrentHealth(), 228) << "a hit lands once the player walked in";
    Stop();
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "combat/bosses/IBossFacade.h"
#include "combat/bosses/IBossesConfigsService.h"
#include "config/records/BossLevelConfig.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/InventorySaveData.h"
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

}  // namespace
}  // namespace game

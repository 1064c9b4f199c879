/*
 * Assembles the real boss services over an in-memory asset source, fake saves and fake player
 * parts, so a test can drive them without the game. A test fills assets, calls a service, and
 * passes a returned task to Await, which pumps the shared task scheduler until the value is there.
 * The rig's destructor resets that scheduler, so continuations do not carry over to the next test.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "combat/bosses/BossDataProviderService.h"
#include "combat/bosses/BossFightCalculatorService.h"
#include "combat/bosses/BossRewardsService.h"
#include "combat/bosses/BossesConfigsService.h"
#include "config/records/BossLevelConfig.h"
#include "engine/core/Log.h"
#include "engine/tasks/TaskScheduler.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "support/FakeSaveDataService.h"
#include "support/NoAssets.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/player/core/CoreDoubles.h"

namespace boss_test {

// Boss configurations under the boss label, in the order they are added; `loads` counts the
// label listings.
class BossAssets final : public test_support::NoAssets {
public:
    ~BossAssets() override;

    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string,
                                                       engine::CancellationToken) override;
    std::vector<std::string> GetAssetsAddresses(std::string_view label,
                                                std::optional<std::type_index>) override;
    void Add(std::string address, std::shared_ptr<game::BossLevelConfig> config);

    std::vector<std::string> order;
    // Looked up by address. The map sorts its keys, so the order of adding is kept apart in the
    // vector.
    std::map<std::string, std::shared_ptr<const game::BossLevelConfig>> configs;
    int loads = 0;
};

// The boss services over fakes and the shipped configuration data.
class BossRig {
public:
    // Loads the configuration data after the member services are constructed, so they are handed
    // configs.service before it is filled.
    BossRig();
    ~BossRig();
    BossRig(const BossRig&) = delete;
    BossRig& operator=(const BossRig&) = delete;

    // The task's value once the scheduler has run its continuations.
    template <typename T>
    T Await(engine::Task<T> task) {
        // A finished task skips the loop. The limit of 100 passes turns a task that never finishes
        // into a failure instead of a hang.
        for (int i = 0; i < 100 && task.IsPending(); ++i) {
            engine::TaskScheduler::Current().RunContinuations();
        }
        if (!task.IsCompleted()) {
            throw std::runtime_error("the boss task did not complete");
        }
        return task.Result();
    }

    game::ResourcePack Resource(const std::string& key, int amount);
    // Gives a reference into the save data, so a test can read or edit the record in place.
    game::ExpeditionsSaveData& Expeditions();

    engine::LogCapture log;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    game::core_test::FakePlayerCore core;
    game::core_test::FakeCalculator player;
    BossAssets assets;
    // The services take the members declared above them, and members are built in declaration
    // order; moving one up would hand it an unbuilt dependency.
    game::BossFightCalculatorService calculator{configs.service, core};
    game::BossesConfigsService bossConfigs{assets};
    game::BossRewardsService rewards{saves, configs.service, calculator, bossConfigs};
    game::BossDataProviderService dataProvider{saves, player, calculator, bossConfigs};
};

// A boss of the zone and kind whose difficulties list the given rewards.
std::shared_ptr<game::BossLevelConfig> Boss(
    game::ExpeditionZoneName zone, game::EnemyType kind,
    std::vector<game::BossDifficultyRewardsData> difficulties = {});

}  // namespace boss_test

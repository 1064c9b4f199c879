/*
 * Checks which drops a kill, a loot table or a boss asks the items factory for, in which order and
 * at what game time. The service runs against doubles: scripted materials, zones and bosses go in,
 * and RecordingDrops turns each request into a line of text with a timestamp. Most expectations
 * are therefore comparisons of those lines. The service's methods return tasks, which the
 * fixture's Run completes by stepping the world frame by frame. The first two tests need no
 * fixture and check the pure arithmetic of kill rewards.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "combat/bosses/IBossFacade.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/ItemPacks.h"
#include "config/records/LootTableConfig.h"
#include "config/records/ResourcePack.h"
#include "economy/loot/KillReward.h"
#include "economy/loot/LootDropService.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "support/FakeInventory.h"
#include "support/QuietItemsFactory.h"
#include "support/WorldFrames.h"
#include "tests/combat/bosses/UnaskedBosses.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/player/core/CoreDoubles.h"

namespace game {
namespace {

// Length of one simulated frame. The pacing test also states its tolerance in frames, as a wait
// can end only on a frame.
constexpr float kFrame = 1.0F / 60.0F;

// The maximum limits the equal shares, not the number of drops: 23 with a maximum of 4 gives 23 /
// 4 = 5 four times and the rest of 3 as a fifth drop. A reward of 8 divides evenly and has no rest
// drop, and zero or a negative reward gives no drops at all.
TEST(KillRewardCoins, SplitIntoAtMostTheMaximumEqualSharesAndTheRest) {
    struct Case {
        int reward;
        std::vector<int> drops;
    };
    const std::vector<Case> cases = {
        {23, {5, 5, 5, 5, 3}}, {4, {1, 1, 1, 1}}, {5, {1, 1, 1, 1, 1}},
        {8, {2, 2, 2, 2}},     {0, {}},           {-3, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kill_reward::SplitCoins(c.reward, 4), c.drops) << "reward " << c.reward;
    }
    EXPECT_EQ(kill_reward::SplitCoins(3, 0), std::vector<int>{3}) << "a maximum below 1 is 1";
}

TEST(KillRewardFinish, MultipliesKillCoinsOnlyInExpeditionsAndRoundsHalfToEven) {
    struct Case {
        float base;
        float killCoins;
        bool expedition;
        // Stays 1 in all rows, so they exercise the base, the stat and the rounding but not the
        // random spread.
        float factor;
        int reward;
    };
    const std::vector<Case> cases = {
        {22.5F, 0.0F, false, 1.0F, 22},  // half to even
        {23.5F, 0.0F, false, 1.0F, 24},
        {49.5F, 1.0F, true, 1.0F, 99},   // level 3, item find 20: 45 × 1.1, twice
        {20.0F, 3.0F, false, 1.0F, 20},  // the stat counts only in expeditions
        {0.0F, 1.0F, true, 1.0F, 0},
        {-5.0F, 0.0F, false, 1.0F, 0},
        {std::numeric_limits<float>::infinity(), 0.0F, false, 1.0F, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0.0F, false, 1.0F, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kill_reward::Finish(c.base, c.killCoins, c.expedition, c.factor), c.reward)
            << "base " << c.base;
    }
}

// Each drop as "kind key amount source" with the game time it was made at.
class RecordingDrops final : public test_support::QuietItemsFactory {
public:
    struct Made {
        std::string what;
        double at;
    };
    engine::Task<void> CreateResourceLootDrop(const ResourceLootDropRequest& r) override {
        // The suffixes follow a fixed order and appear only when set, so an expected line such as
        // "resource DogTag 2 combat shadow" also states that the drop had no force and a pickup
        // delay that was not negative. A negative delay is written as "own-delay".
        Record("resource " + r.resourceKey + " " + std::to_string(r.amount) + " " + r.source +
               (r.shadow ? " shadow" : "") + (r.dropForce ? " force" : "") +
               (r.pickupAfterTime < 0.0F ? " own-delay" : ""));
        // An already completed task means the service loses no time on the factory, so gaps
        // between the timestamps come from its own waits.
        return engine::CompletedTask();
    }
    engine::Task<void> CreateEquipmentLootDrop(engine::Vector3, const EquipmentConfig& equipment,
                                               QualityGrade, std::string source,
                                               std::optional<engine::Vector3>) override {
        Record("equipment " + equipment.Id + " " + source);
        return engine::CompletedTask();
    }
    // The same request name as for equipment, told apart by the record's type and written as
    // "material" with its count.
    engine::Task<void> CreateEquipmentLootDrop(engine::Vector3, const ResourceBaseConfig& material,
                                               std::string source, int count,
                                               std::optional<engine::Vector3>) override {
        Record("material " + material.key + " " + std::to_string(count) + " " + source);
        return engine::CompletedTask();
    }
    engine::Task<void> CreatePowerupLootDrop(engine::Vector3) override {
        Record("powerup");
        return engine::CompletedTask();
    }
    engine::Task<void> CreateHealthLootDrop(engine::Vector3) override {
        Record("health");
        return engine::CompletedTask();
    }
    // The time is taken when the request arrives, on the engine's game clock.
    void Record(std::string what) {
        made.push_back({std::move(what), engine::Time::TimeSinceStart()});
    }
    std::vector<std::string> What() const {
        std::vector<std::string> all;
        for (const Made& m : made) {
            all.push_back(m.what);
        }
        return all;
    }
    std::vector<Made> made;
};

// Materials drawn in the order the test lists them.
class DrawnMaterials final : public test_support::FakeInventory {
public:
    const MaterialResourceConfig* GetPreferredMaterial(const std::vector<std::string>*) override {
        return Next();
    }
    const MaterialResourceConfig* GetRandomMaterial() override { return Next(); }
    // Both kinds of draw advance one shared position, which wraps at the end: with three materials
    // the fourth draw is the first again, and a single material serves any number of draws. An
    // empty list gives null, the case of no material being available.
    const MaterialResourceConfig* Next() {
        return draws.empty() ? nullptr : draws[drawn++ % draws.size()];
    }
    std::vector<const MaterialResourceConfig*> draws;
    std::size_t drawn = 0;
};

class RunZones final : public IZonesQueries {
public:
    // True even in the tests that set the hub map, so the differences they see come from the map
    // type and not from this answer.
    bool IsInExpedition() const override { return true; }
    bool IsBossFight() const override { return bossFight; }
    int CurrentLevelNumber() override { return levelNumber; }
    SpecificExpedition GetLastCompletedExpedition() override { return {}; }
    SpecificExpedition GetLastCompletedExpedition(ExpeditionZoneName) override { return {}; }
    const ExpeditionLevelConfigEditor* GetZoneLevelConfig(ExpeditionZoneName, int) override {
        return nullptr;
    }
    bool bossFight = false;
    // The expedition reward test counts on this level for its expected 99 coins.
    int levelNumber = 3;
};

// One boss whose limited reward is a pack of 2 DogTags until it is taken.
class OneRewardBoss final : public test_support::UnaskedBosses {
public:
    IBossFightCalculatorService& Calculator() override { return *this; }
    IBossRewardsService& Rewards() override { return *this; }
    void IncreaseKillsCount(EnemyType) override {}
    EnemyType CurrentBossType() const override { return EnemyType::TrainBoss; }
    int CurrentBossDifficulty() const override { return 2; }
    int CalculateBaseHealthForDifficulty(EnemyType, int) override { return 0; }
    int CalculateDamageForDifficulty(EnemyType, int) override { return 0; }
    int CalculateBossHealthForDifficulty(EnemyType, int, float) override { return 0; }
    int CalculateGuaranteedCoinsAmount(EnemyType, int difficulty) override {
        // Makes the coins easy to recognise in the recorded lines: difficulty 2 gives 200.
        return 100 * difficulty;
    }
    engine::Task<std::shared_ptr<const ItemPack>> GetRandomAvailableLimitedReward(EnemyType,
                                                                                  int) override {
        return engine::Task<std::shared_ptr<const ItemPack>>::FromResult(taken ? nullptr : reward);
    }
    // Keeps the number of drops made so far, which lets a test tell whether the mark came before
    // or after the reward's own drops.
    void MarkLimitedRewardAsTaken(EnemyType, const ItemPack&) override {
        taken = true;
        markedAfter = drops->made.size();
    }
    std::shared_ptr<const ItemPack> reward;
    bool taken = false;
    std::size_t markedAfter = 0;
    // Not owned. It has to be set before a reward is marked as taken, which the fixture's
    // constructor does.
    RecordingDrops* drops = nullptr;
};

class LootDropServiceTest : public ::testing::Test {
protected:
    LootDropServiceTest() {
        engine::Time::ResetForTests();
        // Loading comes before the pack is built, because the pack needs the DogTag record.
        configs.service.Load();
        auto pack = std::make_shared<ResourcePack>();
        pack->resource = engine::AssetRef<ResourceBaseConfig>("DogTag", Config("DogTag"));
        pack->amount = 2;
        boss.reward = pack;
        boss.drops = &drops;
        // No chance drop rolls unless a test raises a stat.
        configs.service.RemoteGameConfig().expeditionBalance.chanceToDropHealthFromEnemies = 0.0F;
    }
    ~LootDropServiceTest() override {
        // The destructor's body runs before the members are destroyed, so unfinished tasks are
        // dropped while the service and the doubles they use still exist.
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }
    std::shared_ptr<const ResourceBaseConfig> Config(const std::string& key) {
        return configs.service.GetResourceBaseConfig(key);
    }
    // Gives null when the key names a record that is not a material. The plain pointer owns
    // nothing, so the configuration service has to keep the record.
    const MaterialResourceConfig* Material(const std::string& key) {
        return dynamic_cast<const MaterialResourceConfig*>(Config(key).get());
    }
    static std::shared_ptr<const LootTableConfig> Table(std::vector<LootDropData> loot) {
        auto table = std::make_shared<LootTableConfig>();
        table->loot = std::move(loot);
        return table;
    }
    // Steps frames until the task is done or the given game time is used up, about 300 frames for
    // the default 5 seconds. A task that is already complete steps none. The assertion ends just
    // this helper, so a caller goes on after a failure.
    void Run(engine::Task<void> task, float seconds = 5.0F) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !task.IsCompleted(); ++i) {
            test_support::StepWorld(world, kFrame);
        }
        ASSERT_TRUE(task.IsCompleted());
    }
    // Returns all lines recorded so far, including those from before this table, so a test that
    // needs a fresh list has to clear the drops first.
    std::vector<std::string> TableDrops(std::vector<LootDropData> loot) {
        Run(service.DropLootTable(Table(std::move(loot)), {}, 0.0F));
        return drops.What();
    }

    engine::LogCapture log;
    config_test::ServiceRig configs;
    engine::World world;
    MapTypeProvider mapType;
    DrawnMaterials inventory;
    RunZones zones;
    OneRewardBoss boss;
    RecordingDrops drops;
    core_test::FakePlayerCore core;
    // Declared last because it takes references to the members above: they are built before it and
    // destroyed after it.
    LootDropService service{configs.service, mapType, inventory, zones, boss, drops, core};
};

// Large stats are set on purpose; if the hub reward used either of them, it would leave the range.
// The upper bound is 26.25 rounded to 26.
TEST_F(LootDropServiceTest, HubKillRewardIsTwentyToTwentyFiveTimesTheFactorIgnoringStats) {
    mapType.SetMapType(MapType::CampHub);
    core.stats.stats[PlayerStatTypeId::KillCoins] = 5.0F;
    core.stats.stats[PlayerStatTypeId::ItemFind] = 1000.0F;
    engine::RandomStateScope seeded(7);
    for (int i = 0; i < 200; ++i) {
        const int reward = service.GetKillReward();
        EXPECT_GE(reward, 19);  // 20 × 0.95
        EXPECT_LE(reward, 26);  // 25 × 1.05
    }
}

TEST_F(LootDropServiceTest, ExpeditionKillRewardUsesLevelItemFindAndKillCoins) {
    mapType.SetMapType(MapType::Expedition);
    core.stats.stats[PlayerStatTypeId::ItemFind] = 20.0F;
    core.stats.stats[PlayerStatTypeId::KillCoins] = 1.0F;
    // The total is more than the stat's 20, so the stat alone is not what the reward is worked out
    // from.
    EXPECT_EQ(service.GetTotalItemFind(configs.service.RemoteGameConfig().bonusBalance), 50);
    // A fixed seed makes the random draws repeat from run to run, so a failure can be reproduced.
    engine::RandomStateScope seeded(3);
    for (int i = 0; i < 50; ++i) {
        const int reward = service.GetKillReward();
        // The bounds are the rounded ends of the spread: 94.05 gives 94 and 103.95 gives 104.
        EXPECT_GE(reward, 94);  // 99 × 0.95
        EXPECT_LE(reward, 104);
    }
}

TEST_F(LootDropServiceTest, ChanceDropsRollOnlyWhereTheyBelong) {
    // Chances of 1 take luck out, so a missing drop can only mean that the place does not allow
    // it.
    core.stats.stats[PlayerStatTypeId::KillPowerup] = 1.0F;
    core.stats.stats[PlayerStatTypeId::KillDropsGems] = 1.0F;
    configs.service.RemoteGameConfig().expeditionBalance.chanceToDropHealthFromEnemies = 1.0F;
    struct Case {
        MapType map;
        bool bossFight;
        std::vector<std::string> drops;
    };
    const std::vector<Case> cases = {
        {MapType::CampHub, false, {}},
        {MapType::CampHub, true, {}},
        {MapType::Expedition, false, {"powerup", "resource currency_gems 1 combat own-delay"}},
        {MapType::Expedition,
         true,
         {"powerup", "health", "resource currency_gems 1 combat own-delay"}},
    };
    for (const Case& c : cases) {
        // The record grows across calls, so it is emptied before each case.
        drops.made.clear();
        mapType.SetMapType(c.map);
        zones.bossFight = c.bossFight;
        Run(service.DropPowerUp({}));
        Run(service.DropHealth({}));
        Run(service.DropGems({}));
        EXPECT_EQ(drops.What(), c.drops) << static_cast<int>(c.map) << " boss " << c.bossFight;
    }
}

TEST_F(LootDropServiceTest, AChanceOfZeroNeverDrops) {
    mapType.SetMapType(MapType::Expedition);
    // An expedition with a boss fight is where all these drops are allowed, so the chance of zero
    // is what holds them back.
    zones.bossFight = true;
    for (int i = 0; i < 100; ++i) {
        Run(service.DropPowerUp({}));
        Run(service.DropScrap({}));
        Run(service.DropHealth({}));
        Run(service.DropGems({}));
    }
    EXPECT_TRUE(drops.made.empty());
}

// Traces the draws as well as the order. The preferred scrap of 3 draws weapon, boots, weapon and
// is grouped by material into 2 and 1; the random scrap then takes the fourth draw, which wraps
// round to weapon. The unknown kind 42 drops nothing and does not stop the entries after it, and
// the booster drops as 1 although its entry says 3.
TEST_F(LootDropServiceTest, TableEntriesDropTheirKindsInOrderWithSourceCombat) {
    inventory.draws = {Material("material_scrap_weapon"), Material("material_scrap_boots"),
                       Material("material_scrap_weapon")};
    EXPECT_EQ(TableDrops({{LootType::PerkBooster, 3},
                          {LootType::DogTag, 2},
                          {LootType::PreferredScrap, 3},
                          {static_cast<LootType>(42), 5},
                          {LootType::RandomScrap, 1}}),
              (std::vector<std::string>{
                  "resource PerkBooster 1 combat force own-delay",
                  "resource DogTag 2 combat shadow",
                  "material material_scrap_weapon 2 combat",
                  "material material_scrap_boots 1 combat",
                  "material material_scrap_weapon 1 combat",
              }));
}

// No draws are listed, so both scrap entries get null from the inventory; they drop nothing and
// leave a log message. Amounts of zero, a null table and an empty table are accepted and drop
// nothing.
TEST_F(LootDropServiceTest, MissingScrapOrAmountsBelowOneDropNothing) {
    EXPECT_TRUE(TableDrops({{LootType::RandomScrap, 2},
                            {LootType::PreferredScrap, 2},
                            {LootType::DogTag, 0},
                            {LootType::Equipment, 0}})
                    .empty());
    EXPECT_TRUE(log.Contains("no scrap material"));
    Run(service.DropLootTable(nullptr, {}, 0.0F));
    Run(service.DropLootTable(Table({}), {}, 0.0F));
    EXPECT_TRUE(drops.made.empty());
}

TEST_F(LootDropServiceTest, RandomScrapIsPacedInGameTimeAndFrozenAtTimeScaleZero) {
    inventory.draws = {Material("material_scrap_boots")};
    // Dropping starts with this call, before time is frozen, so the first scrap is already
    // recorded when the frames begin.
    engine::Task<void> dropping =
        service.DropLootTable(Table({{LootType::RandomScrap, 3}, {LootType::DogTag, 1}}), {}, 0.3F);
    engine::Time::SetTimeScale(0.0F);
    // These are two seconds' worth of frames, far more than the 0.3 second wait, so a wait that
    // ignored the time scale would show as extra drops.
    for (int i = 0; i < 120; ++i) {
        test_support::StepWorld(world, kFrame);
    }
    EXPECT_EQ(drops.made.size(), 1U) << "the first drop comes at once, the wait is frozen";
    engine::Time::SetTimeScale(1.0F);
    Run(dropping);
    // Three scraps made one at a time and the DogTag, at about 0, 0.3, 0.6 and 0.9 seconds after
    // the start. The wait thus also separates the last scrap from the next table entry.
    ASSERT_EQ(drops.made.size(), 4U);
    for (std::size_t i = 1; i < drops.made.size(); ++i) {
        EXPECT_NEAR(drops.made[i].at - drops.made[i - 1].at, 0.3, 2 * kFrame) << "drop " << i;
    }
    EXPECT_EQ(drops.made.back().what, "resource DogTag 1 combat shadow");
}

TEST_F(LootDropServiceTest, RegularKillDropsCoinsOfTheRewardThenTheTable) {
    mapType.SetMapType(MapType::CampHub);
    inventory.draws = {Material("material_scrap_pants")};
    engine::RandomStateScope seeded(11);
    Run(service.DropLoot(Table({{LootType::RandomScrap, 1}}), {}, 0.0F));
    std::vector<std::string> what = drops.What();
    // At least four coin drops and the table's one: a reward of 20, for example, splits into four
    // shares of 5 without a rest.
    ASSERT_GE(what.size(), 5U);
    EXPECT_EQ(what.back(), "material material_scrap_pants 1 combat");
    int coins = 0;
    for (std::size_t i = 0; i + 1 < what.size(); ++i) {
        ASSERT_EQ(what[i].rfind("resource currency_coins ", 0), 0U) << what[i];
        // Cuts off the prefix; stoi then reads the amount and stops at the space before the
        // source. The last line is left out of the loop, as it is the table's drop.
        coins += std::stoi(what[i].substr(std::string("resource currency_coins ").size()));
    }
    EXPECT_GE(coins, 19);
    EXPECT_LE(coins, 26);
}

TEST_F(LootDropServiceTest, BossLimitedRewardDropsFirstAndIsMarkedTakenAfterItsDrops) {
    mapType.SetMapType(MapType::CampHub);
    Run(service.DropBossLoot(EnemyType::TrainBoss, 2, Table({{LootType::BossLevelBasedCoins, 1}}),
                             {}, 0.0F));
    const std::vector<std::string> first = drops.What();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "resource DogTag 2 combat shadow");
    // The table's level-based coins come last, as a single drop of 100 × 2 for difficulty 2.
    EXPECT_EQ(first.back(), "resource currency_coins 200 combat shadow");
    EXPECT_TRUE(boss.taken);
    // Exactly one drop, the pack's, had been made when the reward was marked.
    EXPECT_EQ(boss.markedAfter, 1U);

    drops.made.clear();
    // The boss double now gives null as its reward, so the DogTag line must not come back. Other
    // drops of the kill are left unchecked.
    Run(service.DropBossLoot(EnemyType::TrainBoss, 2, Table({}), {}, 0.0F));
    for (const std::string& what : drops.What()) {
        EXPECT_NE(what, "resource DogTag 2 combat shadow") << "a taken reward drops once";
    }
}

TEST_F(LootDropServiceTest, LevelBasedCoinsAreMultipliedByKillCoins) {
    core.stats.stats[PlayerStatTypeId::KillCoins] = 1.0F;
    // Read from the loaded balance instead of being written out, so the test holds when the
    // configured amount changes. A stat of 1 doubles it.
    const int base = configs.service.RemoteGameConfig().expeditionBalance.GetCoinDrop(0.0F);
    Run(service.DropLevelBasedCoins({}));
    EXPECT_EQ(drops.What(), std::vector<std::string>{"resource currency_coins " +
                                                     std::to_string(2 * base) + " combat shadow"});
}

}  // namespace
}  // namespace game

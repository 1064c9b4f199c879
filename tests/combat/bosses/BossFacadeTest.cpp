/*
 * Checks the boss facade together with the data provider behind it: difficulty by combat power,
 * kill statistics, zones with a boss, the token refill and the way into the fight. The fixture
 * configures two bosses, one with three difficulties and one with none, and hands the facade fakes
 * for scenes, tokens, map and state entry. Statistics live in one expeditions record that both the
 * facade and the provider work on, so a change made through one is visible through the other.
 * Saves are watched separately, because some changes wait for the next save and others are written
 * at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/bosses/BossFacade.h"
#include "combat/bosses/IBossTokensService.h"
#include "foundation/contracts/expeditions/IExpeditionMapTransition.h"
#include "foundation/states/ILoadExpeditionStateEntry.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "support/FakeSceneService.h"
#include "tests/combat/bosses/BossRig.h"

namespace game {
namespace {

using boss_test::Boss;

// Counts the refill restarts.
class CountingTokens final : public IBossTokensService {
public:
    void Initialize() override { ++starts; }
    engine::TimeSpan GetTimeToNextTicket() override { return {}; }
    engine::Event<>& OnTokensGiven() override { return given; }
    int starts = 0;
    engine::Event<> given;
};

// The map's steps and the state entry, in the order they happen; the zoom's end is held until
// the test lets it finish.
class MapAndStates final : public IExpeditionMapTransition, public ILoadExpeditionStateEntry {
public:
    void CloseZoneLevelsDialog() override { journal.push_back("levels closed"); }
    void PlayExpeditionStartAnimation(ExpeditionZoneName zone,
                                      std::function<void()> onCompleted) override {
        // Zone and type go into the journal as text, which lets a test compare the whole sequence
        // with one list of strings.
        journal.push_back("zoom to " + EnumText(zone));
        zoomEnd = std::move(onCompleted);
    }
    void EnterLoadExpeditionState(ExpeditionZoneName zone, int levelIndex,
                                  ExpeditionType type) override {
        journal.push_back("load " + EnumText(zone) + " level " + std::to_string(levelIndex) + " " +
                          EnumText(type));
    }
    std::vector<std::string> journal;
    std::function<void()> zoomEnd;
};

// The fakes are declared before the facade because members are constructed in declaration order
// and the facade's initializer uses them. The map is passed twice, once as map transition and once
// as state entry, so both kinds of step land in one journal and their order can be checked.
class BossFacadeTest : public ::testing::Test, protected boss_test::BossRig {
protected:
    BossFacadeTest() {
        // Three default entries are enough to give the hotel boss three difficulties; their
        // contents play no part in these tests.
        assets.Add("HotelBossLevelConfig",
                   Boss(ExpeditionZoneName::VacationDistrict, EnemyType::HotelBoss,
                        std::vector<BossDifficultyRewardsData>(3)));
        assets.Add("Empty", Boss(ExpeditionZoneName::ShoppingMall, EnemyType::ShoppingMallBoss));
    }
    // The awaited result is dereferenced without a check, so call this only for a zone the
    // constructor has configured.
    const BossLevelConfig& Config(ExpeditionZoneName zone) {
        return *Await(bossConfigs.GetBossLevelConfig(zone));
    }

    test_support::FakeSceneService scenes;
    CountingTokens tokens;
    MapAndStates map;
    BossFacade facade{scenes,  map,         saves,        map,       tokens,
                      rewards, bossConfigs, dataProvider, calculator};
};

// The last two numbers are the difficulty the facade picks and the count of difficulties the
// provider reports as unlocked.
struct PowerCase {
    int combatPower;
    ExpeditionZoneName zone;
    int available;
    int unlocked;
};

// The two answers treat an exact match differently. A difficulty is unlocked when the power
// reaches its own value, but the facade picks it only when the power exceeds it: 1036 unlocks two
// and still picks 1, while 1037 picks 2. The pick does not go below 1, even with power 0 or
// without difficulties, whereas the unlocked count can be 0.
TEST_F(BossFacadeTest, CombatPowerChoosesTheDifficultyAndCountsTheUnlockedOnes) {
    // Hotel boss combat power: 828, 1036, 1292.
    const PowerCase cases[] = {
        {0, ExpeditionZoneName::VacationDistrict, 1, 0},
        {828, ExpeditionZoneName::VacationDistrict, 1, 1},
        {1036, ExpeditionZoneName::VacationDistrict, 1, 2},
        {1037, ExpeditionZoneName::VacationDistrict, 2, 2},
        {99999, ExpeditionZoneName::VacationDistrict, 3, 3},
        {99999, ExpeditionZoneName::ShoppingMall, 1, 0},  // no difficulties
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.combatPower);
        // The provider call below takes no power argument, so the player's power has to be set to
        // match the one given to the facade.
        player.combatPower = c.combatPower;
        EXPECT_EQ(facade.GetAvailableDifficultyForCP(c.combatPower, Config(c.zone)), c.available);
        EXPECT_EQ(Await(dataProvider.GetUnlockedDifficultiesAmount(c.zone)), c.unlocked);
    }
}

// The first kill creates the boss's entry, marked as new, and the second raises the same entry.
// The count stays in memory, so no document has been written by then. A boss without an entry
// counts as 0.
TEST_F(BossFacadeTest, KillsAreCountedInTheHeldRecordForTheNextSave) {
    facade.IncreaseKillsCount(EnemyType::HotelBoss);
    ASSERT_EQ(Expeditions().bossStatistics.size(), 1u);
    EXPECT_EQ(Expeditions().bossStatistics.front().killsCount, 1);
    EXPECT_TRUE(Expeditions().bossStatistics.front().isNew);
    facade.IncreaseKillsCount(EnemyType::HotelBoss);
    EXPECT_EQ(facade.GetKillsCount(EnemyType::HotelBoss), 2);
    EXPECT_EQ(facade.GetKillsCount(EnemyType::TrainBoss), 0);
    EXPECT_TRUE(saves.documents.empty());

    // A second entry of 40 goes behind the existing one; the count stays 2, so entries are neither
    // summed nor compared.
    Expeditions().bossStatistics.emplace_back(EnemyType::HotelBoss, 40);
    EXPECT_EQ(facade.GetKillsCount(EnemyType::HotelBoss), 2) << "of duplicates the first counts";
}

// Asking for a boss that has no entry creates one and saves it, so this read has a side effect.
// The later kill must find that entry and not add another, hence the size of 1 at the end.
TEST_F(BossFacadeTest, AnUnmetBossGetsItsStatisticsSavedAtOnce) {
    const BossStatistics unmet =
        Await(dataProvider.GetBossStatistics(ExpeditionZoneName::ShoppingMall));
    EXPECT_EQ(unmet.enemyType, EnemyType::ShoppingMallBoss);
    EXPECT_EQ(unmet.killsCount, 0);
    EXPECT_TRUE(unmet.isNew);
    EXPECT_EQ(saves.documents.size(), 1u) << "saved at once";

    facade.IncreaseKillsCount(EnemyType::ShoppingMallBoss);
    EXPECT_EQ(Await(dataProvider.GetBossStatistics(ExpeditionZoneName::ShoppingMall)).killsCount,
              1);
    EXPECT_EQ(Expeditions().bossStatistics.size(), 1u);

    auto noBoss = dataProvider.GetBossStatistics(ExpeditionZoneName::Museum);
    // The task is expected to fault, so it is driven by hand and its state inspected. Ten rounds
    // at most keep a task that never settles from hanging the test.
    for (int i = 0; i < 10 && noBoss.IsPending(); ++i) {
        engine::TaskScheduler::Current().RunContinuations();
    }
    EXPECT_TRUE(noBoss.IsFaulted()) << "a zone without a boss has no answer";
}

TEST_F(BossFacadeTest, ZonesHaveABossOnlyWithAConfiguration) {
    EXPECT_TRUE(Await(facade.IsZoneHasBoss(ExpeditionZoneName::VacationDistrict)));
    EXPECT_FALSE(Await(facade.IsZoneHasBoss(ExpeditionZoneName::Museum)));
}

// The count is already 1 straight after the call, so the first start must not wait for a later
// tick. Two scene changes make it 3, and after Dispose a further change must leave it there, which
// requires the facade to drop its subscription.
TEST_F(BossFacadeTest, TheRefillStartsAtInitializationAndAfterEverySceneChange) {
    facade.InitializeAsync().Forget();
    EXPECT_EQ(tokens.starts, 1);
    scenes.finished.Raise();
    scenes.finished.Raise();
    EXPECT_EQ(tokens.starts, 3);
    facade.Dispose();
    scenes.finished.Raise();
    EXPECT_EQ(tokens.starts, 3);
}

TEST_F(BossFacadeTest, TheFightLoadsOnlyWhenTheMapHasZoomedIntoTheSelectedZone) {
    dataProvider.SetZoneName(ExpeditionZoneName::TrainCrash);

    // The zone has to be captured here, since the selection changes to Museum before the zoom ends
    // and the load must still name TrainCrash.
    facade.StartBossFightLoad();
    EXPECT_EQ(map.journal, (std::vector<std::string>{"levels closed", "zoom to TrainCrash"}));

    dataProvider.SetZoneName(ExpeditionZoneName::Museum);  // a later pick does not move it
    // Calling an empty std::function throws, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(map.zoomEnd);
    map.zoomEnd();
    EXPECT_EQ(map.journal, (std::vector<std::string>{"levels closed", "zoom to TrainCrash",
                                                     "load TrainCrash level 0 BossFight"}));
}

}  // namespace
}  // namespace game

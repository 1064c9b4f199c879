/*
 * Checks number rules, page setup, boss loot draws, bonus texts and race overrides of the debug
 * panel, and is compiled only with the debug tools. The number and text rules are static functions
 * run over tables of inputs. The setup tests build one page in a bare world and compare handler
 * counts before and after. The boss loot tests click once and then step a frame loop against
 * counting doubles, while the race tests follow a value from the overrides into the fake race and
 * the stored record.
 */
#include <gtest/gtest.h>

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "config/records/BossLevelConfig.h"
#include "config/records/ResourcePack.h"
#include "debug/panel/BoosterBonusWidget.h"
#include "debug/panel/DebugTabCombat.h"
#include "debug/panel/DebugTabExpeditions.h"
#include "debug/panel/DebugTabScavengers.h"
#include "debug/panel/RaceEventOverrides.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/economy/ILootDropService.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "support/FakeSaveDataService.h"
#include "tests/combat/bosses/UnaskedBosses.h"
#include "tests/debug/panel/FakeRace.h"
#include "ui/core/Button.h"

namespace game::debugpanel {
namespace {

// Full piles come first and the rest last: 500 is six piles of 80 and one of 20. An exact multiple
// such as 160 gets no empty pile at the end, and 0 gives no piles.
TEST(DebugTabCombatNumbers, CoinsFallInPilesOfEightyAndOneRest) {
    const struct Case {
        int amount;
        std::vector<int> piles;
    } cases[] = {
        {500, {80, 80, 80, 80, 80, 80, 20}},
        {160, {80, 80}},
        {999, {80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 39}},
        {100, {80, 20}},
        {0, {}},
    };
    for (const Case& c : cases) {
        const std::vector<int> piles = DebugTabCombat::CoinPiles(c.amount);
        EXPECT_EQ(piles, c.piles) << c.amount;
        // The sum guards against coins lost or added by the split, as in 12 * 80 + 39 = 999.
        EXPECT_EQ(std::accumulate(piles.begin(), piles.end(), 0), c.amount);
    }
}

TEST(DebugTabCombatNumbers, TheCombatPowerTargetRoundsHalvesToEvenAndSplitsTowardZero) {
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties. One goes down to 12 and
    // the other up to 38, which rounding halves upward would not give.
    EXPECT_EQ(DebugTabCombat::CpTarget(0.125F), 12);
    EXPECT_EQ(DebugTabCombat::CpTarget(0.375F), 38);
    EXPECT_EQ(DebugTabCombat::CpTarget(10.0F), 1000);
    // The three results fit (target - 10) / 6 cut toward zero: -10 / 6 gives -1 where flooring
    // would give -2, 2 / 6 gives 0, and 990 / 6 gives 165.
    EXPECT_EQ(DebugTabCombat::PerItemTarget(0, 10), -1);
    EXPECT_EQ(DebugTabCombat::PerItemTarget(12, 10), 0);
    EXPECT_EQ(DebugTabCombat::PerItemTarget(1000, 10), 165);
}

TEST(DebugTabCombatNumbers, OnlyPowerfulToRGradeEpicHaveGradesAndEpicsReachFour) {
    const std::optional<int> expected[] = {std::nullopt, std::nullopt, std::nullopt, 2, 2, 3, 3,
                                           std::nullopt, std::nullopt};
    // The index is cast straight to the enum, so the table follows its numeric values 0 to 8 and
    // has to be reordered along with it. An empty optional means the quality has no grades at all.
    for (int q = 0; q < 9; ++q) {
        EXPECT_EQ(DebugTabCombat::GradeRangeMax(static_cast<ItemQuality>(q)), expected[q]) << q;
    }
    // The label is derived from the enumerator's name, with underscores shown as spaces.
    EXPECT_EQ(DebugTabCombat::QualityLabel(ItemQuality::R_Grade_Legendary),
              "Item quality: R Grade Legendary");
    EXPECT_EQ(DebugTabCombat::QualityLabel(ItemQuality::Great), "Item quality: Great");
    EXPECT_EQ(DebugTabCombat::GradeLabel(Grade::GradeI), "Grade I");
    EXPECT_EQ(DebugTabCombat::GradeLabel(Grade::GradeIV), "Grade IV");
}

// A scene without a player (the driving scenes) keeps no combat page.
TEST(DebugTabCombatSetup, WithoutAPlayerThePageHidesAndAttachesNothing) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("CombatTab");
    auto& tab = *object->AddComponent<DebugTabCombat>();
    auto* godMode = world.CreateGameObject("GodMode", *object->transform())->AddComponent<Button>();
    tab.playerGodMode = engine::Ref<Button>(godMode);
    // The count before the setup is the baseline, so the test holds whatever number of handlers a
    // new button starts with.
    const std::size_t handlers = godMode->OnClick.Count();
    tab.Setup();
    // The page counts as set up even though it hides itself.
    EXPECT_TRUE(tab.IsSetUp());
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(godMode->OnClick.Count(), handlers);
}

// A scene whose installers bind no scavengers (the nests, the driving scenes) keeps the page's
// buttons without a handler: a click reaches no level service.
TEST(DebugTabScavengersSetup, WithoutTheFacadeTheLevelButtonsGetNoHandler) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("ScavengersTab");
    auto& tab = *object->AddComponent<DebugTabScavengers>();
    auto* up = world.CreateGameObject("Up", *object->transform())->AddComponent<Button>();
    auto* down = world.CreateGameObject("Down", *object->transform())->AddComponent<Button>();
    tab.increaseLevel = engine::Ref<Button>(up);
    tab.decreaseLevel = engine::Ref<Button>(down);
    const std::size_t upHandlers = up->OnClick.Count();
    const std::size_t downHandlers = down->OnClick.Count();
    MapTypeProvider mapType;
    // The empty first argument stands for the facade that is not bound; the map type is still
    // supplied.
    tab.ConstructScavengers({}, mapType);
    tab.Setup();
    EXPECT_EQ(up->OnClick.Count(), upHandlers);
    EXPECT_EQ(down->OnClick.Count(), downHandlers);
    // No expectation follows the clicks: they pass by returning normally with no level service
    // behind them.
    up->ForceClick();
    down->ForceClick();
}

// A boss whose limited rewards stay ungranted until `grantedAfter` draws were taken (never
// while it is negative); each draw gives a reward unless `failing`.
class CountedBossRewards : public test_support::UnaskedBosses {
public:
    using UnaskedBosses::IsAllLimitedRewardsGranted;

    engine::Task<std::shared_ptr<const BossLevelConfig>> GetLastNotCompletedBoss(
        engine::CancellationToken) override {
        co_return boss;
    }
    engine::Task<bool> IsAllLimitedRewardsGranted(EnemyType, engine::CancellationToken) override {
        // Compares rewards taken, not draws, so a failing draw never brings the end nearer. With
        // 3, the answer turns true once the third reward is marked as taken.
        co_return grantedAfter >= 0 && taken >= grantedAfter;
    }
    engine::Task<std::shared_ptr<const ItemPack>> GetRandomAvailableLimitedReward(
        EnemyType, int difficulty) override {
        // Counted before the outcome is known, so failed draws show up in the count and in the
        // difficulties too.
        ++draws;
        difficulties.push_back(difficulty);
        // A null reward is how a draw fails.
        co_return failing ? nullptr : std::make_shared<const ResourcePack>();
    }
    void MarkLimitedRewardAsTaken(EnemyType, const ItemPack&) override { ++taken; }

    std::shared_ptr<BossLevelConfig> boss = std::make_shared<BossLevelConfig>();
    bool failing = true;
    int grantedAfter = -1;
    int draws = 0;
    int taken = 0;
    std::vector<int> difficulties;
};

// Counts only drops made through the boss call. A page that used the plain drop instead would
// leave the count at 0 and fail the test.
class CountedBossLoot : public ILootDropService {
public:
    engine::Task<void> DropLoot(std::shared_ptr<const LootTableConfig>, engine::Vector3,
                                float) override {
        co_return;
    }
    engine::Task<void> DropBossLoot(EnemyType, int, std::shared_ptr<const LootTableConfig>,
                                    engine::Vector3, float) override {
        ++drops;
        co_return;
    }
    int drops = 0;
};

class DebugTabExpeditionsBossLoot : public ::testing::Test {
protected:
    DebugTabExpeditionsBossLoot() {
        tab = world.CreateGameObject("ExpeditionsTab")->AddComponent<DebugTabExpeditions>();
        tab->ConstructBossLoot(rewards, loot);
    }
    static constexpr float kFrame = 1.0F / 60.0F;

    // Declared first, so it is capturing before the world exists and is destroyed last. The world
    // in turn has to precede the loop that is built from it.
    engine::LogCapture log;
    engine::World world;
    engine::FrameLoop loop{world};
    CountedBossRewards rewards;
    CountedBossLoot loot;
    DebugTabExpeditions* tab = nullptr;
};

// Draws that keep failing stop at the hundredth, one a frame, and the log says rewards remain.
TEST_F(DebugTabExpeditionsBossLoot, FailingDrawsStopAfterAHundredOneAFrame) {
    tab->OnUnlockCurrentBossRareLootClicked();
    // Read after the click, so a draw taken by the click itself is not charged to the first frame.
    int before = rewards.draws;
    // The 20 frames beyond the limit show that the routine has really stopped; one that went on
    // would push the count past it.
    for (int frame = 0; frame < DebugTabExpeditions::kMaxBossLootDraws + 20; ++frame) {
        loop.RunFrames(1, kFrame);
        ASSERT_LE(rewards.draws - before, 1) << "frame " << frame;
        before = rewards.draws;
    }
    EXPECT_EQ(rewards.draws, DebugTabExpeditions::kMaxBossLootDraws);
    EXPECT_EQ(rewards.taken, 0);
    EXPECT_EQ(loot.drops, 0);
    ASSERT_FALSE(rewards.difficulties.empty());
    EXPECT_EQ(rewards.difficulties.front(), DebugTabExpeditions::kBossLootDifficulty);
    // The limit is written out as 100 in this text while the checks above use the constant, so a
    // change of the constant has to be matched here.
    EXPECT_EQ(log.Count("limited rewards remain after 100 draws"), 1);
}

// Each granted draw drops one reward at the arena; the routine ends once all are granted.
TEST_F(DebugTabExpeditionsBossLoot, GrantedDrawsDropUntilEveryRewardIsGranted) {
    rewards.failing = false;
    rewards.grantedAfter = 3;
    tab->OnUnlockCurrentBossRareLootClicked();
    // More frames than three draws need, so a fourth draw would have time to happen and be
    // noticed.
    loop.RunFrames(20, kFrame);
    EXPECT_EQ(rewards.draws, 3);
    EXPECT_EQ(rewards.taken, 3);
    EXPECT_EQ(loot.drops, 3);
    EXPECT_FALSE(log.Contains("limited rewards remain"));
}

// Plain numbers are cut, not rounded (2.75 shows +2), fractions become percentages (0.25 shows
// +25%), and the cooldown keeps its decimal and gets a unit. A stat without a form shows "No
// Value" whatever its value is.
TEST(BoosterBonusWidgetTest, EachStatShowsItsOwnForm) {
    using S = PlayerStatTypeId;
    const struct Case {
        S stat;
        float value;
        const char* text;
    } cases[] = {
        {S::CritRate, 2.75F, "+2"},
        {S::HP, 100.9F, "+100"},
        {S::KillCoins, 0.5F, "+50%"},
        {S::MovementSpeed, 0.25F, "+25%"},
        {S::KillDecreaseCooldown, 1.5F, "+1.5s"},
        {S::None, 3.0F, "No Value"},
        {S::DamageAddition, 3.0F, "No Value"},
        {S::RicochetChance, 0.5F, "No Value"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoosterBonusWidget::GetValue(c.stat, c.value), c.text)
            << static_cast<int>(c.stat);
    }
    EXPECT_EQ(BoosterBonusWidget::HeaderText(S::CritRate, 2.75F),
              "Crit Rate <color=green>+2</color>");
}

class RaceEventOverridesTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kH = 3600;
    DebugSaveData& Stored() { return *saves.LoadData<DebugSaveData>(); }

    test_support::FakeRaceTime time;
    test_support::FakeRaceProgress progress;
    test_support::FakeSaveDataService saves;
    // Declared last because it is built from the three doubles above, and members are initialised
    // in order of declaration.
    RaceEventOverrides overrides{time, progress, saves};
};

// 24 h iterations, 20 h races, a 3 h join window.
TEST_F(RaceEventOverridesTest, LengthsOutOfOrderAreCorrectedAtOnceByWholeHours) {
    // The race and the join window together have to stay strictly below the iteration. 20 h + 3 h
    // is 23 h, so an iteration of 23 h only equals the sum and is raised to 24 h.
    EXPECT_EQ(overrides.SetIteration(23 * kH), 24 * kH);
    EXPECT_EQ(time.iteration, 24 * kH);
    EXPECT_EQ(Stored().raceEventIterationDuration, 24 * kH);

    // 22 h + 3 h is too long and 21 h + 3 h only equals 24 h, so two hours come off.
    EXPECT_EQ(overrides.SetEventLength(22 * kH), 20 * kH);
    EXPECT_EQ(time.event, 20 * kH);
    EXPECT_EQ(Stored().raceEventDuration, 20 * kH);

    // Whole-hour steps keep the minutes: 5 h 30 min drops to 3 h 30 min, where the sum is 23 h 30
    // min.
    EXPECT_EQ(overrides.SetJoinWindow(5 * kH + 30 * 60), 3 * kH + 30 * 60);
    EXPECT_TRUE(overrides.ValuesCorrect());
    EXPECT_EQ(overrides.SetEventLength(30 * kH), 20 * kH);
    // Raised from 2 h in whole hours until it passes 23 h 30 min, the sum with the longer join
    // window set above.
    EXPECT_EQ(overrides.SetIteration(2 * kH), 24 * kH);
    // 1 h 30 min drops to 30 min, which makes exactly 24 h with the other length and is still too
    // long. The next step would be negative, so the result stops at 0.
    EXPECT_EQ(RaceEventOverrides::CorrectedLength(kH + kH / 2, 23 * kH + kH / 2, 24 * kH), 0)
        << "never below 0";
}

TEST_F(RaceEventOverridesTest, ZeroIsNoOverrideAndOnlyStoredValuesArePushedAgain) {
    EXPECT_FALSE(overrides.IsOverridden());
    overrides.SetMaxResources(800);
    EXPECT_TRUE(overrides.IsOverridden());
    // Zero is returned as it is, without correction to a length that fits.
    EXPECT_EQ(overrides.SetEventLength(0), 0);

    // The next start: the race comes up with its configured values.
    time.event = time.configuredEvent;
    progress.max = progress.configuredMax;
    // Only the stored 800 is pushed over the configured maximum. Pushing the stored 0 as well
    // would leave a race without length.
    overrides.Apply();
    EXPECT_EQ(time.event, 20 * kH) << "a stored 0 leaves the configured length";
    EXPECT_EQ(progress.max, 800);
}

TEST_F(RaceEventOverridesTest, TheResetReturnsTheConfiguredValuesAndStoresNoOverride) {
    overrides.SetIteration(30 * kH);
    overrides.SetJoinWindow(kH);
    overrides.SetMaxResources(900);
    overrides.Reset();
    EXPECT_EQ(time.iteration, 24 * kH);
    EXPECT_EQ(time.join, 3 * kH);
    EXPECT_EQ(progress.max, 500);
    EXPECT_FALSE(overrides.IsOverridden());
    // The record goes back to 0, not to the configured 24 h, since any stored length would count
    // as an override.
    EXPECT_EQ(Stored().raceEventIterationDuration, 0);
}

}  // namespace
}  // namespace game::debugpanel

#endif

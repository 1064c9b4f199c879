#include <gtest/gtest.h>

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "debug/panel/BoosterBonusWidget.h"
#include "debug/panel/DebugTabCombat.h"
#include "debug/panel/RaceEventOverrides.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "support/FakeSaveDataService.h"
#include "tests/debug/panel/FakeRace.h"
#include "ui/core/Button.h"

namespace game::debugpanel {
namespace {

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
        EXPECT_EQ(std::accumulate(piles.begin(), piles.end(), 0), c.amount);
    }
}

TEST(DebugTabCombatNumbers, TheCombatPowerTargetRoundsHalvesToEvenAndSplitsTowardZero) {
    EXPECT_EQ(DebugTabCombat::CpTarget(0.125F), 12);
    EXPECT_EQ(DebugTabCombat::CpTarget(0.375F), 38);
    EXPECT_EQ(DebugTabCombat::CpTarget(10.0F), 1000);
    EXPECT_EQ(DebugTabCombat::PerItemTarget(0, 10), -1);
    EXPECT_EQ(DebugTabCombat::PerItemTarget(12, 10), 0);
    EXPECT_EQ(DebugTabCombat::PerItemTarget(1000, 10), 165);
}

TEST(DebugTabCombatNumbers, OnlyPowerfulToRGradeEpicHaveGradesAndEpicsReachFour) {
    const std::optional<int> expected[] = {std::nullopt, std::nullopt, std::nullopt, 2, 2, 3, 3,
                                           std::nullopt, std::nullopt};
    for (int q = 0; q < 9; ++q) {
        EXPECT_EQ(DebugTabCombat::GradeRangeMax(static_cast<ItemQuality>(q)), expected[q]) << q;
    }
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
    const std::size_t handlers = godMode->OnClick.Count();
    tab.Setup();
    EXPECT_TRUE(tab.IsSetUp());
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(godMode->OnClick.Count(), handlers);
}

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
    RaceEventOverrides overrides{time, progress, saves};
};

// 24 h iterations, 20 h races, a 3 h join window.
TEST_F(RaceEventOverridesTest, LengthsOutOfOrderAreCorrectedAtOnceByWholeHours) {
    EXPECT_EQ(overrides.SetIteration(23 * kH), 24 * kH);
    EXPECT_EQ(time.iteration, 24 * kH);
    EXPECT_EQ(Stored().raceEventIterationDuration, 24 * kH);

    EXPECT_EQ(overrides.SetEventLength(22 * kH), 20 * kH);
    EXPECT_EQ(time.event, 20 * kH);
    EXPECT_EQ(Stored().raceEventDuration, 20 * kH);

    EXPECT_EQ(overrides.SetJoinWindow(5 * kH + 30 * 60), 3 * kH + 30 * 60);
    EXPECT_TRUE(overrides.ValuesCorrect());
    EXPECT_EQ(overrides.SetEventLength(30 * kH), 20 * kH);
    EXPECT_EQ(overrides.SetIteration(2 * kH), 24 * kH);
    EXPECT_EQ(RaceEventOverrides::CorrectedLength(kH + kH / 2, 23 * kH + kH / 2, 24 * kH), 0)
        << "never below 0";
}

TEST_F(RaceEventOverridesTest, ZeroIsNoOverrideAndOnlyStoredValuesArePushedAgain) {
    EXPECT_FALSE(overrides.IsOverridden());
    overrides.SetMaxResources(800);
    EXPECT_TRUE(overrides.IsOverridden());
    EXPECT_EQ(overrides.SetEventLength(0), 0);

    // The next start: the race comes up with its configured values.
    time.event = time.configuredEvent;
    progress.max = progress.configuredMax;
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
    EXPECT_EQ(Stored().raceEventIterationDuration, 0);
}

}  // namespace
}  // namespace game::debugpanel

#endif

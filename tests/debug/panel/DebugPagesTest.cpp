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
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventTimeService.h"
#include "support/FakeSaveDataService.h"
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

// The race's lengths as the remote configuration gives them, and the testers' forced ones.
class FakeRaceTime final : public IRaceEventTimeService {
public:
    std::int64_t configuredIteration = 24 * 3600;
    std::int64_t configuredEvent = 20 * 3600;
    std::int64_t configuredJoin = 3 * 3600;
    std::int64_t iteration = configuredIteration;
    std::int64_t event = configuredEvent;
    std::int64_t join = configuredJoin;
    engine::Event<> joinAvailable;
    engine::Event<> joinUnavailable;

    std::int64_t IterationDuration() const override { return iteration; }
    std::int64_t JoinAvailabilityDuration() const override { return join; }
    std::int64_t EventDuration() const override { return event; }
    std::int64_t DelayDuration() const override { return iteration - join; }
    engine::DateTime Now() override { return {}; }
    bool IsJoinAvailable() const override { return false; }
    engine::Event<>& OnJoinAvailable() override { return joinAvailable; }
    engine::Event<>& OnJoinUnavailable() override { return joinUnavailable; }
    void Initialize() override {}
    void Tick() override {}
    bool IsLastJoinedEventActive() override { return false; }
    bool IsJoinedEventOver() override { return false; }
    bool IsElapsedTimeExceededIterationDuration(std::int64_t) const override { return false; }
    std::int64_t GetIterationSecondsLeft() override { return 0; }
    std::int64_t GetEventSecondsLeft() override { return 0; }
    std::int64_t GetJoinAvailabilitySecondsLeft() override { return 0; }
    std::int64_t GetCurrentIterationStartTime() override { return 0; }
    std::int64_t GetLastJoinedEventFinishTime() override { return 0; }
    void ForceSetEventIterationDuration(std::int64_t seconds) override { iteration = seconds; }
    void ForceSetEventDuration(std::int64_t seconds) override { event = seconds; }
    void ForceSetEventJoinAvailabilityDuration(std::int64_t seconds) override { join = seconds; }
    void ResetEventIterationDuration() override { iteration = configuredIteration; }
    void ResetEventDuration() override { event = configuredEvent; }
    void ResetEventJoinAvailabilityDuration() override { join = configuredJoin; }
};

class FakeRaceProgress final : public IRaceEventProgressService {
public:
    int configuredMax = 500;
    int max = configuredMax;

    int MaxResources() const override { return max; }
    int MaxBoxesAmount() const override { return 10; }
    void ForceSetEventMaxResources(int maxResources) override { max = maxResources; }
    void ResetEventMaxResources() override { max = configuredMax; }
    bool IsUnlocked() override { return true; }
    bool HasJoinedInCurrentIteration() override { return false; }
    bool IsEventActiveAndJoined() override { return false; }
    bool IsMaxResourcesCollected(RaceEventParticipantTypeId) override { return false; }
    bool IsAllParticipantProgressesEmpty() override { return true; }
    int CalculateBoxAmount(int) const override { return 0; }
    RaceEventPlaceTypeId GetPlace(RaceEventParticipantTypeId) override { return {}; }
    int GetProgress(RaceEventParticipantTypeId) override { return 0; }
    int CalculateBotProgress(RaceEventParticipantTypeId) override { return 0; }
};

class RaceEventOverridesTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kH = 3600;
    DebugSaveData& Stored() { return *saves.LoadData<DebugSaveData>(); }

    FakeRaceTime time;
    FakeRaceProgress progress;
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

/*
 * Exercises mutagen progress over a real nests core, recording the service's two events as strings
 * in one list, so a test can compare payloads and order together. The run itself lives in the
 * core's UnfinishedNest: the service changes it and the tests read it back. Because that state
 * outlives a service, a second service built on the same core plays the part of a continued run.
 * Player death reaches the service through the player's OnDeath event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "nests/gameplay/ZombieNestGameplayProgressService.h"
#include "tests/nests/core/NestsCoreRig.h"
#include "tests/nests/gameplay/NestPlayDoubles.h"

namespace game::nestplay_test {

// The progress service over the real nests core, with a level-1 run whose goal is 200.
class ZombieNestGameplayProgress : public ::testing::Test {
protected:
    static constexpr int kLevelOneTotal = 200;

    ZombieNestGameplayProgress() {
        progress.OnMutagenCollected().Subscribe(
            [this](int amount) { events.push_back("collected " + std::to_string(amount)); });
        progress.OnAllMutagenCompleted().Subscribe([this] { events.emplace_back("completed"); });
    }
    void StartRun(int collected) {
        UnfinishedNestData run;
        run.level = 1;
        run.collectedMutagen = collected;
        rig.Nests().UnfinishedNest = run;
    }
    // Needs a run from StartRun first, since the optional is dereferenced without a check.
    int Stored() { return rig.Nests().UnfinishedNest->collectedMutagen; }

    // The rig and the player come before progress because members are initialised in declaration
    // order and progress is built from both.
    nests_test::NestsCoreRig rig;
    NestPlayer player;
    ZombieNestGameplayProgressService progress{rig.core, player};
    std::vector<std::string> events;
};

TEST_F(ZombieNestGameplayProgress, ACollectionPastTheGoalStoresTheGoalAndAnnouncesItOnce) {
    StartRun(kLevelOneTotal - 10);
    // 190 + 30 would be 220, so the stored amount stops at 200. The event still carries the 30
    // asked for, not the 10 credited.
    progress.AccumulateMutagen(30);
    progress.AccumulateMutagen(5);
    progress.CheckForAllMutagenCollected();

    EXPECT_EQ(Stored(), kLevelOneTotal);
    EXPECT_EQ(progress.GetCollectedMutagen(), kLevelOneTotal);
    EXPECT_EQ(events, (std::vector<std::string>{"collected 30", "completed", "collected 5"}));
}

TEST_F(ZombieNestGameplayProgress, WhatCountsAsCompleteAtTheFirstCheck) {
    struct Case {
        const char* name;
        int regularBarrels;
        int finalDrop;
        int collected;
        bool complete;
    };
    // With 15 barrels and a final drop base of 80 the goal is 200, so 200 completes and 199 does
    // not. Zeroing both makes the goal 0, which an empty run already meets.
    const Case cases[] = {
        {"a goal of 0", 0, 0, 0, true},
        {"a goal already met", 15, 80, kLevelOneTotal, true},
        {"one short", 15, 80, kLevelOneTotal - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.Balance().regularBarrelsInLevel = c.regularBarrels;
        rig.Balance().finalDropBase = c.finalDrop;
        StartRun(c.collected);
        // Completion is announced once per service, so each row needs a new one.
        ZombieNestGameplayProgressService fresh{rig.core, player};
        int completions = 0;
        fresh.OnAllMutagenCompleted().Subscribe([&completions] { ++completions; });
        fresh.CheckForAllMutagenCollected();
        // The repeated check must stay silent, which keeps the count at 1 for a complete run.
        fresh.CheckForAllMutagenCollected();
        EXPECT_EQ(completions, c.complete ? 1 : 0);
    }
}

TEST_F(ZombieNestGameplayProgress, WithoutARunNothingIsCreditedOrAnnounced) {
    progress.AccumulateMutagen(30);

    EXPECT_EQ(rig.log.Count(ZombieNestGameplayProgressService::kNotActive), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(rig.Nests().UnfinishedNest.has_value());
    EXPECT_EQ(progress.GetCollectedMutagen(), 0);
    EXPECT_EQ(rig.log.Count(ZombieNestGameplayProgressService::kNotActiveRead), 1);
}

TEST_F(ZombieNestGameplayProgress, APlayerDeathMarksTheRunAndAContinuedDeadRunKillsAgain) {
    engine::World world;
    test_support::StandingPlayer standing(*world.CreateGameObject("Player"));
    player.player = &standing;
    StartRun(0);
    progress.Initialize();
    progress.CheckForDefeat();
    EXPECT_EQ(player.kills, 0);

    standing.OnDeath().Raise(nullptr, DamageArgs{});
    EXPECT_TRUE(rig.Nests().UnfinishedNest->isDead);

    ZombieNestGameplayProgressService continued{rig.core, player};
    continued.CheckForDefeat();
    EXPECT_EQ(player.kills, 1);

    // Disposed with its scene, the service no longer writes into the run.
    progress.Dispose();
    // With the run gone, a handler still subscribed would find nothing to mark and log
    // kNoRunOnDeath, so a count of 0 shows that Dispose unsubscribed it.
    rig.Nests().UnfinishedNest.reset();
    standing.OnDeath().Raise(nullptr, DamageArgs{});
    EXPECT_EQ(rig.log.Count(ZombieNestGameplayProgressService::kNoRunOnDeath), 0);
}

}  // namespace game::nestplay_test

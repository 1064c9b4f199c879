/*
 * Drives the progress of an expedition run through the rig's doubles: a test sets the goals,
 * chooses a strategy, calls Setup and Refresh, then raises events for kills, chests, items, NPCs
 * or a death. It checks what the run reports and what lands in the saved records. The fixture
 * counts completion reports, because a completed run must report once however many checks follow.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "expeditions/progress/BossExpeditionStrategy.h"
#include "expeditions/progress/RegularExpeditionStrategy.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "tests/expeditions/progress/ProgressRig.h"
#include "tests/expeditions/zones/UniqueItemTemplate.h"

namespace game {
namespace {

using progress_test::FakeEncounter;
using progress_test::FakeEnemy;
using progress_test::ProgressRig;

class ExpeditionProgressTest : public ::testing::Test {
protected:
    // A regular run of the rig's level, counting the reports.
    void StartRegular(int kills, int chests) {
        // The goals, then the strategy, are in place before Setup starts the run. The listener is
        // added last, and since completion waits for Refresh, it misses no report.
        run.level.enemyKillsCount = kills;
        run.level.equipmentChestsCount = chests;
        run.progress->SetStrategy<RegularExpeditionStrategy>();
        run.progress->Setup(&run.level);
        subscriptions.Add(run.progress->OnExpeditionCompleted(), [this] { ++completed; });
    }

    ProgressRig run;
    // Declared after the rig, so the subscriptions are destroyed before the progress object whose
    // events they listen to.
    engine::SubscriptionBag subscriptions;
    int completed = 0;
};

TEST_F(ExpeditionProgressTest, GoalsOfZeroCompleteAtTheFirstCheckAfterRefreshAndReportOnce) {
    engine::LogCapture log;
    StartRegular(0, 0);
    // Setup alone does not complete the run, even when both goals are 0; the check comes with
    // Refresh.
    EXPECT_FALSE(run.progress->IsExpeditionCompleted());

    run.progress->Refresh();
    EXPECT_TRUE(run.progress->IsExpeditionCompleted());
    EXPECT_TRUE(run.Record().isCompleted);  // the zone's last level
    // Later changes check again; the completion is not reported again.
    run.worldObjects.AddToOpenChests("late-chest");
    FakeEnemy walker(false, EnemyType::Walker);
    // A chest and a kill after completion each prompt another check, while the report count, the
    // challenge trigger, the log line and the unique expedition count must all stay at 1.
    run.enemies.Kill(walker);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(run.challenges.raised, (std::vector<std::pair<ChallengeTrigger, int>>{
                                         {ChallengeTrigger::Complete_Expedition, 1}}));
    EXPECT_EQ(log.Count("Expedition Completed"), 1);
    EXPECT_EQ(run.rig.Expeditions().completedUniqueExpeditionsAmount, 1);
}

TEST_F(ExpeditionProgressTest, ExtraKillsGoNegativeAndDoNotCompleteWhileAChestIsOpen) {
    StartRegular(2, 1);
    run.progress->Refresh();
    FakeEnemy walker(false, EnemyType::Walker);
    for (int kill = 0; kill < 3; ++kill) {
        // The same enemy can die repeatedly because the double raises its death event on each
        // call, so this counts as three kills.
        run.enemies.Kill(walker);
    }
    // The remainder is not clamped at zero: a goal of 2 minus 3 kills gives -1, and the kill goal
    // must still count as met.
    EXPECT_EQ(run.progress->KillsLeft(), -1);
    EXPECT_TRUE(run.progress->IsEnemyKillsObjectiveCompleted());
    EXPECT_EQ(run.Record().killedZombies, 3);
    EXPECT_FALSE(run.progress->IsExpeditionCompleted());

    // The chest was the only goal left, so opening it completes the run without another Refresh.
    run.worldObjects.AddToOpenChests("chest");
    EXPECT_EQ(run.progress->OpenedEquipmentChests(), 1);
    EXPECT_TRUE(run.progress->IsExpeditionCompleted());
    EXPECT_EQ(completed, 1);
}

TEST_F(ExpeditionProgressTest, AResumedRunContinuesFromTheRecordAndWaitsForItsNpc) {
    // The record is filled before the run starts, as if an earlier session had left 4 kills and 2
    // opened chests. Both goals are therefore met from the outset, and only the unsaved NPC holds
    // completion back.
    run.Record().killedZombies = 4;
    run.Record().openedChests = {"a", "b"};
    FakeEncounter survivor("npc-1");
    run.npcs.encounters = {&survivor};
    StartRegular(4, 2);
    run.progress->Refresh();
    EXPECT_EQ(run.progress->KilledEnemies(), 4);
    EXPECT_EQ(run.progress->OpenedEquipmentChests(), 2);
    EXPECT_FALSE(run.progress->IsExpeditionCompleted());

    run.npcs.Save("npc-1");
    EXPECT_TRUE(run.progress->IsExpeditionCompleted());
}

// Collected items live in the inventory record and hold across runs.
TEST_F(ExpeditionProgressTest, UniqueItemsCountWhenCollectedAndCompleteTheRunOnTheLastOne) {
    run.level.itemsToCollect = {
        engine::AssetRef<engine::Template>(
            "a", zones_test::UniqueItemTemplate("item-a", zones_test::UniqueResource("compass"))),
        engine::AssetRef<engine::Template>(
            "b", zones_test::UniqueItemTemplate("item-b", zones_test::UniqueResource("map")))};
    // Collected before the run starts, so it must be counted although no event of this run
    // announces it.
    run.worldObjects.AddUniqueItemToCollected("item-b");
    StartRegular(0, 0);
    run.progress->Refresh();
    EXPECT_EQ(run.progress->CollectedUniqueItemsIds(), std::vector<std::string>{"item-b"});
    EXPECT_FALSE(run.progress->IsExpeditionCompleted());

    run.worldObjects.AddUniqueItemToCollected("item-a");
    // The inventory double's change event is raised by hand once the item is recorded, so that the
    // run looks at its items again.
    run.inventory.anyChanged.Raise();
    // item-b was collected first, yet item-a leads the list, so the expected order is not the
    // order of collection.
    EXPECT_EQ(run.progress->CollectedUniqueItemsIds(),
              (std::vector<std::string>{"item-a", "item-b"}));
    EXPECT_TRUE(run.progress->IsExpeditionCompleted());
}

TEST_F(ExpeditionProgressTest, ABossFightCompletesOnlyOnceActivatedWithNoBossAlive) {
    FakeEnemy boss(true, EnemyType::TrainBoss);
    // The null entry checks that a gap in the boss list is skipped rather than dereferenced or
    // taken for a living boss.
    run.enemies.bosses = {&boss, nullptr};
    run.zones.SetCurrentZoneAndLevel(ExpeditionZoneName::TrainCrash, 0, ExpeditionType::BossFight);
    run.progress->SetStrategy<BossExpeditionStrategy>();
    run.progress->Setup(&run.level);
    subscriptions.Add(run.progress->OnExpeditionCompleted(), [this] { ++completed; });
    EXPECT_TRUE(run.progress->IsBossFight());

    run.progress->Refresh();
    EXPECT_FALSE(run.progress->IsExpeditionCompleted());
    // Activation alone is not enough. The walker's death prompts a check while the boss is still
    // alive, and the run must stay open.
    run.progress->Strategy().SetActivated(true);
    FakeEnemy walker(false, EnemyType::Walker);
    run.enemies.Kill(walker);
    EXPECT_FALSE(run.progress->IsExpeditionCompleted());

    // Kill clears the alive flag before raising the event, so the check that the event prompts
    // already finds no living boss.
    run.enemies.Kill(boss);
    EXPECT_TRUE(run.progress->IsExpeditionCompleted());
    EXPECT_EQ(completed, 1);
    // The walker's death is absent: only boss deaths are passed on to the boss kill count.
    EXPECT_EQ(run.bosses.kills, std::vector<EnemyType>{EnemyType::TrainBoss});

    // The scene's end stops the counting.
    run.progress->Dispose();
    // The double raises the death event again, so an unchanged count shows that the run no longer
    // listens.
    run.enemies.Kill(boss);
    EXPECT_EQ(run.bosses.kills.size(), 1u);
}

// No strategy is set here. The goals are 0, which would complete a regular run at Refresh, so the
// missing strategy is the only thing that keeps this one open.
TEST_F(ExpeditionProgressTest, BeforeTheBuildChoosesARuleTheRunNeverCompletes) {
    run.progress->Setup(&run.level);
    run.level.enemyKillsCount = 0;
    run.level.equipmentChestsCount = 0;
    run.progress->Refresh();
    EXPECT_FALSE(run.progress->IsExpeditionCompleted());
    EXPECT_FALSE(run.progress->IsBossFight());
}

// The restart shows the result after a death only if the flag reached storage.
TEST_F(ExpeditionProgressTest, ADeathInARunSetsIsDeadAndSavesAtOnceWhileAHubDeathDoesNothing) {
    // The run data exists before the hub death, so only the map type can explain why the flag
    // stays clear and nothing is saved.
    run.rig.Expeditions().unfinishedExpeditionData.emplace();
    run.players.player.died.Raise(nullptr, DamageArgs{});
    EXPECT_FALSE(run.rig.Expeditions().unfinishedExpeditionData->isDead);
    EXPECT_FALSE(run.rig.Saved());

    run.rig.mapType.SetMapType(MapType::Expedition);
    run.players.player.died.Raise(nullptr, DamageArgs{});
    EXPECT_TRUE(run.rig.Expeditions().unfinishedExpeditionData->isDead);
    // Must stop the test on failure, because reading a document that was never stored would throw
    // at the lookup below.
    ASSERT_TRUE(run.rig.Saved());
    // Parsed back from the stored document, since the flag in memory would be set even if the save
    // had come too early or held old data.
    ExpeditionsSaveData stored;
    ASSERT_TRUE(ExpeditionsSaveData::Type()
                    .Read(run.rig.saves.documents.at(ExpeditionsSaveData::Type().Key()), stored)
                    .Ok());
    EXPECT_TRUE(stored.unfinishedExpeditionData->isDead);
}

// The map type is already Expedition, so the missing run data alone decides: the death must
// neither create it nor trigger a save.
TEST_F(ExpeditionProgressTest, ADeathWithoutRunDataChangesNothing) {
    run.rig.mapType.SetMapType(MapType::Expedition);
    run.players.player.died.Raise(nullptr, DamageArgs{});
    EXPECT_FALSE(run.rig.Expeditions().unfinishedExpeditionData.has_value());
    EXPECT_FALSE(run.rig.Saved());
}

}  // namespace
}  // namespace game

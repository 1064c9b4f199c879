/*
 * Checks what finishing, leaving and viewing a level do to its save record, to the overall
 * counters and to the written save. PlayedLevel fills a record with recognisable run state, a test
 * calls the facade, and the same record then shows what was kept or cleared. The last test looks
 * at the tracker the facade makes for itself.
 */
#include <gtest/gtest.h>

#include "tests/expeditions/zones/ZonesFacadeRig.h"

namespace zones_test {
namespace {

using Zone = ExpeditionZoneName;

// A level in the middle of a run: started twice, with world state of the current run.
ExpeditionLevelSaveData& PlayedLevel(ZonesRig& rig, Zone zone, int level) {
    // The level has to be made current first, because GetCurrentLevelSaveData returns the record
    // of whichever level is current. The result refers to the stored record, so tests see the
    // facade's later changes through it.
    rig.facade->SetCurrentZoneAndLevel(zone, level, ExpeditionType::Expedition);
    ExpeditionLevelSaveData& record = rig.facade->GetCurrentLevelSaveData();
    record.attemptsCount = 2;
    record.seed = 999;
    record.killedZombies = 5;
    record.openedChests = {"chest"};
    record.destroyedObjects = {"crate"};
    rig.Expeditions().currentlyInExpedition = true;
    return record;
}

TEST(ZonesFacadeCompletionTest, CompleteExpeditionMarksOnlyAZonesLastLevel) {
    ZonesRig rig;
    rig.Start();
    ExpeditionLevelSaveData& middle = PlayedLevel(rig, Zone::VacationDistrict, 1);
    rig.facade->CompleteExpedition();
    EXPECT_FALSE(middle.isCompleted);

    // VacationDistrict has three levels, so index 2 is its last and index 1 above is not.
    ExpeditionLevelSaveData& last = PlayedLevel(rig, Zone::VacationDistrict, 2);
    rig.facade->CompleteExpedition();
    // The repeated call must not count the same level again: the unique amount stays at 1. This
    // path leaves completedExpeditionsAmount alone and writes no save.
    rig.facade->CompleteExpedition();
    EXPECT_TRUE(last.isCompleted);
    EXPECT_EQ(rig.Expeditions().completedUniqueExpeditionsAmount, 1);
    EXPECT_EQ(rig.Expeditions().completedExpeditionsAmount, 0);
    EXPECT_FALSE(rig.Saved());
}

TEST(ZonesFacadeCompletionTest, CompleteLevelCountsReseedsSavesAndClearsTheRun) {
    ZonesRig rig;
    rig.Start();
    ExpeditionLevelSaveData& record = PlayedLevel(rig, Zone::ShoppingMall, 1);
    rig.facade->CompleteCurrentLevel();

    EXPECT_TRUE(record.isCompleted);
    EXPECT_EQ(record.timesExpeditionCompletedAmount, 1);
    // The 999 set by PlayedLevel is replaced by the joined digits 1, 1 and 2.
    EXPECT_EQ(record.seed, 112u);  // zone 1, level 1, attempts 2
    EXPECT_EQ(record.killedZombies, 0);
    EXPECT_TRUE(record.openedChests.empty());
    EXPECT_TRUE(record.destroyedObjects.empty());
    const ExpeditionsSaveData& expeditions = rig.Expeditions();
    EXPECT_FALSE(expeditions.currentlyInExpedition);
    EXPECT_EQ(expeditions.completedExpeditionsAmount, 1);
    EXPECT_EQ(expeditions.completedUniqueExpeditionsAmount, 1);
    // The written document already has the completion; the cleared run state follows with the
    // next save.
    ASSERT_TRUE(rig.Saved());
    // The lookup with at() throws when the key is missing, so the fatal check above has to come
    // first.
    const std::string document = rig.saves.documents.at(ExpeditionsSaveData::Type().Key());
    EXPECT_NE(document.find("\"timesExpeditionCompletedAmount\":1"), std::string::npos) << document;

    // A second completion raises the total and the level's own count to 2, while the unique amount
    // stays at 1 because the level was already completed.
    rig.facade->CompleteLevel(Zone::ShoppingMall, 1);
    EXPECT_EQ(expeditions.completedExpeditionsAmount, 2);
    EXPECT_EQ(expeditions.completedUniqueExpeditionsAmount, 1);
    EXPECT_EQ(record.timesExpeditionCompletedAmount, 2);
}

TEST(ZonesFacadeCompletionTest, LeavingKeepsTheLevelsRunState) {
    ZonesRig rig;
    rig.Start();
    ExpeditionLevelSaveData& record = PlayedLevel(rig, Zone::TrainCrash, 0);
    // Leaving ends the expedition and saves, but keeps kills, chests, destroyed objects and seed
    // in the record. They are cleared only by the explicit reset further down.
    rig.facade->LeaveIncompleteLevel();

    EXPECT_FALSE(rig.Expeditions().currentlyInExpedition);
    EXPECT_TRUE(rig.Saved());
    EXPECT_FALSE(record.isCompleted);
    EXPECT_EQ(record.killedZombies, 5);
    EXPECT_EQ(record.openedChests, std::vector<std::string>{"chest"});
    EXPECT_EQ(record.destroyedObjects, std::vector<std::string>{"crate"});
    EXPECT_EQ(record.seed, 999u);

    rig.facade->ResetCurrentLevelProgressSaveData();  // what the next fresh start does first
    EXPECT_EQ(record.killedZombies, 0);
    EXPECT_TRUE(record.openedChests.empty());
}

TEST(ZonesFacadeCompletionTest, ViewingANewBadgeTellsTheMap) {
    ZonesRig rig;
    rig.Start();
    int raised = 0;
    engine::ScopedSubscription subscription(rig.facade->OnNewExpeditionBadgeUpdated(),
                                            [&] { ++raised; });
    // Fetching the record makes it if needed, and viewing the badge then works on that stored
    // record. The event is raised once, the level stops being new, and nothing is written to the
    // save.
    ExpeditionLevelSaveData& record = rig.facade->GetZoneLevelSaveData(Zone::VacationDistrict, 0);
    EXPECT_TRUE(rig.facade->IsNewLevelAvailable(Zone::VacationDistrict, 0, 0));
    rig.facade->SetNewBadgeViewed(record);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(rig.facade->IsNewLevelAvailable(Zone::VacationDistrict, 0, 0));
    EXPECT_FALSE(rig.Saved());
}

// The spawners count through the facade's own tracker, made once with the facade itself.
TEST(ZonesFacadeTest, MakesItsEnemyTrackerOnceHandingItselfOver) {
    ZonesRig rig;
    ZonesFacade& zones = rig.Start();
    ASSERT_EQ(rig.trackers.handedOver.size(), 1u);
    // The factory receives the facade itself, seen through its query interface, and the facade
    // then hands out the very tracker the factory returned.
    EXPECT_EQ(rig.trackers.handedOver[0], static_cast<IZonesQueries*>(&zones));
    EXPECT_EQ(&zones.EnemyExpeditionTracker(), rig.trackers.made);
}

}  // namespace
}  // namespace zones_test

/*
 * Exercises the two debug shortcuts, one that completes the next open level in the zones and one
 * that finishes the running expedition. The tests are compiled only where ASHCAMP_DEBUG_TOOLS is
 * nonzero; the preprocessor takes an undefined macro as 0, so without it they vanish silently
 * instead of failing.
 */
#include <gtest/gtest.h>

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include "expeditions/progress/RegularExpeditionStrategy.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "tests/expeditions/progress/ProgressRig.h"
#include "tests/expeditions/zones/UniqueItemTemplate.h"

namespace game {
namespace {

using Zone = ExpeditionZoneName;

// The debug panel's shortcut walks the zones in order and completes one open level per call,
// counting nothing and saving nothing.
TEST(DebugCompletionTest, CompleteNextExpeditionMarksTheFirstOpenLevelOfTheFirstOpenZone) {
    zones_test::ZonesRig rig;
    rig.Start();
    // With the first three levels of VacationDistrict done, the walk has to move on to
    // ShoppingMall and start at its level 0.
    rig.CompleteLevels(Zone::VacationDistrict, 3);
    int badges = 0;
    // Declared after the rig and the counter, so it is destroyed first and the callback never
    // outlives what it refers to.
    const engine::ScopedSubscription badge(rig.facade->OnNewExpeditionBadgeUpdated(),
                                           [&badges] { ++badges; });

    rig.facade->CompleteNextExpedition();
    const ExpeditionLevelSaveData& first = rig.facade->GetZoneLevelSaveData(Zone::ShoppingMall, 0);
    EXPECT_TRUE(first.isCompleted);
    EXPECT_TRUE(first.isNewBadgeViewed);
    EXPECT_FALSE(rig.facade->GetZoneLevelSaveData(Zone::ShoppingMall, 1).isCompleted);
    EXPECT_EQ(badges, 1);

    // Level 0 is complete now, so the second call must pick level 1 and raise the badge event once
    // more.
    rig.facade->CompleteNextExpedition();
    EXPECT_TRUE(rig.facade->GetZoneLevelSaveData(Zone::ShoppingMall, 1).isCompleted);
    EXPECT_EQ(badges, 2);
    EXPECT_EQ(rig.Expeditions().completedExpeditionsAmount, 0);
    EXPECT_FALSE(rig.Saved());
}

// The debug completion of a running level fills every goal, collects its unique items and
// completes the run once; without a level it does nothing.
TEST(DebugCompletionTest, ForceCompleteExpeditionFillsTheGoalsCollectsTheItemsAndCompletes) {
    progress_test::ProgressRig run;
    run.progress->ForceCompleteExpedition();
    EXPECT_FALSE(run.progress->IsExpeditionCompleted()) << "no level yet";

    run.level.enemyKillsCount = 3;
    run.level.equipmentChestsCount = 2;
    // One item beside the kill and chest goals gives each kind of goal something left to fill.
    run.level.itemsToCollect = {engine::AssetRef<engine::Template>(
        "a", zones_test::UniqueItemTemplate("item-a", zones_test::UniqueResource("compass")))};
    run.progress->SetStrategy<RegularExpeditionStrategy>();
    run.progress->Setup(&run.level);
    int completed = 0;
    const engine::ScopedSubscription done(run.progress->OnExpeditionCompleted(),
                                          [&completed] { ++completed; });
    run.progress->Refresh();
    // Refresh checks the goals with 3 kills, 2 chests and the item outstanding. Stopping here if
    // the run is already complete ensures that the completion seen below comes from the forced
    // call.
    ASSERT_FALSE(run.progress->IsExpeditionCompleted());

    run.progress->ForceCompleteExpedition();
    EXPECT_EQ(run.progress->KilledEnemies(), 3);
    EXPECT_EQ(run.progress->OpenedEquipmentChests(), 2);
    EXPECT_EQ(run.progress->CollectedUniqueItemsIds(), std::vector<std::string>{"item-a"});
    EXPECT_TRUE(run.progress->IsExpeditionCompleted());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(run.Record().isCompleted) << "the zone's last level";
}

}  // namespace
}  // namespace game

#endif

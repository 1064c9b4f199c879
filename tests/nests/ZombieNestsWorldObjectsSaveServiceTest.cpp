/*
 * Checks which world objects a nest run remembers: damaged ones with their health, destroyed ones
 * by key, and chests not at all. The service and the tests work on the same save record, so a test
 * starts a run by filling the optional that the service then reads.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "nests/ZombieNestsWorldObjectsSaveService.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "support/FakeSaveDataService.h"

namespace game {
namespace {

class NestWorldObjects : public ::testing::Test {
protected:
    std::optional<UnfinishedNestData>& Run() {
        return saves.LoadData<ExpeditionsSaveData>()->zombieNests.UnfinishedNest;
    }

    engine::LogCapture log;
    test_support::FakeSaveDataService saves;
    ZombieNestsWorldObjectsSaveService service{saves};
};

TEST_F(NestWorldObjects, TheRunInProgressKeepsItsDestroyedAndDamagedObjects) {
    Run().emplace();
    service.UpdateDamagedResource("barrel", 40);
    // The second hit replaces the stored 40 with 25 under the same key, so the list keeps one
    // entry.
    service.UpdateDamagedResource("barrel", 25);
    EXPECT_EQ(service.GetResourceHealth("barrel"), 25);
    ASSERT_EQ(Run()->damagedResources.size(), 1U);
    // Health 0 moves the object from the damaged list to the destroyed ones.
    service.UpdateDamagedResource("barrel", 0);
    EXPECT_TRUE(service.IsDestroyedResource("barrel"));
    EXPECT_TRUE(Run()->damagedResources.empty());
}

TEST_F(NestWorldObjects, WithoutARunEveryChangeIsIgnoredAndEveryQueryAnswersNotThere) {
    service.AddToDestroyedResources("barrel");
    service.UpdateDamagedResource("crate", 12);
    EXPECT_FALSE(service.IsDestroyedResource("barrel"));
    // No value, as opposed to 0, tells an unknown object from a destroyed one.
    EXPECT_EQ(service.GetResourceHealth("crate"), std::nullopt);
    EXPECT_FALSE(Run().has_value());
}

TEST_F(NestWorldObjects, ChestOperationsOnlyLog) {
    Run().emplace();
    int opened = 0;
    service.OnChestOpen().Subscribe([&] { ++opened; });
    service.AddToOpenChests("chest");
    EXPECT_FALSE(service.IsChestOpened("chest"));
    service.RemoveFromOpenChests("chest");
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Zombie nests can\u2019t save opened chests"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There are no chests in Zombie Nests"));
}

}  // namespace
}  // namespace game

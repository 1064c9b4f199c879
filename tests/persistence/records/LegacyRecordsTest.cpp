/*
 * Checks record helpers on plain data built inside the tests, with no fixture and no shared state.
 * A cloud correction is applied to a game record and an inventory together, because the game
 * record remembers which correction was applied last. The older game record goes through a
 * DataManager over an in-memory store, which separates the object the manager holds from the
 * document in the settings. The building lookup is checked by address, since it hands out
 * references into the caller's vector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/InMemoryStoredSettings.h"
#include "persistence/records/CloudUpdate.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/SaveDataExtensions.h"
#include "persistence/save/DataManager.h"

namespace game {
namespace {

CloudUpdate Correction(std::vector<ResourceCloudRequest> requests) {
    CloudUpdate update;
    update.resourceRequests = std::move(requests);
    return update;
}

TEST(CloudUpdateCorrection, ChangesOnlyHeldResourcesAndOnlyOnce) {
    GameSaveDataV2 game;
    InventorySaveData inventory;
    inventory.collectedResources = {
        {"Wood", 10, false}, {"Metal", 5, false}, {"Gas", 3, false}, {"Oil", 8, false}};
    // Requests run in list order, so Wood is changed twice: 10 + 4 gives 14, and the last request
    // would then pass the int maximum and stops at 2147483647. Metal and Gas reach 0 and leave the
    // list, which moves Oil from index 3 to index 1.
    const CloudUpdate update = Correction({
        {"Wood", 4, ResourceRequestType::Add},
        {"Metal", 5, ResourceRequestType::Remove},  // down to 0: removed
        {"Gas", 0, ResourceRequestType::Set},       // set to 0: removed
        {"Oil", 2, ResourceRequestType::Set},
        {"Cement", 50, ResourceRequestType::Add},           // not held: nothing created
        {"Wood", 2'147'483'647, ResourceRequestType::Add},  // clamped, not wrapped
    });
    // Correction() sets no identifier, so the record makes its own; 36 characters is the text form
    // of a GUID, 32 digits and 4 hyphens.
    EXPECT_EQ(update.updateIdentifier.size(), 36U);
    update.UpdateRaw(game, inventory);
    ASSERT_EQ(inventory.collectedResources.size(), 2U);
    EXPECT_EQ(inventory.collectedResources[0].Key, "Wood");
    EXPECT_EQ(inventory.collectedResources[0].Amount, 2'147'483'647);
    EXPECT_EQ(inventory.collectedResources[1].Key, "Oil");
    EXPECT_EQ(inventory.collectedResources[1].Amount, 2);
    EXPECT_EQ(game.lastCloudUpdateGuid, update.updateIdentifier);

    // Oil is moved away from the 2 that the correction sets; were the requests applied again, this
    // 7 would go back to 2.
    inventory.collectedResources[1].Amount = 7;
    update.UpdateRaw(game, inventory);
    EXPECT_EQ(inventory.collectedResources[1].Amount, 7) << "the second call changes nothing";

    // A correction read from a document keeps its identifier.
    CloudUpdate read;
    ASSERT_TRUE(engine::FromJson(R"({"updateIdentifier":"fixed-id","resourceRequests":[]})", read));
    EXPECT_EQ(read.updateIdentifier, "fixed-id");
}

TEST(LegacyRecords, KnownResourcesAndTheOlderStore) {
    GameSaveData legacy;
    EXPECT_TRUE(legacy.CheckKnownResources("Wood"));
    EXPECT_FALSE(legacy.CheckKnownResources("Wood"));
    EXPECT_EQ(legacy.knownResources, std::vector<std::string>{"Wood"});

    engine::InMemoryStoredSettings settings;
    DataManager manager(settings);
    EXPECT_FALSE(manager.HasData<GameSaveData>());
    EXPECT_TRUE(manager.LoadRawData<GameSaveData>()->newGame);
    EXPECT_EQ(settings.CommitCount(), 0) << "a raw load writes nothing";
    const auto held = manager.RetrieveOrCreateData<GameSaveData>();
    EXPECT_TRUE(manager.SaveExist<GameSaveData>());
    // Both calls must give the same object, so that the change to completedLevel below is made on
    // the record the manager holds.
    EXPECT_EQ(manager.RetrieveOrCreateData<GameSaveData>(), held);
    held->completedLevel = 2;
    ASSERT_TRUE(manager.SaveData(*held).Ok());
    // A second manager over the same settings holds no object yet, so the 2 it returns must come
    // from the stored document.
    EXPECT_EQ(DataManager(settings).LoadRawData<GameSaveData>()->completedLevel, 2);
    ASSERT_TRUE(manager.DeleteData<GameSaveData>().Ok());
    EXPECT_FALSE(manager.HasData<GameSaveData>());
}

TEST(RepairableBuildingLookup, AddsAnEntryOnceAndFindsItAfterwards) {
    std::vector<RepairableBuildingData> buildings;
    RepairableBuildingData& first = SaveDataExtensions::GetBuildingWith(buildings, "garage");
    ASSERT_EQ(buildings.size(), 1U);
    EXPECT_EQ(first.buildingId, "garage");
    ASSERT_TRUE(first.actionData.has_value());
    EXPECT_EQ(first.actionData->buildingId, "garage");
    EXPECT_FALSE(first.actionData->startTime.has_value());
    EXPECT_FALSE(first.isInProgress);
    // The id is found, so the vector does not grow and the reference stays valid. Adding another
    // id could reallocate the vector and leave earlier references dangling.
    EXPECT_EQ(&SaveDataExtensions::GetBuildingWith(buildings, "garage"), &first);
    EXPECT_EQ(buildings.size(), 1U);
}

}  // namespace
}  // namespace game

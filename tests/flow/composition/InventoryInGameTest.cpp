/*
 * Checks that the inventory and the one-time gun grant survive a restart of the game. A test boots
 * a session, stores a hub player, runs to the hub and inspects the inventory; two of them then
 * stop and boot again to see what was kept. The runs share one save folder, so anything the second
 * run should find must be written before Stop.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/WriteBatch.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "flow/composition/GameSession.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/MapSaveData.h"
#include "persistence/records/Resource.h"
#include "persistence/save/SaveDataRegistry.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RestartableSession.h"
#include "tests/flow/composition/ShippedSessionOptions.h"

namespace game {
namespace {

const std::string kBootsId = "bb9042bc-bdbd-5049-8660-cf555dfee5a5";

// Two runs of the game from one save folder: what the first gains, the second holds.
class InventoryInGame : public session_test::RestartableSession {
protected:
    InventoryInGame() : RestartableSession("inventory") {}

    // A returning hub player (every record stored; the level choice starts the inventory anew
    // for anyone else) with 12 Wood and boots.
    void StoreHubPlayerWithStock(GameSaveDataV2 progress = {}) {
        // The stock contains no gun, so a gun counted later can only come from the camp start.
        InventorySaveData inventory;
        inventory.collectedResources.emplace_back("Wood", 12, false);
        inventory.inventoryItems.emplace_back(
            "boots-1", kBootsId, QualityGrade{ItemQuality::Great, Grade::GradeI}, false, 3);
        ASSERT_TRUE(
            session->Host().Settings().Apply(CompleteHubSave(std::move(progress), inventory)).Ok());
    }
    IInventory& RunToHub() {
        // The qualified name calls the base version; unqualified, this method would call itself.
        // The inventory is resolved from the current session, so a test fetches it anew after
        // another Boot.
        RestartableSession::RunToHub();
        return session->Project()->Resolve<IInventory>();
    }

    // Counts matching pieces instead of looking for one, so a second grant would show as 2.
    int HeldInitialGuns() {
        int count = 0;
        for (const Equipment& piece : session->Project()->Resolve<IInventory>().Items()) {
            count += piece.configId == std::string(Constants::INITIAL_GUN_GUID) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(InventoryInGame, AGainInTheHubIsSavedAndReadByTheNextRun) {
    Boot();
    StoreHubPlayerWithStock();
    IInventory& inventory = RunToHub();
    ASSERT_NE(inventory.GetResource("Wood"), nullptr);
    EXPECT_EQ(inventory.GetResource("Wood")->Amount(), 12);
    ASSERT_NE(inventory.FindItem("boots-1"), nullptr);
    EXPECT_NE(inventory.FindItem("boots-1")->Config(), nullptr) << "the saved piece is linked";

    inventory.GetResource("Wood")->Add(5, "harvesting");
    // The inventory never saves; the auto save writes the record within its interval.
    const auto savedWood = [&] {
        // Searches the stored JSON text itself, so the match depends on Amount following Key
        // directly and without spaces. 12 saved plus 5 gained makes 17.
        return session->Host()
                   .Settings()
                   .GetString(InventorySaveData::Type().Key())
                   .find(R"({"Key":"Wood","Amount":17)") != std::string::npos;
    };
    // Allows up to 1200 frames, 20 simulated seconds, and stops as soon as the record holds the
    // new amount.
    EXPECT_TRUE(session->RunUntil(savedWood, 1200, 1.0F / 60.0F));
    Stop();

    Boot();
    // This inventory belongs to the second session, so 17 can only have come from the save.
    EXPECT_EQ(RunToHub().GetResource("Wood")->Amount(), 17);
}

// Saves from before the gun was picked up in the camp get it on their first camp start, once.
TEST_F(InventoryInGame, AHubSaveThatNeverPickedUpTheGunGetsItOnceAndNeverAgain) {
    Boot();
    StoreHubPlayerWithStock();
    RunToHub();
    EXPECT_EQ(HeldInitialGuns(), 1);
    auto& saves = session->Project()->Resolve<ISaveDataService>();
    const auto& completed = saves.GetCurrentMapData().completedObjectives;
    // The grant also marks the pickup objective as completed, and that mark is what keeps the next
    // camp start from granting again.
    EXPECT_NE(std::find(completed.begin(), completed.end(),
                        std::string(Constants::PICKUP_GUN_OBJECTIVE_GUID)),
              completed.end());
    // Saves at once instead of waiting for the auto save, so the gun and the mark are both on
    // record before Stop.
    saves.SaveLocalProgress(true);
    Stop();

    Boot();
    RunToHub();
    EXPECT_EQ(HeldInitialGuns(), 1) << "the second camp start gives no second gun";
}

TEST_F(InventoryInGame, TheGunPickedUpOnAnyMapMeansNoGrant) {
    Boot();
    GameSaveDataV2 progress;
    MapSaveData airport;
    airport.completedObjectives.emplace_back(Constants::PICKUP_GUN_OBJECTIVE_GUID);
    // The objective is recorded under AirportHub while the stock holds no gun. A count of 0
    // therefore shows that the grant is decided by the maps' completed objectives, not by the
    // items held.
    progress.mapsData = MapDataDictionary({{MapType::AirportHub, airport}});
    StoreHubPlayerWithStock(progress);
    RunToHub();
    EXPECT_EQ(HeldInitialGuns(), 0);
}

}  // namespace
}  // namespace game

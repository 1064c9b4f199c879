#include <gtest/gtest.h>

#include <string>

#include "config/records/ItemPacks.h"
#include "engine/format/TimeSpan.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "hub/scavengers/IScavengersBalanceCalculator.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersLootService.h"
#include "hub/scavengers/IScavengersStateService.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ScavengersSaveData.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/dialogs/HarvestingDialogs.h"

namespace game {
namespace {

class CampHubScavengers : public session_test::HubStage {
protected:
    int Amount(const std::string& key) {
        const Resource* held = Project<IInventory>().GetResource(key);
        return held != nullptr ? held->Amount() : 0;
    }
    static int AmountOf(const ItemPacks& packs, const std::string& key) {
        int amount = 0;
        for (const auto& pack : packs) {
            const auto* resource = dynamic_cast<const ResourcePack*>(pack.get());
            if (resource != nullptr && resource->resource.Get() != nullptr &&
                resource->resource.Get()->key == key) {
                amount += resource->amount;
            }
        }
        return amount;
    }
    std::shared_ptr<ScavengersSaveData> Record() {
        return Project<ISaveDataService>().LoadData<ScavengersSaveData>();
    }
};

// In the camp, the scavengers unlocked and 10 Gas held, a run starts as the start widget
// starts it; 24000 s later it is ready, its rewards go into the inventory and the run ends.
// After a save pass and a reboot the run is gone, the loot kept and the idle timer unchanged.
TEST_F(CampHubScavengers, ARunForGasBringsItsLootHomeAcrossAReboot) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    auto& scavengers = Project<IScavengersFacade>();
    const std::int64_t idleStart = Record()->lastIdleLootClaimTimeUnix;
    EXPECT_GT(idleStart, 0) << "the unlocked feature starts the idle timer at initialization";

    Project<IInventory>().GetResource("Gas")->Add(10, "test");
    const int gas = scavengers.Calculator().CalculateGasRequirement();
    ASSERT_EQ(gas, 10);
    ASSERT_TRUE(Project<IInventory>().GetResource("Gas")->TrySpend(gas, "scavenge_start"));
    scavengers.Loot().StartScavenge("Wood");
    Frames(2);
    EXPECT_EQ(scavengers.State().GetScavengeState(), ScavengeState::InProgress);
    EXPECT_EQ(Amount("Gas"), 0);

    Project<ITimeService>().SetDebugTime(engine::TimeSpan::FromSeconds(24000));
    EXPECT_EQ(scavengers.State().GetScavengeState(), ScavengeState::ReadyToClaim);
    Frames(2);
    // The session's SDK endpoint is closed: offline, the ready run is not announced.
    ASSERT_FALSE(Project<ITimeService>().HasConnection());
    auto* notices = SceneUi().GetDialog<ActionCompletedNotificationDialog>();
    ASSERT_NE(notices, nullptr);
    for (const Notification& shown : notices->Received()) {
        EXPECT_NE(shown.titleInfo, "SCAVENGERS");
    }
    const ItemPacks rewards = scavengers.Loot().GetRewards("");
    const int coins = AmountOf(rewards, "currency_coins");
    EXPECT_GT(coins, 0);
    const int coinsBefore = Amount("currency_coins");
    const std::size_t itemsBefore = Project<IInventory>().Items().size();
    scavengers.Loot().GrantRewards(rewards);
    scavengers.Loot().FinishScavenge();
    EXPECT_EQ(scavengers.State().GetScavengeState(), ScavengeState::NotStarted);
    const std::size_t itemsAfter = Project<IInventory>().Items().size();
    EXPECT_EQ(itemsAfter, itemsBefore + 3) << "the run's three equipment pieces";

    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    auto& rebooted = Project<IScavengersFacade>();
    EXPECT_FALSE(rebooted.Loot().IsScavengeInProgress());
    EXPECT_EQ(rebooted.State().GetScavengeState(), ScavengeState::NotStarted);
    EXPECT_TRUE(Record()->resourcesToClaim.empty());
    EXPECT_EQ(Record()->lastIdleLootClaimTimeUnix, idleStart);
    EXPECT_EQ(Amount("currency_coins"), coinsBefore + coins);
    EXPECT_EQ(Project<IInventory>().Items().size(), itemsAfter);
}

}  // namespace
}  // namespace game

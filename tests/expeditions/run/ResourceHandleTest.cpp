/*
 * Covers the path of collected loot from counting to the bonus payment: the rounding of a boosted
 * amount, the strategy that decides which sources count and writes them into the unfinished run,
 * and the service that boosts and pays. For the service, a scripted tracker supplies the collected
 * amounts, shop and premium fakes switch the bonus, and an inventory with real resources shows
 * what was paid. The service is built on these fakes in the fixture, so its tests only change
 * their state and read the results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "expeditions/run/ExpeditionCollectingStrategy.h"
#include "expeditions/run/ExpeditionResourceHandleService.h"
#include "expeditions/run/LootBonus.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "support/FakeInventory.h"
#include "support/FakeSaveDataService.h"
#include "support/PremiumReads.h"
#include "support/ShopManagerDouble.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

struct BonusCase {
    float modifier;
    int gathered;
    int shown;
};

class LootBonusRounding : public ::testing::TestWithParam<BonusCase> {};

// Half to even in single precision; an unchanged amount gains 1.
TEST_P(LootBonusRounding, RoundsTheProductHalfToEven) {
    EXPECT_EQ(AmountWithLootBonus(GetParam().gathered, GetParam().modifier), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, LootBonusRounding,
    ::testing::Values(BonusCase{1.5F, 1, 2}, BonusCase{1.5F, 3, 4}, BonusCase{1.5F, 5, 8},
                      BonusCase{1.1F, 4, 5}, BonusCase{1.1F, 20, 22}, BonusCase{1.5F, 0, 1},
                      BonusCase{0.5F, 10, 5}, BonusCase{1.15F, 10, 12},
                      BonusCase{std::numeric_limits<float>::quiet_NaN(), 7, 8},
                      BonusCase{std::numeric_limits<float>::infinity(), 7, 8}));

TEST(ExpeditionCollectingStrategy, CountsOnlyTheRunsSourcesAndWritesThemIntoTheUnfinishedRun) {
    test_support::FakeSaveDataService saves;
    ExpeditionCollectingStrategy strategy(saves);
    for (const char* counted :
         {"harvesting", "debug", "expedition_bonus_multiplier", "combat", "equipment_chest"}) {
        EXPECT_TRUE(strategy.Counts(counted)) << counted;
    }
    // Sources are matched exactly, including case: "Harvesting" is refused although "harvesting"
    // counts.
    for (const char* ignored : {"world", "expedition_enter", "merchant", "", "Harvesting"}) {
        EXPECT_FALSE(strategy.Counts(ignored)) << ignored;
    }

    strategy.OnResourceCounted("Ammo", 2);  // no run yet: nothing to write into
    // The loaded record is shared with the strategy, so the run created through this pointer is
    // the one the later calls write into.
    auto expeditions = saves.LoadData<ExpeditionsSaveData>();
    EXPECT_FALSE(expeditions->unfinishedExpeditionData.has_value());
    expeditions->unfinishedExpeditionData.emplace();
    strategy.OnResourceCounted("Ammo", 2);
    strategy.OnResourceCounted("Ammo", 3);
    strategy.OnEquipmentCounted(Equipment{});
    const auto& run = *expeditions->unfinishedExpeditionData;
    ASSERT_EQ(run.collectedResources.size(), 1u);
    // Both calls made during the run add up in one entry, 2 + 3 = 5. The 2 counted before the run
    // existed is not made up for, or this would be 7.
    EXPECT_EQ(run.collectedResources[0].Amount, 5);
    EXPECT_EQ(run.collectedEquipment.size(), 1u);
}

// The test sets the collected lists directly, and Add ignores its input, so nothing that happens
// during a test can shift the amounts the service reads.
class ScriptedTracker final : public IInventoryCollectingTracker {
public:
    const std::vector<std::pair<std::string, int>>& CollectedResources() const override {
        return resources;
    }
    int CollectedAmount(const std::string& key) const override {
        for (const auto& [held, amount] : resources) {
            if (held == key) {
                return amount;
            }
        }
        return 0;
    }
    const std::vector<Equipment>& CollectedEquipment() const override { return equipment; }
    void StartTracking() override { tracking = true; }
    void Add(const std::vector<ResourceInfo>&) override {}
    void Add(const std::vector<Equipment>&) override {}
    void Dispose() override { tracking = false; }
    std::vector<std::pair<std::string, int>> resources;
    std::vector<Equipment> equipment;
    bool tracking = false;
};

class ScriptedTrackers final : public IInventoryCollectingTrackerFactory {
public:
    std::unique_ptr<IInventoryCollectingTracker> Create(
        std::unique_ptr<IInventoryCollectingStrategy> given) override {
        strategy = std::move(given);
        auto made = std::make_unique<ScriptedTracker>();
        // Ownership of the tracker goes to the caller; this raw pointer stays usable only as long
        // as the caller keeps the tracker.
        tracker = made.get();
        return made;
    }
    std::unique_ptr<IInventoryCollectingStrategy> strategy;
    ScriptedTracker* tracker = nullptr;
};

class FakeShop final : public test_support::ShopManagerDouble {
public:
    std::shared_ptr<ShopSaveData> GetShopData() override { return shop; }
    bool IsShopAvailable() override { return true; }
    void SetGroupNotificationViewed(ShopGroupType, bool) override {}
    bool IsGroupViewed(ShopGroupType) override { return false; }
    engine::Event<>& OnShopNotificationViewed() override { return viewed; }
    // One record is handed out on each request, so a purchase flag set by a test is seen by the
    // service's next read.
    std::shared_ptr<ShopSaveData> shop = std::make_shared<ShopSaveData>();
    engine::Event<> viewed;
};

class FakePremium final : public test_support::PremiumReads {
public:
    void RefreshBanner() override {}
    bool IsVipActive() override { return vip; }
    bool CanGetRewardForFree() override { return false; }
    bool CanSkipTimeForFree() override { return false; }
    engine::Event<>& OnVipPurchased() override { return vipPurchased; }
    engine::Event<> vipPurchased;
    bool vip = false;
};

// Keeps the real resources it is asked for, so payments can be read back.
class StockInventory final : public test_support::FakeInventory {
public:
    // Makes the resource with amount 0 on the first request and subscribes to it only then. A key
    // in the stock therefore means that somebody asked for that resource, and the payments list
    // holds one source per change.
    Resource* GetResource(const std::string& key) override {
        auto& held = stock[key];
        if (!held) {
            held = std::make_shared<Resource>(key, 0);
            subscriptions.Add(held->OnAmountChanged,
                              [this](Resource&, int, int, std::string_view source) {
                                  payments.emplace_back(source);
                              });
        }
        return held.get();
    }
    std::map<std::string, std::shared_ptr<Resource>> stock;
    std::vector<std::string> payments;
    // Declared last and so destroyed first, which ends the subscriptions while the resources and
    // the list their handler writes to still exist.
    engine::SubscriptionBag subscriptions;
};

// "Ammo" is gatherable, "currency_coins" a currency and "BossToken" a unique item in the data.
class ResourceHandle : public ::testing::Test {
protected:
    ResourceHandle() {
        configs.service.Load();
        configs.service.RemoteGameConfig().lootModifier = 1.5F;
        service = std::make_unique<ExpeditionResourceHandleService>(
            inventory, shop, configs.service, premium, trackers, saves);
        // Can only follow the service's construction, since that is when the factory is asked for
        // a tracker and the pointer gets set.
        trackers.tracker->resources = {{"Ammo", 3}, {"currency_coins", 3}, {"BossToken", 1}};
    }

    // The copy must be declared before the config rig, whose initializer asks it for its root. The
    // service comes last, so it is destroyed before the fakes it was built on.
    config_test::DataCopy data;
    config_test::ServiceRig configs{data.Root()};
    StockInventory inventory;
    FakeShop shop;
    FakePremium premium;
    ScriptedTrackers trackers;
    test_support::FakeSaveDataService saves;
    std::unique_ptr<ExpeditionResourceHandleService> service;
};

TEST_F(ResourceHandle, TracksFromConstructionUntilDisposal) {
    EXPECT_TRUE(trackers.tracker->tracking);
    ASSERT_NE(trackers.strategy, nullptr);
    EXPECT_TRUE(trackers.strategy->Counts("combat"));
    service->Dispose();
    // Disposal stops the tracker but must not free it, as it is still read here.
    EXPECT_FALSE(trackers.tracker->tracking);
}

TEST_F(ResourceHandle, TheBonusRaisesOnlyGatherableResourcesWhileActive) {
    const CollectedAmounts plain = service->GetCollectedResources();
    EXPECT_EQ(plain, trackers.tracker->resources);
    EXPECT_EQ(service->GetCollectedGatherableResources(), (CollectedAmounts{{"Ammo", 3}}));

    service->SetLootMultiplierActive(true);
    // Ammo goes from 3 to 4.5 and rounds to 4. The other two pass through unchanged, though 3
    // coins would give the same 4.
    EXPECT_EQ(service->GetCollectedResources(),
              (CollectedAmounts{{"Ammo", 4}, {"currency_coins", 3}, {"BossToken", 1}}));
}

TEST_F(ResourceHandle, TheProductOrVipKeepTheBonusOn) {
    EXPECT_FALSE(service->LootMultiplierActive());
    premium.vip = true;
    // Nobody calls SetLootMultiplierActive here: VIP alone, or the purchased product alone, is
    // enough, and a change takes effect without rebuilding the service.
    EXPECT_TRUE(service->LootMultiplierActive());
    premium.vip = false;
    shop.shop->increasedLootPurchased = true;
    EXPECT_TRUE(service->LootMultiplierActive());
}

// With VIP the bonus stays on after paying; a second call must not pay on top of it.
TEST_F(ResourceHandle, PaysTheDifferenceOncePerRunEvenWhileVipKeepsTheBonusOn) {
    premium.vip = true;
    service->CollectMultipliedResources();
    service->CollectMultipliedResources();
    ASSERT_TRUE(inventory.stock.contains("Ammo"));
    // Only the difference is paid, 4 - 3 = 1. Paying twice would leave 2 and record a second
    // source.
    EXPECT_EQ(inventory.stock.at("Ammo")->Amount(), 1);
    EXPECT_EQ(inventory.payments, std::vector<std::string>{"expedition_bonus_multiplier"});
    // An amount the bonus does not change has no difference to pay, so its resource is not even
    // requested.
    EXPECT_FALSE(inventory.stock.contains("currency_coins"));
}

TEST_F(ResourceHandle, WithoutTheBonusNothingIsPaid) {
    // A call without the bonus pays nothing and does not use up the run's one payment: the later
    // call still pays 1.
    service->CollectMultipliedResources();
    EXPECT_TRUE(inventory.stock.empty());
    service->SetLootMultiplierActive(true);
    service->CollectMultipliedResources();
    EXPECT_EQ(inventory.stock.at("Ammo")->Amount(), 1);
    // Paying also switches off a multiplier that was activated by hand, when neither VIP nor the
    // product keeps it on.
    EXPECT_FALSE(service->LootMultiplierActive());
}

}  // namespace
}  // namespace game

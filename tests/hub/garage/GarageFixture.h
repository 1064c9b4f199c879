#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/garage/GarageObjectivesService.h"
#include "hub/garage/GarageProgressService.h"
#include "persistence/records/GarageSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "support/FakeInventory.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeTimeService.h"
#include "support/QuietAnalytics.h"
#include "support/QuietItemsFactory.h"
#include "tests/config/ConfigTestSupport.h"

namespace garage_test {

using namespace game;

// Resources held by key; the events follow every change.
class Stock : public test_support::FakeInventory {
public:
    ~Stock() override;
    Resource* GetResource(const std::string& key) override;
    bool HaveEnoughResourceAmount(const std::string& key, int amount) override;
    void Hold(const std::string& key, int amount);
    int Amount(const std::string& key);
    std::map<std::string, std::shared_ptr<Resource>> held;
};

class Analytics : public test_support::QuietAnalytics {
public:
    ~Analytics() override;
    void SendTimerStarted(std::string_view source, int seconds) override;
    void SendTruckUpgraded(int level, int gained, int total,
                           const std::vector<std::pair<std::string, int>>& price) override;
    struct Upgrade {
        int level;
        int gained;
        int total;
        std::vector<std::pair<std::string, int>> price;
    };
    std::vector<std::string> timers;
    std::vector<Upgrade> upgrades;
};

// One unique item: the "Key" resource comes from the item "key_item".
class UniqueItems : public test_support::QuietItemsFactory {
public:
    ~UniqueItems() override;
    const UniqueItemTemplate* GetUniqueItem(const std::string& key) override;
    UniqueItemTemplate item{"wood_item", nullptr};
    bool woodIsUnique = false;
};

// The garage services over the shipped "GarageConfig" (level 0: 1 gear 60 s Wood 5, 2 gears
// 120 s Metal 5 visuals 1; level 1: 3 gears 300 s Metal 15 visuals 2, 3 gears 300 s the gold
// bracelet and Metal 10 visuals 2) on a clock the test moves.
class GarageRig {
public:
    GarageRig();
    ~GarageRig();
    std::shared_ptr<GarageSaveData> Record() { return saves.LoadData<GarageSaveData>(); }
    void Pass(int seconds);
    // Starts (l, o) `secondsAgo` before now with its price paid.
    void StartedAgo(int l, int o, int secondsAgo);
    void Claimed(int l, int o);

    engine::LogCapture log;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    test_support::FakeTimeService clock;
    Stock stock;
    UniqueItems items;
    Analytics analytics;
    GarageProgressService progress{saves, configs.service};
    GarageObjectivesService objectives{progress, saves, configs.service, stock,
                                       clock,    items, analytics};
};

}  // namespace garage_test

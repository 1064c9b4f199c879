/*
 * Builds the scavenger services on fakes for saving, time, stock, equipment, zones and unlocks, so
 * tests can run the real rules without a game around them. The services share one save store, one
 * clock and one configs service, which is how a change made through the rig reaches them. Tests
 * adjust the public doubles, call a service or the facade, and read back the saved record or the
 * returned packs.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "config/balance/ScavengersBalance.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/scavengers/ScavengersBalanceCalculator.h"
#include "hub/scavengers/ScavengersFacade.h"
#include "hub/scavengers/ScavengersIdleLootService.h"
#include "hub/scavengers/ScavengersLootService.h"
#include "hub/scavengers/ScavengersOffersService.h"
#include "hub/scavengers/ScavengersStateService.h"
#include "hub/scavengers/ScavengersUpgradesService.h"
#include "objectives/ObjectiveSystem.h"
#include "persistence/records/ScavengersSaveData.h"
#include "support/FakeInventory.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/NullZonesFacade.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/player/core/CoreDoubles.h"

namespace scavengers_test {

using namespace game;

// Resources held by key; scrap comes as one "Plastic" pack per piece; the gatherable keys
// are listed.
class Stock : public test_support::FakeInventory {
public:
    // Keeps a reference, so the configs service has to outlive the stock.
    explicit Stock(IConfigsService& configs) : configs_(configs) {}
    ~Stock() override;
    Resource* GetResource(const std::string& key) override;
    bool HaveEnoughResourceAmount(const std::string& key, int amount) override;
    std::vector<ResourcePack> GetRandomScraps(int count) override;
    bool CanBeGathered(const std::string& key) override { return gatherable.contains(key); }
    void Hold(const std::string& key, int amount);
    int Amount(const std::string& key);

    // A missing key and a record of 0 both count as amount 0; the difference is whether
    // GetResource has a record to return already.
    std::map<std::string, std::shared_ptr<Resource>> held;
    // The default set for gathering checks, independent of the amounts held; a test may replace it
    // whole.
    std::set<std::string> gatherable{"Wood", "Metal", "Leather"};

private:
    IConfigsService& configs_;
};

// Pieces named "made-<n>" of any configuration id.
class Workshop : public IEquipmentFactory {
public:
    ~Workshop() override;
    std::optional<Equipment> CreateEquipment(const std::string& configId,
                                             const QualityGrade& quality, int upgradeLevel,
                                             const std::optional<std::string>& id) override;
    // Creation by target power yields no piece, whatever the arguments.
    std::optional<Equipment> CreateEquipmentByTargetCP(const std::string&, int) override {
        return std::nullopt;
    }
    // Counts calls to CreateEquipment, including those that bring their own id.
    int made = 0;
};

// Reports a settable number of completed levels. Asking for the maps service throws, so a test
// that strays into it fails loudly.
class Zones : public test_support::NullZonesFacade {
public:
    ~Zones() override;
    game::IMapsService& MapsService() override { throw std::logic_error("not asked"); }
    int GetCompletedLevelsAmount() override { return completedLevels; }
    int completedLevels = 0;
};

// One flag answers for all features, so a test cannot lock one and leave another open.
class Unlocks : public IFeatureUnlocks {
public:
    ~Unlocks() override;
    bool IsUnlocked(FeatureTypeId) const override { return unlocked; }
    bool unlocked = true;
};

// The scavenger services over the shipped "ScavengersConfig" (two levels of three 36000 s
// tasks, item find 10 each) and the default balance, on a clock the test moves. The player's
// item find is 100 and no expedition level is completed.
class ScavengersRig {
public:
    ScavengersRig();
    ~ScavengersRig();
    std::shared_ptr<ScavengersSaveData> Record() { return saves.LoadData<ScavengersSaveData>(); }
    // Returns the live balance by reference, so a value written here is seen by later reads from
    // the same configs service.
    ScavengersBalance& Balance() { return configs.service.RemoteGameConfig().scavengersBalance; }
    // A negative value moves the clock back, which StartedAgo relies on.
    void Pass(std::int64_t seconds);
    void SetItemFind(float itemFind);
    // Holds the task's requirements and starts it `secondsAgo` before now.
    void StartedAgo(int level, int task, int secondsAgo);
    int AmountOf(const ItemPacks& packs, const std::string& key) const;
    int EquipmentCount(const ItemPacks& packs) const;

    // Members are built in this order and destroyed in reverse, and the services hold references
    // to members above them. Moving a service above something it takes would hand it an object not
    // yet built. The log comes first, so it is in place while the services are constructed and
    // destroyed.
    engine::LogCapture log;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    test_support::FakeTimeService clock;
    test_support::FakeLocalization texts;
    test_support::FakeSceneService scenes;
    // The configs are loaded in the rig's constructor body, after all members exist, so this and
    // the services below receive a configs service on which the rig has not yet called Load.
    Stock stock{configs.service};
    Workshop workshop;
    Zones zones;
    core_test::FakePlayerCore player;
    Unlocks unlocks;
    ObjectiveSystem objectives{saves, scenes};
    ScavengersUpgradesService upgrades{saves, configs.service, stock, clock};
    ScavengersBalanceCalculator calculator{configs.service, zones, upgrades, player};
    ScavengersOffersService offers{saves};
    // Takes the calculator and the offers service, which therefore have to stand above it; the
    // calculator in turn needs the upgrades.
    ScavengersLootService loot{stock, configs.service, workshop, saves, clock, calculator, offers};
    ScavengersStateService state{loot};
    ScavengersIdleLootService idle{stock, configs.service, saves,   clock,
                                   texts, objectives,      unlocks, calculator};
    UIManagerProvider uiManagers;
    ScavengersFacade facade{configs.service, state, upgrades, loot,
                            calculator,      idle,  offers,   uiManagers};
};

}  // namespace scavengers_test

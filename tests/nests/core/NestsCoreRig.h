/*
 * Builds the whole nests core for tests, with real services over fake saves, clock, stock,
 * analytics and scene flow. Tests change the balance or the save record through the accessors,
 * call a service or the facade, and then read what the recording doubles noted. The doubles are
 * shared between the services, so the stock's change list and the flow journal show the order of
 * effects across them. A hub load stays pending until the test finishes it, which lets a test look
 * at the state in between.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/balance/ZombieNestBalance.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "foundation/contracts/hub/IMapsService.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/platform/ZombieNestAnalyticsData.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/states/ILoadZombieNestStateEntry.h"
#include "nests/core/ZombieNestCalculatorService.h"
#include "nests/core/ZombieNestsAnalyticsService.h"
#include "nests/core/ZombieNestsCoreFacade.h"
#include "nests/core/ZombieNestsGasMasksService.h"
#include "nests/core/ZombieNestsGlobalProgressService.h"
#include "nests/core/ZombieNestsLevelsService.h"
#include "nests/core/ZombieNestsPiggyBankService.h"
#include "nests/core/ZombieNestsSaveService.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ZombieNestsData.h"
#include "support/DailyRefillDoubles.h"
#include "support/FakeInventory.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/QuietAnalytics.h"
#include "support/ToolLevelStub.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/player/core/CoreDoubles.h"

namespace game::nests_test {

// Resets fall on UTC midnights; this is one of them.
constexpr std::int64_t kMidnight = 1'700'006'400;

// Any resource the test asks for, made empty on first ask; the sources of changes in order.
class KeyedStock final : public test_support::FakeInventory {
public:
    // A linear search over owned pointers: the vector may move its pointers as it grows, but the
    // resources stay where they are, so a returned address remains valid.
    Resource* GetResource(const std::string& key) override {
        for (const auto& resource : stock_) {
            if (resource->Key() == key) {
                return resource.get();
            }
        }
        auto& made = stock_.emplace_back(std::make_unique<Resource>(key, 0));
        // Subscribed at creation, before the caller gets the resource, so no change is missed. An
        // Add of 3 with source "test" on "Ammo" is noted as "Ammo 3 test".
        made->OnAmountChanged.Subscribe(
            [this](Resource& changed, int, int delta, std::string_view source) {
                changes.push_back(changed.Key() + " " + std::to_string(delta) + " " +
                                  std::string(source));
            });
        return made.get();
    }
    int Amount(const std::string& key) { return GetResource(key)->Amount(); }
    // Goes through the real Add and TrySpend, so other listeners hear the change as well. From 5
    // to 2 it spends 3; from 2 to 5 it adds 3.
    void Set(const std::string& key, int amount) {
        Resource& resource = *GetResource(key);
        if (amount > resource.Amount()) {
            resource.Add(amount - resource.Amount(), "test");
        } else {
            resource.TrySpend(resource.Amount() - amount, "test");
        }
        // Empties the whole journal, including earlier entries of other resources. Set up every
        // amount first, then act, then read the changes.
        changes.clear();
    }
    std::vector<std::string> changes;

private:
    std::vector<std::unique_ptr<Resource>> stock_;
};

class ToolAtLevel final : public test_support::ToolLevelStub {
public:
    int GetToolLevel() override { return 4; }
    bool IsMaxLevel() override { return false; }
};

class NestUnlock final : public IFeatureUnlocks {
public:
    // Other features stay locked even while the flag is on, so a service asking for the wrong one
    // gets a refusal.
    bool IsUnlocked(FeatureTypeId feature) const override {
        return unlocked && feature == FeatureTypeId::ZombieNests;
    }
    bool unlocked = true;
};

class RecordingNestAnalytics final : public test_support::QuietAnalytics {
public:
    // Events are kept in one list per kind: order is preserved within a kind but not between
    // kinds.
    void SendZombieNestStarted(const ZombieNestStartedData& data) override {
        started.push_back(data);
    }
    void SendZombieNestFailed(const ZombieNestFailedData& data) override { failed.push_back(data); }
    void SendZombieNestCompleted(const ZombieNestCompletedData& data) override {
        completed.push_back(data);
    }
    std::vector<ZombieNestStartedData> started;
    std::vector<ZombieNestFailedData> failed;
    std::vector<ZombieNestCompletedData> completed;
};

// The flow's side of a run: the state entered and the hub loaded, in one journal.
class RecordingFlow final : public ILoadZombieNestStateEntry {
public:
    void EnterLoadZombieNestState() override { journal.push_back("load nest"); }
    std::vector<std::string> journal;
};

// The hub is loaded when the test says so.
class RecordingMaps final : public IMapsService {
public:
    // Writes to the caller's journal by reference, so hub loads and nest loads end up in one
    // sequence. The journal has to outlive this object.
    explicit RecordingMaps(std::vector<std::string>& journal) : journal_(journal) {}
    engine::Event<const MapConfig&>& OnEnterMap() override { return enterMap_; }
    bool IsMapUnlocked(MapType) override { return true; }
    bool IsMapUnlocked(const MapConfig&) override { return true; }
    bool IsZoneParentMapUnlocked(ExpeditionZoneName) override { return true; }
    bool IsMapBadgeActive(MapType) override { return false; }
    void LoadCurrentMap(std::function<void()> onDone) override {
        journal_.push_back("load hub");
        // Holds one pending callback; a second load before the first is finished replaces it.
        hubLoaded = std::move(onDone);
    }
    void EnterMap(std::shared_ptr<const MapConfig>) override {}
    void SetCurrentMap(std::shared_ptr<const MapConfig>) override {}
    void SetMapBadgeActive(MapType, bool) override {}
    std::string GetCurrentHubSceneName() override { return "CampHub"; }
    MapType GetCurrentMap() override { return MapType::CampHub; }
    std::shared_ptr<const MapConfig> GetMapConfigByZoneName(ExpeditionZoneName) override {
        return nullptr;
    }
    // Finishes the hub load the facade asked for last.
    void FinishLoad() { std::exchange(hubLoaded, {})(); }
    std::function<void()> hubLoaded;

private:
    std::vector<std::string>& journal_;
    engine::Event<const MapConfig&> enterMap_;
};

// Every service of the nests core over the test's save record, balance, clock and stock.
class NestsCoreRig {
public:
    NestsCoreRig() {
        engine::Time::ResetForTests();
        // Starts at noon, half a day from the resets on either side, so a small step in time does
        // not cross a midnight by accident.
        clock.SetNow(kMidnight + test_support::ResettingClock::kDay / 2);
    }
    // The body runs while all members are still alive, so routines and tasks that refer to the
    // services are stopped before those services are destroyed.
    ~NestsCoreRig() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
    }
    // Members refer to one another, as the maps double does to the flow's journal; a copied rig
    // would still point into the one it was copied from.
    NestsCoreRig(const NestsCoreRig&) = delete;
    NestsCoreRig& operator=(const NestsCoreRig&) = delete;

    // Returns the live balance, so an edit affects the next calculation without rebuilding a
    // service.
    ZombieNestBalance& Balance() { return configs.service.RemoteGameConfig().zombieNestBalance; }
    ZombieNestsData& Nests() { return saves.LoadData<ExpeditionsSaveData>()->zombieNests; }
    // Amounts come in the order of the record's banks, so tests can compare the whole list at
    // once.
    std::vector<int> BankAmounts() {
        std::vector<int> amounts;
        for (const ZombieNestsPiggyBankData& bank : Nests().PiggyBanks) {
            amounts.push_back(bank.collectedMutagen);
        }
        return amounts;
    }

    engine::LogCapture log;
    engine::World world;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    test_support::ResettingClock clock;
    test_support::CurrentRoutineRunner runner;
    // One stock serves the gas masks, the progress, the levels and the facade, so its change list
    // shows their effects in the order they happened.
    KeyedStock stock;
    NestUnlock unlocks;
    core_test::FakeCalculator power;
    core_test::FakePlayerCore player;
    ToolAtLevel tool;
    RecordingNestAnalytics analytics;
    RecordingFlow flow;
    test_support::FakeSceneService scenes;
    UIManagerProvider uiProvider;

    // Declaration order is construction order, and each service takes ones declared above it:
    // progress needs the calculator and the piggy bank, and levels needs progress and the gas
    // masks. Moving one above something it uses would hand it an object not yet built.
    ZombieNestsSaveService save{saves};
    ZombieNestCalculatorService calculator{configs.service};
    ZombieNestsPiggyBankService piggyBank{save, configs.service, clock};
    ZombieNestsGasMasksService gasMasks{saves, runner, clock, stock, configs.service, unlocks};
    ZombieNestsGlobalProgressService globalProgress{save, stock, calculator, configs.service,
                                                    piggyBank};
    ZombieNestsLevelsService levels{save,  configs.service, calculator, globalProgress,
                                    power, gasMasks,        stock};
    ZombieNestsAnalyticsService nestAnalytics{analytics, save, globalProgress, calculator,
                                              power,     tool, player,         piggyBank};
    // Must come after the flow, whose journal it borrows.
    RecordingMaps maps{flow.journal};
    // Last because it takes nearly all the services above; it is also destroyed first.
    ZombieNestsCoreFacade core{globalProgress, save,       calculator, levels, piggyBank, gasMasks,
                               nestAnalytics,  uiProvider, flow,       maps,   scenes,    stock};
};

}  // namespace game::nests_test

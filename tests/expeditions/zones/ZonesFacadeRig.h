/*
 * Declares the fakes and the rig shared by the zone tests. A test sets the public fields of the
 * fakes or edits the data copy, calls Start to get a facade wired to them, and then checks the
 * facade's answers, the save data or what the fakes recorded. The fakes hold just enough state to
 * steer zone unlocking and the truck level.
 */
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "combat/enemies/IEnemyExpeditionTrackerFactory.h"
#include "expeditions/zones/ZonesFacade.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "support/FakeSaveDataService.h"
#include "support/NoAssets.h"
#include "tests/config/ConfigTestSupport.h"

namespace zones_test {

using namespace game;

// Hub maps that unlock the zones a test names.
class FakeMaps final : public IMapsService {
public:
    ~FakeMaps() override;
    engine::Event<const MapConfig&>& OnEnterMap() override { return enterMap; }
    bool IsMapUnlocked(MapType) override { return false; }
    bool IsMapUnlocked(const MapConfig&) override { return false; }
    // This is the one unlock query a test can steer, through unlockedZones. Both IsMapUnlocked
    // overloads answer false whatever the set holds.
    bool IsZoneParentMapUnlocked(ExpeditionZoneName zone) override {
        return unlockedZones.contains(zone);
    }
    bool IsMapBadgeActive(MapType) override { return false; }
    // Only the call is counted; the callback passed in is never run.
    void LoadCurrentMap(std::function<void()>) override { ++currentMapLoads; }
    void EnterMap(std::shared_ptr<const MapConfig>) override {}
    void SetCurrentMap(std::shared_ptr<const MapConfig>) override {}
    void SetMapBadgeActive(MapType, bool) override {}
    std::string GetCurrentHubSceneName() override { return "CampHub"; }
    MapType GetCurrentMap() override { return MapType::CampHub; }
    std::shared_ptr<const MapConfig> GetMapConfigByZoneName(ExpeditionZoneName) override {
        return nullptr;
    }

    std::set<ExpeditionZoneName> unlockedZones;
    engine::Event<const MapConfig&> enterMap;
    int currentMapLoads = 0;
};

class FakeGarage final : public IGarageProgressService {
public:
    ~FakeGarage() override;
    engine::Event<int>& OnCarLevelUpdated() override { return levelUpdated; }
    engine::Event<int>& OnCarVisualsIndexChanged() override { return visualsChanged; }
    // Changing the level or the visuals does not raise the events below, so a test that needs a
    // notification has to raise it itself.
    void IncreaseVehicleLevel() override { ++truckLevelIndex; }
    void DecreaseVehicleLevel() override { --truckLevelIndex; }
    int GetVehicleCurrentLevelIndex() override { return truckLevelIndex; }
    void SetVehicleVisualsIndex(int index) override { visualsIndex = index; }
    int GetVehicleVisualsIndex() override { return visualsIndex; }
    int truckLevelIndex = 0;
    int visualsIndex = 0;
    engine::Event<int> levelUpdated;
    engine::Event<int> visualsChanged;
};

// Remembers what the facade handed over for each tracker it made.
class FakeTrackerFactory final : public IEnemyExpeditionTrackerFactory {
public:
    struct Tracker final : IEnemyExpeditionTrackerService {
        ~Tracker() override;
        void FilterAvailableEnemies(EnemyType&) override {}
        void RegisterEnemyType(EnemyType) override {}
    };
    ~FakeTrackerFactory() override;
    std::unique_ptr<IEnemyExpeditionTrackerService> Create(IZonesQueries& zones) override;
    // One entry is added for each Create call, so the size tells how many trackers were made.
    std::vector<IZonesQueries*> handedOver;
    // Points to the latest tracker without owning it. It is valid only as long as the owner of the
    // returned unique_ptr keeps that tracker, and null before the first Create.
    IEnemyExpeditionTrackerService* made = nullptr;
};

// The facade over a copy of the shipped data (VacationDistrict 3 levels, ShoppingMall 2,
// TrainCrash 3) that a test may edit before Start.
class ZonesRig {
public:
    ZonesRig();
    ~ZonesRig();

    // Must run before CompleteLevels or any use of facade, which is null until then.
    ZonesFacade& Start();
    ExpeditionsSaveData& Expeditions();
    bool Saved() const;
    // Marks levels 0 to count - 1 as completed directly in their records, so no completion counter
    // moves and nothing is saved. A count of 0 changes nothing.
    void CompleteLevels(ExpeditionZoneName zone, int count);

    config_test::DataCopy data;
    std::unique_ptr<config_test::ServiceRig> configs;
    test_support::FakeSaveDataService saves;
    FakeMaps maps;
    FakeGarage garage;
    MapTypeProvider mapType;
    FakeTrackerFactory trackers;
    test_support::NoAssets assets;
    // Declared last so that it is destroyed first, while the configuration, saves and fakes it was
    // built with still exist. New members the facade depends on belong above it.
    std::unique_ptr<ZonesFacade> facade;
};

}  // namespace zones_test

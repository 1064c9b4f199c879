#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/hub/IIdleCoinsCalculator.h"
#include "foundation/contracts/hub/IMapsService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"

// The hub services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// The tool stays at its first level.
struct HarvestToolUpgrade final
    : Placeholder<HarvestToolUpgrade, WithAsyncInit, Serves<IHarvestToolUpgrade>> {
    int GetToolLevel() override { return 1; }
};
// The truck stays at its first level.
struct GarageProgressService final
    : Placeholder<GarageProgressService, Serves<IGarageProgressService>> {
    int GetVehicleCurrentLevelIndex() override { return 0; }
};
struct GarageObjectivesService final : Placeholder<GarageObjectivesService> {};
struct NpcService final : Placeholder<NpcService> {};
// The hub maps until the hub's own service lands: the current hub is the saved one, by the
// scene table, and no map is unlocked yet.
class MapsService final : public Placeholder<MapsService, Serves<IMapsService>> {
public:
    using Deps = engine::Deps<ISaveDataService>;
    explicit MapsService(ISaveDataService& saveDataService) : saveDataService_(saveDataService) {}
    engine::Event<const MapConfig&>& OnEnterMap() override { return enterMap_; }
    bool IsMapUnlocked(MapType) override { return false; }
    bool IsMapUnlocked(const MapConfig&) override { return false; }
    bool IsZoneParentMapUnlocked(ExpeditionZoneName) override { return false; }
    bool IsMapBadgeActive(MapType) override { return false; }
    void LoadCurrentMap(std::function<void()>) override {}
    void EnterMap(std::shared_ptr<const MapConfig>) override {}
    void SetCurrentMap(std::shared_ptr<const MapConfig>) override {}
    void SetMapBadgeActive(MapType, bool) override {}
    std::string GetCurrentHubSceneName() override;
    MapType GetCurrentMap() override;
    std::shared_ptr<const MapConfig> GetMapConfigByZoneName(ExpeditionZoneName) override {
        return nullptr;
    }

private:
    ISaveDataService& saveDataService_;
    engine::Event<const MapConfig&> enterMap_;
};

// Idle scavenging yields nothing yet.
struct ScavengersFacade final
    : Placeholder<ScavengersFacade, WithAsyncInit, Serves<IIdleCoinsCalculator>> {
    int CalculateIdleCoinsLoot(int) override { return 0; }
};
struct ScavengersStateService final : Placeholder<ScavengersStateService> {};
struct ScavengersUpgradesService final : Placeholder<ScavengersUpgradesService> {};
struct ScavengersLootService final : Placeholder<ScavengersLootService> {};
struct ScavengersBalanceCalculator final : Placeholder<ScavengersBalanceCalculator> {};
struct ScavengersIdleLootService final : Placeholder<ScavengersIdleLootService> {};
struct ScavengersOffersService final : Placeholder<ScavengersOffersService> {};
using ScavengersInstaller =
    FeatureInstaller<ScavengersFacade, ScavengersStateService, ScavengersUpgradesService,
                     ScavengersLootService, ScavengersBalanceCalculator, ScavengersIdleLootService,
                     ScavengersOffersService>;
struct HarvestToolNotificationService final
    : Placeholder<HarvestToolNotificationService, WithTick> {};
struct GarageNotificationService final : Placeholder<GarageNotificationService, WithTick> {};
struct TraderNotificationService final : Placeholder<TraderNotificationService, WithTick> {};
struct TrainNotificationService final : Placeholder<TrainNotificationService, WithTick> {};
struct ScavengersNotificationService final
    : Placeholder<ScavengersNotificationService, WithAsyncInit, WithTick> {};
using NotificationServicesInstaller =
    PlainInstaller<HarvestToolNotificationService, GarageNotificationService,
                   TraderNotificationService, TrainNotificationService,
                   ScavengersNotificationService>;

// Scene services.
struct NpcEncounterRegistryService final : Placeholder<NpcEncounterRegistryService> {};
struct GarageObjectiveWidgetPool final : Placeholder<GarageObjectiveWidgetPool> {};

}  // namespace game::pending

#pragma once

#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/world/IMap.h"

// The world and map services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct RepairableFacade final : Placeholder<RepairableFacade> {};
struct LightService final : Placeholder<LightService, WithTick> {};
struct BuildingVisibilityService final : Placeholder<BuildingVisibilityService, WithTick> {};
struct WaypointManagerProvider final : Placeholder<WaypointManagerProvider> {};
struct MapProvider final : Placeholder<MapProvider> {};
struct WorldGambleChestRepository final : Placeholder<WorldGambleChestRepository> {};
struct WorldChestsService final : Placeholder<WorldChestsService> {};
struct WorldChestFactory final : Placeholder<WorldChestFactory, WithInit> {};
struct CompassService final : Placeholder<CompassService, WithTick> {};
struct CompassFactory final : Placeholder<CompassFactory, WithInit> {};
struct CompassRepository final : Placeholder<CompassRepository> {};
using CompassInstaller = PlainInstaller<CompassService, CompassFactory, CompassRepository>;

// Scene services.
// A map without chunks: initialised at once.
struct Map final : Placeholder<Map, Serves<IMap>> {
    engine::Event<>& OnMapInitialized() override { return initialized; }
    engine::Event<> initialized;
};
struct WorldObjectsService final : Placeholder<WorldObjectsService> {};
struct ChestRegistryService final : Placeholder<ChestRegistryService> {};
struct WaypointArrowService final : Placeholder<WaypointArrowService> {};
struct WorldObjectsSaveService final : Placeholder<WorldObjectsSaveService> {};
struct LockableController final : Placeholder<LockableController> {};

}  // namespace game::pending

/*
 * Gives the scene installers a distinct concrete type to bind for each service, so the containers
 * can be composed and resolved. Apart from NotificationService, which is an engine component, each
 * struct passes itself to Placeholder, followed by tags for the contract it serves or the
 * lifecycle calls it takes part in. Only Map adds a member and a method of its own. Adding or
 * dropping a tag changes how the container drives that service, not what it does.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/composition/Placeholders.h"
#include "foundation/neighbours/IMap.h"

// The scene services that later subsystems build, as do-nothing stand-ins with the lifecycle
// capabilities of their rows in the scene composition.
namespace game::pending {

// A map without chunks: initialised at once.
struct Map final : Placeholder<Map, Serves<IMap>> {
    // Hands out the member itself, so subscriptions belong to this map instance and two maps do
    // not share subscribers.
    engine::Event<>& OnMapInitialized() override { return initialized; }
    engine::Event<> initialized;
};

// UI services.
struct ScreenshotService final : Placeholder<ScreenshotService> {};
// Without a tag, a type declares no lifecycle capability; this holds for the three UI services
// here.
struct CurrencyFlight final : Placeholder<CurrencyFlight> {};
struct ItemAnimation final : Placeholder<ItemAnimation> {};

// Gameplay services.
struct LootDropHolder final : Placeholder<LootDropHolder, WithTick> {};
struct PlayerFactory final : Placeholder<PlayerFactory> {};
struct WorldObjectsService final : Placeholder<WorldObjectsService> {};
struct PlayerTeleport final : Placeholder<PlayerTeleport> {};
// The only type here tagged for fixed-step ticks and disposal. GameplayServicesInstaller exposes
// it from the sub-container that ConvertersInstaller fills.
struct ConverterFacade final : Placeholder<ConverterFacade, WithFixedTick, WithDispose> {};
// Wrapped in AndSelf in the list below, as ConvertersInfo is, while the facade is listed bare.
struct ConverterBalance final : Placeholder<ConverterBalance> {};
struct ConvertersInfo final : Placeholder<ConvertersInfo> {};
using ConvertersInstaller =
    FeatureInstaller<ConverterFacade, AndSelf<ConverterBalance>, AndSelf<ConvertersInfo>>;
struct TapAnimationService final : Placeholder<TapAnimationService, WithTick> {};
struct GameplayFade final : Placeholder<GameplayFade, WithTick> {};
struct CustomProgressService final : Placeholder<CustomProgressService> {};
struct NpcEncounterRegistryService final : Placeholder<NpcEncounterRegistryService> {};
struct UniqueItemRegistryService final : Placeholder<UniqueItemRegistryService> {};
struct ChestRegistryService final : Placeholder<ChestRegistryService> {};
struct ResourceCollecting final : Placeholder<ResourceCollecting, WithTick> {};
struct WaypointArrowService final : Placeholder<WaypointArrowService> {};
// Bound by the hub and car scene installers themselves. It is not part of
// GameplayServicesInstaller, so a scene that runs only the shared gameplay set does not get it.
struct WorldObjectsSaveService final : Placeholder<WorldObjectsSaveService> {};
// Bound for gathering locations, next to their Map.
struct PlayerSpawnPoint final : Placeholder<PlayerSpawnPoint> {};
// Bound for car locations under its own type too, so it can be requested as RoadZombiesSpawner.
struct RoadZombiesSpawner final : Placeholder<RoadZombiesSpawner> {};

// Pools and factories.
struct DeathSplashVfxPool final : Placeholder<DeathSplashVfxPool> {};
struct FloatingInfoPool final : Placeholder<FloatingInfoPool> {};
struct VfxPool final : Placeholder<VfxPool> {};
// Of the pools and factories in this group, this one, UiPool and EnvironmentFactory are tagged for
// an initialise call; the rest carry no lifecycle tag.
struct VfxFactory final : Placeholder<VfxFactory, WithInit> {};
struct FlyingBirdFactory final : Placeholder<FlyingBirdFactory> {};
struct TraderOfferItemsPool final : Placeholder<TraderOfferItemsPool> {};
struct TrainOfferItemsPool final : Placeholder<TrainOfferItemsPool> {};
struct FlyingBirdPool final : Placeholder<FlyingBirdPool> {};
struct DamageEffectAreaPool final : Placeholder<DamageEffectAreaPool> {};
struct GarageObjectiveWidgetPool final : Placeholder<GarageObjectiveWidgetPool> {};
struct ExpeditionMapZoneWidgetPool final : Placeholder<ExpeditionMapZoneWidgetPool> {};
struct ExpeditionMapHubPool final : Placeholder<ExpeditionMapHubPool> {};
struct LockableController final : Placeholder<LockableController> {};
struct ShopCrateFactory final : Placeholder<ShopCrateFactory> {};
struct ItemWidgetUiPool final : Placeholder<ItemWidgetUiPool> {};
struct UiPool final : Placeholder<UiPool, WithInit> {};
struct ConverterFactory final : Placeholder<ConverterFactory> {};
struct SceneIndicatorsService final : Placeholder<SceneIndicatorsService> {};
struct PopupFactory final : Placeholder<PopupFactory> {};
struct EnvironmentFactory final : Placeholder<EnvironmentFactory, WithInit> {};
struct CellViewPool final : Placeholder<CellViewPool> {};

// Merchant.
struct MerchantShop final : Placeholder<MerchantShop> {};
// The one merchant type that is ticked; the shop and the offer factory carry no lifecycle tag.
struct MerchantInfo final : Placeholder<MerchantInfo, WithTick> {};
struct MerchantOfferFactory final : Placeholder<MerchantOfferFactory> {};

// The in-game notification toasts.
struct NotificationService final : engine::Component {};

}  // namespace game::pending

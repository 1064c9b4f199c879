#pragma once

#include "foundation/binding/Placeholders.h"

// The items, inventory and crafting services of the project composition not built yet, as
// do-nothing stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct TrinketsFacade final : Placeholder<TrinketsFacade, WithAsyncInit> {};
struct TrinketsInitializer final : Placeholder<TrinketsInitializer> {};
struct TrinketsDataProviderService final : Placeholder<TrinketsDataProviderService> {};
struct TrinketsUpgradeService final : Placeholder<TrinketsUpgradeService> {};
struct TrinketsCalculatorService final : Placeholder<TrinketsCalculatorService> {};
struct CharmsUpgradeService final : Placeholder<CharmsUpgradeService> {};
struct CharmsCalculatorService final : Placeholder<CharmsCalculatorService> {};
using TrinketsInstaller =
    FeatureInstaller<TrinketsFacade, TrinketsInitializer, TrinketsDataProviderService,
                     TrinketsUpgradeService, TrinketsCalculatorService, CharmsUpgradeService,
                     CharmsCalculatorService>;
struct EquipmentRefundFacade final : Placeholder<EquipmentRefundFacade> {};
struct RefundStrategyFactory final : Placeholder<RefundStrategyFactory> {};
using EquipmentRefundInstaller =
    FeatureInstaller<EquipmentRefundFacade, AndSelf<RefundStrategyFactory>>;
struct InventoryCollectingTrackerFactory final : Placeholder<InventoryCollectingTrackerFactory> {};
struct ArtifactsFacade final : Placeholder<ArtifactsFacade> {};
struct ArtifactsSaveService final : Placeholder<ArtifactsSaveService> {};
using ArtifactsInstaller = FeatureInstaller<ArtifactsFacade, ArtifactsSaveService>;

// Scene services.
struct UniqueItemRegistryService final : Placeholder<UniqueItemRegistryService> {};

}  // namespace game::pending

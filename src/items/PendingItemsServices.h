#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/items/ITrinketsFacade.h"
#include "persistence/records/ItemRecords.h"

// The items, inventory and crafting services of the project composition not built yet, as
// do-nothing stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No trinket or charm gives anything yet.
struct TrinketsFacade final : Placeholder<TrinketsFacade, WithAsyncInit, Serves<ITrinketsFacade>>,
                              ICharmsCalculator,
                              ITrinketsCalculator {
    ICharmsCalculator& CharmsCalculator() override { return *this; }
    ITrinketsCalculator& TrinketsCalculator() override { return *this; }
    engine::Event<>& OnTrinketUpgraded() override { return trinketUpgraded; }
    engine::Event<>& OnCharmUpgraded() override { return charmUpgraded; }
    float CalculateTotalBonus(PlayerStatTypeId, CharmModifier) override { return 0.0F; }
    float GetCharmBonus(PlayerStatTypeId) override { return 0.0F; }
    int CalculateTotalAttackBonus() override { return 0; }
    int CalculateTotalHealthBonus() override { return 0; }
    engine::Event<> trinketUpgraded;
    engine::Event<> charmUpgraded;
};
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
struct ArtifactsFacade final : Placeholder<ArtifactsFacade> {};
struct ArtifactsSaveService final : Placeholder<ArtifactsSaveService> {};
using ArtifactsInstaller = FeatureInstaller<ArtifactsFacade, ArtifactsSaveService>;

}  // namespace game::pending

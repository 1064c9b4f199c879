/*
 * Declares the object that hands out the trinket and charm services and relays their upgrade
 * events. The accessors return the injected services themselves, so an upgrade made directly
 * through one of them still reaches the facade's listeners. InitializeAsync should run before the
 * single-entry lookups are relied on, since those do not repair.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/frame/IAsyncInitializable.h"
#include "items/trinkets/ITrinketsServices.h"

namespace game {

// Trinkets and charms behind one face; its start-up makes the saved entries sound.
class TrinketsFacade final : public ITrinketsServices, public IAsyncInitializable {
public:
    using Deps =
        engine::Deps<ITrinketsInitializer, ITrinketsDataProviderService, ITrinketsUpgradeService,
                     ITrinketsCalculatorService, ICharmsUpgradeService, ICharmsCalculatorService>;
    using Contracts = engine::Contracts<ITrinketsServices, ITrinketsFacade, IAsyncInitializable>;

    // Subscribes to both upgrade services with handlers that capture this object, so it has to
    // stay at one address while the watches live.
    TrinketsFacade(ITrinketsInitializer& initializer, ITrinketsDataProviderService& dataProvider,
                   ITrinketsUpgradeService& trinketsUpgrade,
                   ITrinketsCalculatorService& trinketsCalculator,
                   ICharmsUpgradeService& charmsUpgrade,
                   ICharmsCalculatorService& charmsCalculator);

    engine::Task<void> InitializeAsync() override;

    ITrinketsUpgradeService& TrinketsUpgrade() override { return trinketsUpgrade_; }
    ITrinketsCalculatorService& TrinketsCalculator() override { return trinketsCalculator_; }
    ICharmsUpgradeService& CharmsUpgrade() override { return charmsUpgrade_; }
    ICharmsCalculatorService& CharmsCalculator() override { return charmsCalculator_; }
    ITrinketsDataProviderService& TrinketsDataProvider() override { return dataProvider_; }
    ITrinketsInitializer& Initializer() override { return initializer_; }
    // The facade's own event without arguments; the one with the upgrade data is on
    // TrinketsUpgrade().
    engine::Event<>& OnTrinketUpgraded() override { return trinketUpgraded_; }
    engine::Event<>& OnCharmUpgraded() override { return charmUpgraded_; }

private:
    ITrinketsInitializer& initializer_;
    ITrinketsDataProviderService& dataProvider_;
    ITrinketsUpgradeService& trinketsUpgrade_;
    ITrinketsCalculatorService& trinketsCalculator_;
    ICharmsUpgradeService& charmsUpgrade_;
    ICharmsCalculatorService& charmsCalculator_;
    engine::Event<> trinketUpgraded_;
    engine::Event<> charmUpgraded_;
    // Declared after the events on purpose of order: members are destroyed in reverse, so the
    // watches go before the events their handlers raise.
    engine::ScopedSubscription trinketWatch_;
    engine::ScopedSubscription charmWatch_;
};

}  // namespace game

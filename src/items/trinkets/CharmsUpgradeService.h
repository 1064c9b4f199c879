/*
 * Declares the charm shop behind ICharmsUpgradeService. It keeps no charm state of its own: levels
 * come from the data provider, limits and costs from the configuration, balances from the
 * inventory, so each query reflects the moment it is asked. The one thing it owns is the upgrade
 * event.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "items/trinkets/ICharmsUpgradeService.h"

namespace game {

class IAnalyticsService;
class ICharmsCalculatorService;
class IConfigsService;
class IInventory;
class ISaveDataService;
class ITrinketsDataProviderService;

class CharmsUpgradeService final : public ICharmsUpgradeService {
public:
    using Deps = engine::Deps<IConfigsService, IInventory, ISaveDataService, IAnalyticsService,
                              ITrinketsDataProviderService, ICharmsCalculatorService>;
    using Contracts = engine::Contracts<ICharmsUpgradeService>;

    // Takes its services in the order Deps lists them and keeps them as references, so they must
    // outlive this object.
    CharmsUpgradeService(IConfigsService& configs, IInventory& inventory,
                         ISaveDataService& saveDataService, IAnalyticsService& analytics,
                         ITrinketsDataProviderService& dataProvider,
                         ICharmsCalculatorService& calculator);

    bool IsMaxLevel(TrinketType type, int charmIndex) override;
    std::vector<TrinketBonus> GetCharmBonus(TrinketType type, int charmIndex) override;
    std::optional<trinkets::ResourcePrice> GetCharmPrice(TrinketType type, int charmIndex) override;
    bool TryUpgrade(TrinketType type, int charmIndex, CharmUpgradeResult& result) override;
    engine::Event<const CharmUpgradeData&>& OnCharmUpgraded() override { return charmUpgraded_; }
    bool CanBeUpgraded(TrinketType type, int charmIndex) override;
    bool IsAnyCharmCanBeUpgraded() override;

private:
    // Expects the price to be paid already and the charm to be the live saved entry; a copy would
    // be raised without reaching the save.
    void Upgrade(TrinketType type, int charmIndex, CharmData& charm, trinkets::ResourcePrice price);

    IConfigsService& configs_;
    IInventory& inventory_;
    ISaveDataService& saveDataService_;
    IAnalyticsService& analytics_;
    ITrinketsDataProviderService& dataProvider_;
    ICharmsCalculatorService& calculator_;
    engine::Event<const CharmUpgradeData&> charmUpgraded_;
};

}  // namespace game

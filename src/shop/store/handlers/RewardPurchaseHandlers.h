#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IStorePurchaseHandler.h"

namespace game {

class IConfigsService;
class IInventory;
class IRewardService;
class IStoreSaveService;
class IZombieNestsCoreFacade;

// Grants the configured reward packs.
class GrantRewardPurchaseHandler final : public IStorePurchaseHandler {
public:
    using Deps = engine::Deps<IRewardService>;
    explicit GrantRewardPurchaseHandler(IRewardService& rewards) : rewards_(rewards) {}
    void HandlePurchase(const StoreProductConfig& config) override;

private:
    IRewardService& rewards_;
};

// The shop balance's gems of the pack, doubled while the pack is not owned: the purchase is
// recorded after this grant, so the first one and the first after a reset are doubled.
class GemsPurchaseHandler final : public IStorePurchaseHandler {
public:
    using Deps = engine::Deps<IStoreSaveService, IConfigsService, IInventory>;
    GemsPurchaseHandler(IStoreSaveService& saves, IConfigsService& configs, IInventory& inventory)
        : saves_(saves), configs_(configs), inventory_(inventory) {}
    void HandlePurchase(const StoreProductConfig& config) override;

private:
    IStoreSaveService& saves_;
    IConfigsService& configs_;
    IInventory& inventory_;
};

// An outfit is owned by its purchase record alone.
class SkinsBattlepassPurchaseHandler final : public IStorePurchaseHandler {
public:
    void HandlePurchase(const StoreProductConfig&) override {}
};

// Pays out the bank being bought (else the selected one) as mutagen and removes it.
class PiggyBankPurchaseHandler final : public IStorePurchaseHandler {
public:
    using Deps = engine::Deps<IZombieNestsCoreFacade, IInventory>;
    PiggyBankPurchaseHandler(IZombieNestsCoreFacade& nests, IInventory& inventory)
        : nests_(nests), inventory_(inventory) {}
    void HandlePurchase(const StoreProductConfig& config) override;

private:
    IZombieNestsCoreFacade& nests_;
    IInventory& inventory_;
};

}  // namespace game

#pragma once

#include <string>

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

// Pays out the bank bought as mutagen and removes it: the bank the request carried, else the
// one being bought, else the selected one. The request carries the bank's number, so a purchase
// granted at a later start still pays the bank that was bought.
class PiggyBankPurchaseHandler final : public IStorePurchaseHandler {
public:
    using Deps = engine::Deps<IZombieNestsCoreFacade, IInventory>;
    PiggyBankPurchaseHandler(IZombieNestsCoreFacade& nests, IInventory& inventory)
        : nests_(nests), inventory_(inventory) {}
    void HandlePurchase(const StoreProductConfig& config) override;
    std::string RequestPayload() override;
    void HandlePurchase(const StoreProductConfig& config, const std::string& payload) override;

private:
    IZombieNestsCoreFacade& nests_;
    IInventory& inventory_;
};

}  // namespace game

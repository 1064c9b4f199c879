#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/frame/IAsyncInitializable.h"

namespace game {

class ISaveDataService;
class ITimeService;
class MapTypeProvider;

// The shop's entry point: whether it may open, its groups' viewed flags (the source of its
// dots) and its two collaborators, the soft purchases and the crates.
class ShopManager final : public IShopManager, public IAsyncInitializable {
public:
    using Deps = engine::Deps<ISaveDataService, MapTypeProvider, ITimeService, ISoftPurchaseService,
                              IShopCrateManager>;
    using Contracts = engine::Contracts<IShopManager, IAsyncInitializable>;

    ShopManager(ISaveDataService& saveDataService, MapTypeProvider& mapTypeProvider,
                ITimeService& timeService, ISoftPurchaseService& purchasing,
                IShopCrateManager& crates);

    IShopCrateManager& Crates() override { return crates_; }
    ISoftPurchaseService& Purchasing() override { return purchasing_; }
    std::shared_ptr<ShopSaveData> GetShopData() override;
    void SetGroupNotificationViewed(ShopGroupType type, bool viewed) override;
    bool IsGroupViewed(ShopGroupType type) override;
    // Closed before the server time is known (its purchases could not be recorded) and in the
    // tutorial zone until the tutorial's last objective is done.
    bool IsShopAvailable() override;
    engine::Event<>& OnShopNotificationViewed() override { return onShopNotificationViewed_; }
    // The crates' counter check.
    engine::Task<void> InitializeAsync() override;

private:
    ISaveDataService& saveDataService_;
    MapTypeProvider& mapTypeProvider_;
    ITimeService& timeService_;
    ISoftPurchaseService& purchasing_;
    IShopCrateManager& crates_;
    engine::Event<> onShopNotificationViewed_;
};

}  // namespace game

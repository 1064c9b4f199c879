#pragma once

#include "engine/di/Declarations.h"
#include "shop/store/resets/IStoreResetAction.h"

namespace game {

class IShopManager;
class ISaveDataService;
class IStoreSaveService;
class OfferFacade;

// Daily: the boss-token offer starts afresh, its run and its product's count cleared.
class BossTokenResetAction final : public IStoreResetAction {
public:
    using Deps = engine::Deps<OfferFacade, IStoreSaveService>;
    BossTokenResetAction(OfferFacade& offers, IStoreSaveService& storeSaves)
        : offers_(offers), storeSaves_(storeSaves) {}
    void Reset() override;

private:
    OfferFacade& offers_;
    IStoreSaveService& storeSaves_;
};

// Daily: the daily-resources 1x pack can be bought again.
class DailyResources1xResetAction final : public IStoreResetAction {
public:
    using Deps = engine::Deps<IStoreSaveService>;
    explicit DailyResources1xResetAction(IStoreSaveService& storeSaves) : storeSaves_(storeSaves) {}
    void Reset() override;

private:
    IStoreSaveService& storeSaves_;
};

// Weekly: every product of the three enhancer packs can be bought again and their shop group
// shows as new.
class EnhancerResetAction final : public IStoreResetAction {
public:
    using Deps = engine::Deps<ISaveDataService, IShopManager, IStoreSaveService, OfferFacade>;
    EnhancerResetAction(ISaveDataService& saves, IShopManager& shopManager,
                        IStoreSaveService& storeSaves, OfferFacade& offers)
        : saves_(saves), shopManager_(shopManager), storeSaves_(storeSaves), offers_(offers) {}
    void Reset() override;

private:
    ISaveDataService& saves_;
    IShopManager& shopManager_;
    IStoreSaveService& storeSaves_;
    OfferFacade& offers_;
};

// Weekly: the four weekly packs can be bought again and their shop group shows as new.
class WeeklyDealsResetAction final : public IStoreResetAction {
public:
    using Deps = engine::Deps<ISaveDataService, IShopManager, IStoreSaveService>;
    WeeklyDealsResetAction(ISaveDataService& saves, IShopManager& shopManager,
                           IStoreSaveService& storeSaves)
        : saves_(saves), shopManager_(shopManager), storeSaves_(storeSaves) {}
    void Reset() override;

private:
    ISaveDataService& saves_;
    IShopManager& shopManager_;
    IStoreSaveService& storeSaves_;
};

}  // namespace game

#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "shop/store/IPurchaseService.h"

namespace game {

class IConfigsService;
class ISceneService;
class IGameStateMachine;
class ILocalizationService;
class ISaveDataService;
class IStoreFactory;
class IStoreInfoService;
class IStorePlatformPurchaseService;
class IStorePurchaseHandler;
class ITimeService;
class StoreProductConfig;
class UIManagerProvider;
struct ValidatedPurchase;
namespace gamekit {
class IAuthService;
}

// Free products are granted at once. A cash product is paid through billing, its receipt
// checked by the backend, then granted, recorded and saved, and only then acknowledged: a
// purchase cut short by a quit stays open and is granted at the next start.
class PurchaseService final : public IPurchaseService {
public:
    using Deps =
        engine::Deps<IConfigsService, ITimeService, ISaveDataService, IStoreFactory,
                     IStoreInfoService, IStorePlatformPurchaseService, UIManagerProvider,
                     IGameStateMachine, gamekit::IAuthService, ILocalizationService, ISceneService>;
    using Contracts = engine::Contracts<IPurchaseService, IStorePurchaseService>;

    PurchaseService(IConfigsService& configs, ITimeService& time, ISaveDataService& saveDataService,
                    IStoreFactory& factory, IStoreInfoService& info,
                    IStorePlatformPurchaseService& platform, UIManagerProvider& uiManagerProvider,
                    IGameStateMachine& stateMachine, gamekit::IAuthService& auth,
                    ILocalizationService& localization, ISceneService& scenes);
    ~PurchaseService() override;

    void Initialize() override;
    void Purchase(StoreProductTypeId type, IStoreFacade::ResultCallback onResult) override;
    bool IsPurchasePending() const override { return pendingCashPurchases_ > 0; }
    engine::Event<StoreProductTypeId>& OnPurchased() override { return onPurchased_; }

private:
    engine::Task<void> GrantOpenPurchases();
    engine::Task<void> Run(StoreProductTypeId type, IStoreFacade::ResultCallback onResult);
    engine::Task<bool> RefreshAccount();
    engine::Task<PurchaseResult> PurchaseForCash(const StoreProductConfig& config);
    // Handler, then record; true once the record is written. Throws when the handler does.
    bool GrantAndRecord(const StoreProductConfig& config, const std::string& payload = {});
    bool RecordPurchase(const StoreProductConfig& config);
    engine::Task<void> ShowRefreshFailure();
    engine::Task<void> Reboot();

    IConfigsService& configs_;
    ITimeService& time_;
    ISaveDataService& saveDataService_;
    IStoreFactory& factory_;
    IStoreInfoService& info_;
    IStorePlatformPurchaseService& platform_;
    UIManagerProvider& uiManagerProvider_;
    IGameStateMachine& stateMachine_;
    gamekit::IAuthService& auth_;
    ILocalizationService& localization_;
    ISceneService& scenes_;
    std::map<StoreProductTypeId, std::unique_ptr<IStorePurchaseHandler>> productHandlers_;
    int pendingCashPurchases_ = 0;
    bool openPurchasesGranted_ = false;
    engine::Event<StoreProductTypeId> onPurchased_;
    engine::ScopedSubscription sceneLoaded_;
};

}  // namespace game

/*
 * Sells store products and grants what has been paid for. Purchase starts Run, which refreshes the
 * account, looks up the config and either grants a free product directly or sends a cash one
 * through the platform's payment. Both routes, and the purchases still open from before, meet in
 * GrantAndRecord, which calls the product's handler and then writes the shop record. A platform
 * purchase is acknowledged after that record is written, so one whose save failed stays
 * unacknowledged. Initialize has to run first, because it fills the handler table and subscribes
 * to the scene change that starts GrantOpenPurchases.
 */
#include "shop/store/PurchaseService.h"

#include <stdexcept>
#include <vector>

#include "config/IConfigsService.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/config/StoreProductTypeNames.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IStoreInfoService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"
#include "persistence/backend/GameKitServices.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/store/IStorePlatformPurchaseService.h"
#include "shop/store/StoreFactory.h"
#include "shop/store/StoreSaveService.h"
#include "ui/dialogs/FailDialog.h"

namespace game {
namespace {

// The callback is optional, so an empty one is skipped instead of called.
void Answer(const IStoreFacade::ResultCallback& onResult, PurchaseResult result) {
    if (onResult) {
        onResult(result);
    }
}

// Counts a cash purchase as pending for as long as it runs, however it ends.
class PendingScope {
public:
    // A counter rather than a flag, because purchases can overlap: two at once take it 0, 1, 2 and
    // back to 0, and IsPurchasePending stays true until the last one ends.
    explicit PendingScope(int& count) : count_(count) { ++count_; }
    ~PendingScope() { --count_; }
    // A copy would lower the count a second time without having raised it.
    PendingScope(const PendingScope&) = delete;
    PendingScope& operator=(const PendingScope&) = delete;

private:
    int& count_;
};

}  // namespace

// Stores references and does no work. The handler table is empty until Initialize, and until then
// GrantAndRecord throws for any product.
PurchaseService::PurchaseService(IConfigsService& configs, ITimeService& time,
                                 ISaveDataService& saveDataService, IStoreFactory& factory,
                                 IStoreInfoService& info, IStorePlatformPurchaseService& platform,
                                 UIManagerProvider& uiManagerProvider,
                                 IGameStateMachine& stateMachine, gamekit::IAuthService& auth,
                                 ILocalizationService& localization, ISceneService& scenes)
    : configs_(configs),
      time_(time),
      saveDataService_(saveDataService),
      factory_(factory),
      info_(info),
      platform_(platform),
      uiManagerProvider_(uiManagerProvider),
      stateMachine_(stateMachine),
      auth_(auth),
      localization_(localization),
      scenes_(scenes) {}

// Defined here because the header only forward-declares IStorePurchaseHandler, and destroying the
// unique_ptrs in productHandlers_ needs the complete type.
PurchaseService::~PurchaseService() = default;

// Builds one handler per product type and arms the one-time grant of open purchases.
void PurchaseService::Initialize() {
    for (const ConfigPtr<StoreProductConfig>& config : configs_.GetStoreProductConfigs()) {
        if (!config) {
            continue;
        }
        // The first config of a type wins. A later one with the same type is logged and skipped,
        // so the handler already in the table stays.
        if (productHandlers_.contains(config->type)) {
            engine::log::Error("Duplicate handler for " + EnumText(config->type) + " : " +
                               config->name);
            continue;
        }
        try {
            productHandlers_.emplace(config->type, factory_.CreatePurchaseHandler(config->type));
        } catch (const std::invalid_argument& missing) {
            // A product the game cannot grant is left unsold; the rest of the store works.
            engine::log::Error(missing.what());
        }
    }
    // Fires on finished scene changes but ignores those during boot, so the grant starts with the
    // first change that ends after booting.
    sceneLoaded_ = engine::ScopedSubscription(scenes_.OnSceneChangeFinished(), [this] {
        if (openPurchasesGranted_ || scenes_.IsBooting()) {
            return;
        }
        // Set before the coroutine starts, so a second scene change cannot start another grant
        // while the first is still waiting. It is not reset, even when GrantOpenPurchases gives up
        // early.
        openPurchasesGranted_ = true;
        GrantOpenPurchases().Forget();
    });
}

void PurchaseService::Purchase(StoreProductTypeId type, IStoreFacade::ResultCallback onResult) {
    Run(type, std::move(onResult)).Forget();
}

// Both parameters are taken by value, so the coroutine keeps its own copies while suspended.
// References could dangle once Purchase has returned.
engine::Task<void> PurchaseService::Run(StoreProductTypeId type,
                                        IStoreFacade::ResultCallback onResult) {
    PurchaseResult result = PurchaseResult::PurchaseError;
    try {
        if (!co_await RefreshAccount()) {
            co_return;
        }
        // This local keeps the config within reach while PurchaseForCash, which holds it by
        // reference, is suspended.
        const ConfigPtr<StoreProductConfig> config = configs_.GetStoreProductConfigByType(type);
        if (!config) {
            throw std::runtime_error("Product (" + EnumText(type) + ") not found or not available");
        }
        // A free product skips the payment, the pending count and the acknowledgement. It still
        // throws if it has no handler, which ends as PurchaseError below.
        if (config->paymentTypeId == PaymentTypeId::Free) {
            GrantAndRecord(*config);
            result = PurchaseResult::Success;
        } else if (config->paymentTypeId == PaymentTypeId::Cash) {
            result = co_await PurchaseForCash(*config);
        } else {
            throw std::runtime_error(
                "StoreFacade supports only Cash payments, use ShopManager instead");
        }
    } catch (const std::exception& error) {
        // A handler that throws after a cash payment also lands here. Acknowledge has not been
        // reached then, so the platform purchase stays open.
        engine::log::Error("Purchase of " + EnumText(type) + " failed: " + error.what());
        result = PurchaseResult::PurchaseError;
    }
    // Outside the try block, so an exception from the callback is not turned into a failed
    // purchase. The pending count of a cash purchase has already dropped, since PurchaseForCash
    // destroys its scope before Run resumes.
    Answer(onResult, result);
    if (result == PurchaseResult::Success) {
        onPurchased_.Raise(type);
    }
}

engine::Task<bool> PurchaseService::RefreshAccount() {
    // An error response and a thrown exception both leave their text here, so they share one log
    // line and one dialog.
    std::string failure;
    try {
        const gamekit::Response<> response = co_await platform_.RefreshAccount();
        if (!response.Failed()) {
            co_return true;
        }
        failure = response.Exception()->Message();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    engine::log::Error("Refreshing the account for a purchase failed: " + failure);
    // Not awaited: the refresh result does not depend on the player answering the dialog.
    ShowRefreshFailure().Forget();
    co_return false;
}

// Refuses what could not be recorded or identified before any money is asked for, then pays,
// grants and acknowledges in that order.
engine::Task<PurchaseResult> PurchaseService::PurchaseForCash(const StoreProductConfig& config) {
    const std::string name = EnumText(config.type);
    if (!time_.ServerTimeReceived()) {
        // The shop record could not be written, so the grant would not be kept.
        engine::log::Error("Purchase of " + name + " refused: the server time is not known yet");
        co_return PurchaseResult::PurchaseError;
    }
    if (config.identifier.empty()) {
        engine::log::Error("Purchase of " + name + " refused: it has no store identifier");
        co_return PurchaseResult::PurchaseError;
    }
    // Placed after the refusals, so a refused purchase does not count as pending. It lasts through
    // payment and grant, including when either throws.
    const PendingScope pending(pendingCashPurchases_);
    const auto handler = productHandlers_.find(config.type);
    std::string payload =
        handler != productHandlers_.end() ? handler->second->RequestPayload() : std::string();
    // The handler's payload travels with the purchase, and the grant below uses the one that comes
    // back in paid.purchase. GrantOpenPurchases reads it from the same field, so a grant made
    // later gets its payload the same way.
    const PlatformPurchaseResult paid =
        co_await platform_.Purchase(config.identifier, std::move(payload));
    if (paid.status != PlatformPurchaseStatus::Validated) {
        engine::log::Warning("Purchase of " + name + " not completed: " + paid.error);
        co_return PurchaseResult::PurchaseError;
    }
    // False means the product was granted but the save was not written. The acknowledgement is
    // then left out, while the result is still Success because the handler has already run.
    if (GrantAndRecord(config, paid.purchase.payload)) {
        platform_.Acknowledge(paid.purchase);
    }
    co_return PurchaseResult::Success;
}

// Grants validated purchases that were not acknowledged. Each one is handled separately, so one
// failure does not stop the rest.
engine::Task<void> PurchaseService::GrantOpenPurchases() {
    if (!time_.ServerTimeReceived()) {
        engine::log::Warning("Open purchases are left for a later start: no server time yet");
        co_return;
    }
    std::vector<ValidatedPurchase> open;
    try {
        open = co_await platform_.ValidatedOpenPurchases();
    } catch (const std::exception& error) {
        engine::log::Error(std::string("Open purchases could not be read: ") + error.what());
        co_return;
    }
    for (const ValidatedPurchase& purchase : open) {
        const std::shared_ptr<const StoreProductConfig> config =
            info_.GetStoreProductConfigByIdentifier(purchase.identifier);
        // An identifier with no config is skipped without an acknowledgement, so that purchase is
        // left open.
        if (!config) {
            continue;
        }
        engine::log::Info("Granting the open purchase of " + EnumText(config->type));
        try {
            // The backend validated it, so it was paid for: its grant is a paid one.
            const PendingScope paid(pendingCashPurchases_);
            if (GrantAndRecord(*config, purchase.payload)) {
                platform_.Acknowledge(purchase);
            }
        } catch (const std::exception& error) {
            engine::log::Error("Open purchase of " + EnumText(config->type) +
                               " not granted: " + error.what());
            // Skips the event below, because nothing was completed for this purchase. It also
            // remains unacknowledged.
            continue;
        }
        // Raised once the pending scope has closed, and also when the record was not written, as
        // the handler has granted the product by then.
        onPurchased_.Raise(config->type);
    }
}

bool PurchaseService::GrantAndRecord(const StoreProductConfig& config, const std::string& payload) {
    const auto handler = productHandlers_.find(config.type);
    if (handler == productHandlers_.end()) {
        throw std::runtime_error("No handler for " + EnumText(config.type));
    }
    // The handler goes first: if it throws, no record is made of a product that was not granted.
    handler->second->HandlePurchase(config, payload);
    return RecordPurchase(config);
}

bool PurchaseService::RecordPurchase(const StoreProductConfig& config) {
    const std::string identifier = PurchaseRecordIdentifier(config);
    const engine::DateTime now = time_.Now();
    engine::log::Info("Recording purchase " + identifier + " on " +
                      now.Format("yyyy-MM-dd HH:mm:ss"));
    const std::shared_ptr<ShopSaveData> shop = saveDataService_.LoadData<ShopSaveData>();
    // Each call adds one purchase at the current time in Unix seconds. The last argument is true
    // for a NonConsumable product and false for the other kinds.
    shop->AddProductPurchase(identifier, now.ToUnixSeconds(), 1,
                             config.productType == StoreProductKind::NonConsumable);
    if (saveDataService_.SaveData(shop) != SaveOutcome::Written) {
        engine::log::Error("The purchase of " + identifier +
                           " is granted but its record is not written yet");
        // Reported by return value rather than by throwing, because a throw would make Run answer
        // PurchaseError for a product already granted.
        return false;
    }
    return true;
}

engine::Task<void> PurchaseService::ShowRefreshFailure() {
    IUIManager* manager = uiManagerProvider_.UIManager;
    FailDialog* dialog = nullptr;
    try {
        if (manager != nullptr) {
            dialog = co_await manager->GetDialogAsync<FailDialog>();
        }
    } catch (const std::exception& error) {
        engine::log::Error(std::string("FailDialog could not be shown: ") + error.what());
    }
    // A missing manager, a failed load and a null dialog all arrive here, and the failure is then
    // only logged.
    if (dialog == nullptr) {
        engine::log::Error("No FailDialog to tell of the failed account refresh");
        co_return;
    }
    dialog->Open(localization_.GetLocalizedString("PURCHASE_FAILED"),
                 localization_.GetLocalizedString("REFRESH_ACCOUNT_FAILED"),
                 localization_.GetLocalizedString("RESTART"), [this] { Reboot().Forget(); });
}

// The login is awaited first, so the reboot starts after it has finished and is not reached if it
// throws.
engine::Task<void> PurchaseService::Reboot() {
    co_await auth_.LoginAsync();
    stateMachine_.RebootGame();
}

}  // namespace game

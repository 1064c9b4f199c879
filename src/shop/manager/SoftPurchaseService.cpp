/*
 * Settles a shop request by its payment kind and tells the asker the result through a callback and
 * other listeners through an event. TryPurchase stores the request and then grants it at once,
 * shows an ad or charges a currency found in a table. The event is raised only on success, while
 * refusals and short balances reach just the callback. Recording a purchase and gaining currency
 * are separate calls that TryPurchase does not make.
 */
#include "shop/manager/SoftPurchaseService.h"

#include <array>
#include <memory>

#include "engine/core/Log.h"
#include "engine/format/DateTime.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "foundation/logging/Log.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"

namespace game {
namespace {

constexpr const char* kCoins = "currency_coins";
constexpr const char* kGems = "currency_gems";

// What each currency payment reads and spends, and its answer when the balance is short.
struct PaymentCurrency {
    PaymentTypeId kind;
    const char* resourceKey;
    const char* defaultSource;
    PurchaseResult shortResult;
};

// One row per currency, so a new one needs a row and a larger size: too many rows fail to compile,
// while too few leave a zeroed row with null strings. The three keys share one short result, so
// the asker can't tell from it which key was lacking.
constexpr std::array<PaymentCurrency, 5> kCurrencies{{
    {PaymentTypeId::SoftCurrency, kCoins, "shop_coins", PurchaseResult::NotEnoughSoftCurrency},
    {PaymentTypeId::HardCurrency, kGems, "shop_gems", PurchaseResult::NotEnoughHardCurrency},
    {PaymentTypeId::GoldKey, "currency_key_gold", "shop_gold_keys", PurchaseResult::NotEnoughKeys},
    {PaymentTypeId::SilverKey, "currency_key_silver", "shop_silver_keys",
     PurchaseResult::NotEnoughKeys},
    {PaymentTypeId::PlatinumKey, "currency_key_platinum", "shop_platinum_keys",
     PurchaseResult::NotEnoughKeys},
}};

// Null means the kind has no row; otherwise the pointer leads into the constant table and stays
// valid.
const PaymentCurrency* FindCurrency(PaymentTypeId kind) {
    for (const PaymentCurrency& currency : kCurrencies) {
        if (currency.kind == kind) {
            return &currency;
        }
    }
    return nullptr;
}

// The callback is optional: calling an empty one is avoided here, so callers need no test of their
// own.
void Report(const ISoftPurchaseService::ResultCallback& onPurchase, PurchaseResult result) {
    if (onPurchase) {
        onPurchase(result);
    }
}

// A request nothing here can charge: logged, and the asker hears a failure instead of waiting.
void Refuse(const ISoftPurchaseService::ResultCallback& onPurchase, const std::string& error) {
    engine::log::Error("[Shop] " + error);
    Report(onPurchase, PurchaseResult::PurchaseError);
}

}  // namespace

SoftPurchaseService::SoftPurchaseService(IInventory& inventory, IPremiumFacade& premiumFacade,
                                         ITimeService& timeService,
                                         ISaveDataService& saveDataService,
                                         IWatchedAdsTrackService& watchedAdsTrackService)
    : inventory_(inventory),
      premiumFacade_(premiumFacade),
      timeService_(timeService),
      saveDataService_(saveDataService),
      watchedAdsTrackService_(watchedAdsTrackService) {}

void SoftPurchaseService::TryPurchase(const ShopPurchase* purchase, const std::string& purchaseGuid,
                                      ResultCallback onPurchase) {
    if (purchase == nullptr) {
        return;
    }
    // Stored before the switch because the ad path raises the event from this member, possibly
    // after this call has returned.
    purchase_ = *purchase;
    // A second copy that stays fixed: a callback or listener that starts another purchase replaces
    // purchase_, but the free and currency paths go on with their own request.
    const ShopPurchase request = *purchase;
    switch (request.typeId) {
        case PaymentTypeId::Free:
            Report(onPurchase, PurchaseResult::Success);
            onPurchase_.Raise(request);
            return;
        case PaymentTypeId::RewardAd:
            WatchAd(request.stringValue, onPurchase);
            return;
        case PaymentTypeId::Cash:
            Refuse(onPurchase,
                   "Cash payment not supported in ShopManager, use StoreFacade instead");
            return;
        case PaymentTypeId::Battlepass:
        case PaymentTypeId::RewardAdVip:
            Refuse(onPurchase, "Payment kind " + std::to_string(static_cast<int>(request.typeId)) +
                                   " of " + purchaseGuid + " is not a shop payment");
            return;
        // Kinds not named above are left to the currency table, so a new currency needs no case
        // here, and a kind without a row ends as PurchaseError.
        default:
            Charge(request, purchaseGuid, onPurchase);
            return;
    }
}

void SoftPurchaseService::WatchAd(const std::string& placement, const ResultCallback& onPurchase) {
    // Players entitled to free rewards skip the ad but get the same report and event, in the same
    // order, as after a watched one.
    if (premiumFacade_.CanGetRewardForFree()) {
        Report(onPurchase, PurchaseResult::Success);
        RaisePurchased();
        return;
    }
    // The callback is captured by value because the parameter is a reference that may be gone when
    // the ad ends; this is captured as a pointer, so the service must still exist then.
    watchedAdsTrackService_.ShowRewarded(placement, [this, onPurchase](bool watched) {
        // Whatever the cause, an ad not watched is reported as NetworkError and raises no event.
        if (!watched) {
            Report(onPurchase, PurchaseResult::NetworkError);
            return;
        }
        Report(onPurchase, PurchaseResult::Success);
        RaisePurchased();
    });
}

void SoftPurchaseService::Charge(const ShopPurchase& purchase, const std::string& purchaseGuid,
                                 const ResultCallback& onPurchase) {
    const PaymentCurrency* currency = FindCurrency(purchase.typeId);
    if (currency == nullptr) {
        Refuse(onPurchase, "Unknown payment kind " +
                               std::to_string(static_cast<int>(purchase.typeId)) + " of " +
                               purchaseGuid);
        return;
    }
    // Has to come before the balance test, which a negative price would pass: with 10 coins and a
    // price of -5, 10 < -5 is false.
    if (purchase.amount < 0) {
        Refuse(onPurchase, "Purchase " + purchaseGuid + " has the negative price " +
                               std::to_string(purchase.amount));
        return;
    }
    Resource* resource = inventory_.GetResource(currency->resourceKey);
    if (resource == nullptr) {
        Refuse(onPurchase, "No resource " + std::string(currency->resourceKey) + " to pay " +
                               purchaseGuid + " with");
        return;
    }
    // A balance equal to the price is enough: 50 coins pay a price of 50, while 49 give the row's
    // short result and spend nothing.
    if (resource->Amount() < purchase.amount) {
        Report(onPurchase, currency->shortResult);
        return;
    }
    // Labels the spending with its origin and the purchase: a coin payment for guid "abc" with no
    // source of its own gives "shop_coins:abc", and with the source "event" it gives "event:abc".
    const std::string source =
        (purchase.source.empty() ? std::string(currency->defaultSource) : purchase.source) + ":" +
        purchaseGuid;
    // A price of 0 spends nothing yet still counts as a purchase, with its event and Success.
    if (purchase.amount > 0) {
        resource->TrySpend(purchase.amount, source);
    }
    onPurchase_.Raise(purchase);
    Report(onPurchase, PurchaseResult::Success);
}

void SoftPurchaseService::RaisePurchased() {
    if (purchase_) {
        // Raised from a copy, since a listener that starts another purchase overwrites purchase_
        // while the event is still passing its reference on.
        const ShopPurchase current = *purchase_;
        onPurchase_.Raise(current);
    }
}

void SoftPurchaseService::RecordPurchase(const std::string& guid, int count, bool singlePurchase) {
    // Read once, so the logged time and the stored one are the same moment; the record gets it as
    // Unix seconds.
    const engine::DateTime now = timeService_.Now();
    Log::Shop("Recording purchase " + guid + " on " + now.Format("yyyy-MM-dd HH:mm:ss"));
    const std::shared_ptr<ShopSaveData> shop = saveDataService_.LoadData<ShopSaveData>();
    shop->AddSoftPurchase(guid, now.ToUnixSeconds(), count, singlePurchase);
    // Saved right after the entry is added, so callers need no save of their own for it.
    saveDataService_.SaveData(shop);
}

void SoftPurchaseService::GainSoftCurrency(int amount, const std::string& source) {
    Gain(kCoins, amount, source);
}

void SoftPurchaseService::GainHardCurrency(int amount, const std::string& source) {
    Gain(kGems, amount, source);
}

void SoftPurchaseService::Gain(const char* key, int amount, const std::string& source) {
    Resource* resource = inventory_.GetResource(key);
    // A missing resource is logged with the amount and source, and nothing is added; the caller
    // gets no result to test.
    if (resource == nullptr) {
        engine::log::Error("[Shop] No resource " + std::string(key) + " to add " +
                           std::to_string(amount) + " from " + source);
        return;
    }
    resource->Add(amount, source);
}

}  // namespace game

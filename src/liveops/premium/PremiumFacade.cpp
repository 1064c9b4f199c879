/*
 * Answers whether ads are off and VIP is running, writes both to the shop record, and passes
 * premium purchases on to the rest of the game. VIP is a time window judged through the premium
 * time service, while no ads is a saved flag. The banner depends on that flag and on the SDK's own
 * switch together. A purchase event from the store refreshes the banner first and then raises this
 * facade's events.
 */
#include "liveops/premium/PremiumFacade.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/liveops/IPremiumTimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "liveops/premium/IPremiumSaveService.h"
#include "persistence/records/ShopSaveData.h"
#include "ui/hud/GameplayDialog.h"

namespace game {
namespace {

using T = StoreProductTypeId;

// OnPurchased ignores products outside this list, so a new premium product must be added here
// before it refreshes the banner or raises the events.
bool IsPremiumProduct(StoreProductTypeId product) {
    return product == T::Vip || product == T::NoAds || product == T::VipV2_NoAds ||
           product == T::Vip_Extend || product == T::VipV2_Extend;
}

}  // namespace

PremiumFacade::PremiumFacade(ISaveDataService& saveDataService,
                             IPremiumSaveService& premiumSaveService, IVantrelWrapper& sdk,
                             IStoreFacade& storeFacade, ITimeService& timeService,
                             IPremiumTimeService& time, UIManagerProvider& uiManagerProvider,
                             IConfigsService& configsService)
    : saveDataService_(saveDataService),
      premiumSaveService_(premiumSaveService),
      sdk_(sdk),
      timeService_(timeService),
      time_(time),
      uiManagerProvider_(uiManagerProvider),
      configsService_(configsService),
      purchased_(storeFacade.Purchaser().OnPurchased(),
                 [this](StoreProductTypeId product) { OnPurchased(product); }) {}

// A shop record that doesn't exist reads as no ads not bought.
bool PremiumFacade::NoAdsSaved() const {
    const std::shared_ptr<ShopSaveData> shop = saveDataService_.LoadData<ShopSaveData>();
    return shop != nullptr && shop->noAdsPurchased;
}

bool PremiumFacade::IsNoAdsActive() {
    return NoAdsSaved();
}

// The time left can be negative after the window has ended, so the test is for more than zero; at
// the exact end VIP is already over.
bool PremiumFacade::IsVipActive() {
    return time_.GetVipTimeLeft().TotalSeconds() > 0.0;
}

bool PremiumFacade::CanSkipTimeForFree() {
    return IsVipActive();
}

// Free rewards belong to VIP while enableVipV2 is off; switching it on removes them but leaves
// free time skips in place.
bool PremiumFacade::CanGetRewardForFree() {
    return !configsService_.RemoteGameConfig().enableVipV2 && IsVipActive();
}

// The banner goes only when both sides agree that ads are off: a record the SDK has not
// heard of yet (or the reverse) keeps it.
bool PremiumFacade::IsBannerEnabled() const {
    return !sdk_.IsNoAds() || !NoAdsSaved();
}

void PremiumFacade::RefreshBanner() {
    if (IsBannerEnabled()) {
        sdk_.ShowBanner();
    } else {
        sdk_.HideBanner();
    }
}

void PremiumFacade::SetNoAds() {
    const std::shared_ptr<ShopSaveData> shop = saveDataService_.LoadData<ShopSaveData>();
    shop->noAdsPurchased = true;
    // The flag and the SDK's switch are both set before the HUD rechecks its banner, because
    // IsBannerEnabled depends on the two together.
    sdk_.NoAds();
    if (uiManagerProvider_.UIManager != nullptr) {
        if (GameplayDialog* hud = uiManagerProvider_.UIManager->GetDialog<GameplayDialog>()) {
            hud->CheckBannerState();
        }
    }
    saveDataService_.SaveData(shop);
}

// A running window grows from its end; one never bought or run out starts again from now.
void PremiumFacade::AddVipTime(int seconds) {
    const std::shared_ptr<ShopSaveData> shop = saveDataService_.LoadData<ShopSaveData>();
    // VIP time brings no ads with it, and the flag isn't cleared when the window ends.
    shop->noAdsPurchased = true;
    const std::int64_t now = timeService_.Now().ToUnixSeconds();
    // With the end at 1000 and 300 seconds added, the new end is 1300 if now is 900, but 1500 if
    // now is 1200. Taking the later of the two keeps time that has already passed from eating into
    // the purchase.
    const std::int64_t start =
        shop->premiumNoAdsUnixEnd == 0 ? now : std::max(shop->premiumNoAdsUnixEnd, now);
    shop->premiumNoAdsUnixEnd = start + seconds;
    saveDataService_.SaveData(shop);
}

void PremiumFacade::OnPurchased(StoreProductTypeId product) {
    if (!IsPremiumProduct(product)) {
        return;
    }
    RefreshBanner();
    noAdsPurchased_.Raise();
    // NoAds alone raises just the no-ads event; the other premium products raise both, no-ads
    // first.
    if (product != T::NoAds) {
        vipPurchased_.Raise();
    }
}

// The work is done before this returns, so the task handed back is already complete.
engine::Task<void> PremiumFacade::InitializeAsync() {
    premiumSaveService_.Initialize();
    return engine::CompletedTask();
}

// Ends the store subscription, whose callback captures this object; later purchases are no longer
// passed on.
void PremiumFacade::Dispose() {
    purchased_.Reset();
}

}  // namespace game

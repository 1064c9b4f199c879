/*
 * Makes limited products buyable again by resetting their purchase counts, one action for each
 * group of products. Products come either from fixed type ids or from the offer configs, and the
 * two actions tied to a shop group also clear its viewed mark and save the shop record.
 */
#include "shop/store/resets/PurchaseCountResetActions.h"

#include <memory>

#include "config/records/StoreProductConfig.h"
#include "config/remote/OfferTypeId.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/IStoreSaveService.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/IOfferSaveService.h"
#include "shop/offers/OfferFacade.h"

namespace game {

void BossTokenResetAction::Reset() {
    offers_.Saves().RemoveLimitedOffer(OfferTypeId::BossToken);
    // The offer is removed even when it has no product configured; only the count reset is skipped
    // then.
    if (const auto product = offers_.GetStoreProductConfig(OfferTypeId::BossToken)) {
        storeSaves_.ResetPurchaseCount(product->type);
    }
}

void DailyResources1xResetAction::Reset() {
    storeSaves_.ResetPurchaseCount(StoreProductTypeId::DailyResources1x);
}

void EnhancerResetAction::Reset() {
    for (const OfferTypeId offer :
         {OfferTypeId::EnhancerGoods, OfferTypeId::EnhancerPremium, OfferTypeId::EnhancerCharms}) {
        for (const auto& product : offers_.GetStoreProductsConfig(offer)) {
            // One offer can hold several products, and an empty entry is skipped without stopping
            // the others.
            if (product) {
                storeSaves_.ResetPurchaseCount(product->type);
            }
        }
    }
    shopManager_.SetGroupNotificationViewed(ShopGroupType::EnhancerPacks, false);
    // The record is loaded only now, after the counts and the viewed mark were changed, not held
    // from the start of the method.
    saves_.SaveData(saves_.LoadData<ShopSaveData>());
}

void WeeklyDealsResetAction::Reset() {
    for (const StoreProductTypeId product :
         {StoreProductTypeId::ScrapPack, StoreProductTypeId::PerkBoostersPack,
          StoreProductTypeId::GreatEquipmentPack, StoreProductTypeId::PowerfulEquipmentPack}) {
        storeSaves_.ResetPurchaseCount(product);
    }
    shopManager_.SetGroupNotificationViewed(ShopGroupType::WeeklyOffers, false);
    saves_.SaveData(saves_.LoadData<ShopSaveData>());
}

}  // namespace game

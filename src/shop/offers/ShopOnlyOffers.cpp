/*
 * Decides when the offers sold from the shop's own entries may appear, and refuses to open them in
 * any other way. The shop-only base answers ShowOffer with an error in the log, while each derived
 * class gives its own CanBeDisplayed. Those checks read configs, purchases, feature unlocks and
 * zones afresh on each call, so the answer follows the player's progress without being told of
 * changes.
 */
#include "shop/offers/ShopOnlyOffers.h"

#include <algorithm>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "items/trinkets/ITrinketsServices.h"
#include "items/trinkets/ITrinketsUpgradeService.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/IOfferInfoService.h"

namespace game {

namespace {

// Both ends are included: with 26 and 31, kinds 26 and 31 are inside and 25 and 32 are not.
bool KindWithin(OfferTypeId kind, int first, int last) {
    const int value = static_cast<int>(kind);
    return value >= first && value <= last;
}

const char* ShopOnlyRule(OfferTypeId kind) {
    if (KindWithin(kind, 1, 3)) {
        return "Enhancer offer can be shown only in the shop";
    }
    if (KindWithin(kind, 26, 31)) {
        return "Expeditions offers can be shown only in the shop";
    }
    if (KindWithin(kind, 35, 38)) {
        return "Weekly offer can be shown only in the shop";
    }
    // The gems text is also the fallback, so any kind outside the three ranges above gets it, not
    // just 34.
    return "Gems offer can be shown only in the shop";
}

}  // namespace

void ShopOnlyOffer::ShowOffer() {
    engine::log::Error(ShopOnlyRule(OfferType()));
}

bool EnhancerPackOffer::CanBeDisplayed() {
    const TrinketsBalance& balance = configs_.RemoteGameConfig().trinketsBalance;
    // With the flag off, the offer is displayed without a look at purchases, config or unlocks.
    if (!balance.showOffersOnlyIfTrinketsUnlocked) {
        return true;
    }
    const auto products = info_.GetStoreProductConfigs(OfferType());
    // Null products are skipped. With an empty list, or nothing but nulls, any_of gives false and
    // the offer stays hidden.
    const bool anyUnbought = std::ranges::any_of(products, [this](const auto& product) {
        return product && !store_.IsPurchased(product->type);
    });
    if (!anyUnbought) {
        return false;
    }
    const ConfigPtr<OfferConfig> config = configs_.GetOfferConfigByType(OfferType());
    if (!config) {
        return false;
    }
    switch (config->enhancerSetup.unlockState) {
        case EnhancerUnlockState::TrinketsUnlocked:
            return unlocks_.IsUnlocked(FeatureTypeId::Enhancer);
        case EnhancerUnlockState::TrinketsLevel4Reached:
            // The level asked for comes from the balance, not from the 4 in the enumerator's name.
            return trinkets_.TrinketsUpgrade().IsAnyTrinketsUpgradedToLevel(
                balance.premiumOfferUnlocksAtLevel);
        case EnhancerUnlockState::CharmsUnlocked:
            return unlocks_.IsUnlocked(FeatureTypeId::Charms);
    }
    // Reached for a state that none of the cases handles; the offer is then hidden.
    return false;
}

bool AbstractExpeditionOffer::CanBeDisplayed() {
    const ConfigPtr<StoreProductConfig> product = info_.GetStoreProductConfig(OfferType());
    // Only a known product that has been bought hides the offer here. Without a product config,
    // the decision passes to the checks below.
    if (product && store_.IsPurchased(product->type)) {
        return false;
    }
    const ConfigPtr<OfferConfig> config = configs_.GetOfferConfigByType(OfferType());
    if (!config) {
        return false;
    }
    const ExpeditionZoneName zone = config->expeditionSetup.requiresExpeditionZone;
    // The zone comes from config data and may hold a number with no enumerator. Such a value is
    // stopped here and does not reach the zones facade.
    if (!EnumName(zone)) {
        if (!unknownZoneLogged_) {
            // The flag keeps repeated checks from filling the log. It belongs to this offer
            // object, so a newly created one logs the error once more.
            unknownZoneLogged_ = true;
            engine::log::Error("Expedition offer " + EnumText(OfferType()) + " names zone " +
                               std::to_string(static_cast<int>(zone)) +
                               ", which does not exist; it is never shown");
        }
        return false;
    }
    return zones_.IsZoneReachedAndAvailable(zone);
}

OfferTypeId GemsOffer::OfferType() const {
    // Has to match the case for GemsOffer in OffersFactory::CreateOffer.
    return static_cast<OfferTypeId>(34);
}

bool WeeklyPackOffer::CanBeDisplayed() {
    return !info_.IsMaxPurchaseAmountReached(OfferType());
}

OfferTypeId PowerfulEquipmentPackOffer::OfferType() const {
    return OfferTypeId::PowerfulEquipmentPack;
}

bool PowerfulEquipmentPackOffer::CanBeDisplayed() {
    // The pack's own purchase limit comes first; the great pack's purchases are looked up only
    // when it still allows a sale.
    if (!WeeklyPackOffer::CanBeDisplayed()) {
        return false;
    }
    const ShopPurchaseInfo* great =
        store_.Saves().LoadPurchaseInfo(StoreProductTypeId::GreatEquipmentPack);
    // No purchase record and a record with count 0 both mean that the great pack was not bought,
    // so either one hides this offer.
    return great != nullptr && great->purchaseCount > 0;
}

}  // namespace game

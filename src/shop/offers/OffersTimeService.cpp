/*
 * Answers how long a limited offer still runs, whether its run has ended and which offers are
 * running now. The end times come from the records that OfferSaveService writes, and each answer
 * compares them with the current time, so nothing is cached or counted down here.
 */
#include "shop/offers/OffersTimeService.h"

#include "config/IConfigsService.h"
#include "config/records/OfferConfig.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferSaveService.h"

namespace game {

engine::TimeSpan OffersTimeService::GetTimeLeft(OfferTypeId type) {
    const ShopLimitedOfferInfo* record = offerSaves_.LoadLimitedOffer(type);
    // No record and an end time of 0 both read as no time left. Past the end the difference below
    // is negative, so compare with zero using <= or >, not ==.
    if (record == nullptr || record->endTime == 0) {
        return engine::TimeSpan::Zero();
    }
    return engine::DateTime::FromUnixSeconds(record->endTime) - time_.Now();
}

bool OffersTimeService::IsTimeDepleted(OfferTypeId type) {
    const ConfigPtr<OfferConfig> offer = configs_.GetOfferConfigByType(type);
    // An offer that was never started must be ruled out first: GetTimeLeft returns zero for it,
    // which the last line would take for a run that has ended.
    if (!offer || !offer->isLimitedOffer || offerSaves_.LoadLimitedOffer(type) == nullptr) {
        return false;
    }
    return GetTimeLeft(type) <= engine::TimeSpan::Zero();
}

std::vector<std::shared_ptr<const OfferConfig>> OffersTimeService::GetActiveLimitedOffers() {
    std::vector<std::shared_ptr<const OfferConfig>> active;
    const std::shared_ptr<ShopSaveData> shop = saves_.LoadData<ShopSaveData>();
    for (const ShopLimitedOfferInfo& record : shop->limitedOffers) {
        // A record that maps to no offer stays in the save, unlisted.
        ConfigPtr<OfferConfig> offer =
            info_.GetOfferConfigByIdentifier(record.uniqueId.value_or(""));
        if (!offer) {
            continue;
        }
        // The strict comparison mirrors the <= in IsTimeDepleted: with exactly zero left, an offer
        // is depleted and not active. The time is looked up again through the offer's type, not
        // read from the record in hand.
        if (GetTimeLeft(offer->offerType) > engine::TimeSpan::Zero() &&
            !info_.IsAllProductsPurchased(offer->offerType)) {
            // Moving is fine only because this is the last use of the config in this pass of the
            // loop.
            active.push_back(std::move(offer));
        }
    }
    return active;
}

}  // namespace game

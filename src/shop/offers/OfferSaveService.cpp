/*
 * Keeps the runs of limited offers in ShopSaveData, keyed by the identifier the info service gives
 * for an offer type. Starting a run checks the offer's config, picks its length in hours, turns
 * that into an absolute end time and saves the record. Looking up and removing go through the same
 * identifier, so a run is found again only while its offer type still maps to the identifier it
 * was stored under.
 */
#include "shop/offers/OfferSaveService.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/records/OfferConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/IOfferInfoService.h"

namespace game {

int OfferSaveService::DurationHours(int configured, const std::string& identifier) {
    const ItemPackArrayOverride* remote =
        configs_.RemoteGameConfig().shopBalance.GetOverridePack(identifier);
    // A remote duration counts only when above 0. With 48 configured, a remote 24 gives 24, while
    // a remote 0 or no override gives 48.
    return remote != nullptr && remote->duration > 0 ? remote->duration : configured;
}

// Null means that no run is recorded, which IsLimitedOfferStarted relies on. The caller gets a
// plain pointer and no ownership.
const ShopLimitedOfferInfo* OfferSaveService::LoadLimitedOffer(OfferTypeId type) {
    return saves_.LoadData<ShopSaveData>()->FindLimitedOffer(info_.GetOfferIdentifier(type));
}

void OfferSaveService::AddLimitedOffer(OfferTypeId type) {
    const ConfigPtr<OfferConfig> offer = configs_.GetOfferConfigByType(type);
    if (!offer || !offer->isLimitedOffer) {
        engine::log::Error("Offer " + EnumText(type) + " is not limited offer");
        return;
    }
    const std::string identifier = info_.GetOfferIdentifier(type);
    if (identifier.empty()) {
        // Keyed by nothing, the run would be shared by every offer without a product.
        engine::log::Error("Offer " + EnumText(type) + " has no product to record its run under");
        return;
    }
    const std::shared_ptr<ShopSaveData> shop = saves_.LoadData<ShopSaveData>();
    const int hours = DurationHours(offer->duration, identifier);
    // The end is stored as a moment, not a length, so a later change of the configured hours
    // leaves a recorded run alone. Starting at second 1,000,000 with 24 hours stores 1,086,400.
    const std::int64_t end = time_.Now().AddHours(hours).ToUnixSeconds();
    shop->AddLimitedOffer(identifier, end);
    saves_.SaveData(shop);
}

void OfferSaveService::RemoveLimitedOffer(OfferTypeId type) {
    saves_.LoadData<ShopSaveData>()->RemoveLimitedOffer(info_.GetOfferIdentifier(type));
}

bool OfferSaveService::IsLimitedOfferStarted(OfferTypeId type) {
    // Tests only that a record exists, not whether its end time has passed;
    // OffersTimeService::IsTimeDepleted answers that.
    return LoadLimitedOffer(type) != nullptr;
}

}  // namespace game

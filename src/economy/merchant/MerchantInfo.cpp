/*
 * Draws the merchant's offers, stores them in the shop record and rebuilds them from it on
 * request. A renewal runs GenerateOffers, then RefreshOffers writes slot, guid and key to the
 * record; GetOffers reads that record back through GetOffersFromData and joins it with the current
 * configuration. The constructor renews on a changed day version, while Tick goes by the time of
 * the last refresh. Both marks are written by RefreshOffers, so the two triggers stay in step.
 */
#include "economy/merchant/MerchantInfo.h"

#include <cmath>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "economy/merchant/IMerchantOfferFactory.h"
#include "economy/merchant/MerchantOfferFactory.h"
#include "engine/core/Log.h"
#include "engine/format/DateTime.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

namespace {

constexpr double kSecondsPerDay = 86400.0;

// A candidate the merchant cannot sell as authored.
bool Sellable(const MerchantOffer& offer) {
    // A NaN or infinite value fails here before it can reach a price; zero is accepted for both
    // price and amount.
    return std::isfinite(offer.price) && std::isfinite(offer.discount) && offer.price >= 0.0F &&
           offer.amount >= 0;
}

// The result points into the slot's own list, so it is valid only as long as that configuration
// is. Callers pass the slot the guid was saved for, because the same guid may occur in another
// slot.
const MerchantOffer* FindCandidate(const MerchantOffers& slot, const std::string& guid) {
    for (const MerchantOffer& candidate : slot.possibleOffers) {
        if (candidate.guid == guid) {
            return &candidate;
        }
    }
    return nullptr;
}

}  // namespace

MerchantInfo::MerchantInfo(IConfigsService& configsService, ISaveDataService& saveDataService,
                           IMerchantOfferFactory& offerFactory, ITimeService& timeService,
                           ILocalizationService& localizationService)
    : configsService_(configsService),
      saveDataService_(saveDataService),
      offerFactory_(offerFactory),
      timeService_(timeService),
      localizationService_(localizationService),
      random_(MerchantOfferFactory::MerchantSeed()) {
    // This loads the shop record and may save it, so the configuration, time and save services
    // must already be usable when the object is built.
    CheckForOfferRefresh(false);
}

std::shared_ptr<ShopSaveData> MerchantInfo::Shop() {
    return saveDataService_.LoadData<ShopSaveData>();
}

// Counts a started day as a whole one: 36 hours after the reference is 1.5 days and gives version
// 2, exactly 48 hours still gives 2, and a moment later gives 3.
int MerchantInfo::CurrentDayVersion() {
    const engine::DateTime reference =
        engine::DateTime::FromUnixSeconds(configsService_.RemoteGameConfig().unixTimeStamp);
    const double days = (timeService_.Now() - reference).TotalSeconds() / kSecondsPerDay;
    return static_cast<int>(std::ceil(days));
}

void MerchantInfo::CheckForOfferRefresh(bool forceReset) {
    // The versions are compared for inequality, not order, so a clock or reference moved backwards
    // also causes a renewal.
    if (forceReset || Shop()->merchantCurrentVersion != CurrentDayVersion()) {
        RefreshOffers();
    }
}

void MerchantInfo::Tick() {
    // The check uses the stored refresh time, which RefreshOffers sets to now, so the next tick
    // does not renew again for the same boundary. The event comes after the refresh so that its
    // listeners already read the new offers. Renewals from the constructor or GetOffers do not
    // raise it.
    if (timeService_.ResetTimeReached(Shop()->merchantLastRefreshUnix, 1)) {
        RefreshOffers();
        onDailyReset_.Raise();
    }
}

// Only draws and returns the offers; nothing is saved here. A slot that fails a check is left out,
// and each offer carries its slot number so the gaps survive.
std::vector<MerchantGeneratedOffer> MerchantInfo::GenerateOffers() {
    std::vector<MerchantGeneratedOffer> offers;
    const auto config = configsService_.MerchantItemsConfig();
    if (config == nullptr) {
        return offers;
    }
    std::vector<const EquipmentConfig*> alreadyOffered;
    for (std::size_t slot = 0; slot < config->offers.size(); ++slot) {
        const MerchantOffers& candidates = config->offers[slot];
        const std::string where = "[Merchant] slot " + std::to_string(slot);
        if (candidates.possibleOffers.empty()) {
            engine::log::Error(where + " has no candidates; skipped");
            continue;
        }
        // The result is used directly as an index, so the upper bound passed to Range has to be
        // exclusive.
        const int index = random_.Range(0, static_cast<int>(candidates.possibleOffers.size()));
        const MerchantOffer& candidate = candidates.possibleOffers[static_cast<std::size_t>(index)];
        // A rejected draw is not repeated: the slot stays out of this renewal even if its other
        // candidates could be sold.
        if (!Sellable(candidate)) {
            engine::log::Error(where + " candidate \"" + candidate.guid +
                               "\" has a negative or non-finite price or amount; skipped");
            continue;
        }
        MerchantGeneratedOffer offer = offerFactory_.Create(candidate, alreadyOffered);
        // Cash offers come back from the factory with a store identifier but neither resource nor
        // equipment, so without this exemption each of them would be dropped.
        if (!offer.SellsSomething() && candidate.paymentTypeId != PaymentTypeId::Cash) {
            engine::log::Error(where + " candidate \"" + candidate.guid +
                               "\" found nothing to sell; skipped");
            continue;
        }
        offer.widgetQuality = candidates.widgetQuality;
        offer.slot = static_cast<int>(slot);
        offers.push_back(std::move(offer));
    }
    return offers;
}

// Replaces the whole record, bought flags included. The version and time are written even when no
// offer was drawn, so the renewal still counts as done for the day.
void MerchantInfo::RefreshOffers() {
    const std::vector<MerchantGeneratedOffer> offers = GenerateOffers();
    const auto shop = Shop();
    shop->merchantOfferData.clear();
    shop->merchantCurrentVersion = CurrentDayVersion();
    // Entries stand at their slot's index; a skipped slot keeps an empty entry.
    for (const MerchantGeneratedOffer& offer : offers) {
        // Offers arrive in ascending slot order, so resize only ever grows the list. With offers
        // for slots 0 and 2 the size goes to 1, then 3, and entry 1 stays empty. Slots skipped
        // after the last offer get no entry.
        shop->merchantOfferData.resize(static_cast<std::size_t>(offer.slot) + 1);
        MerchantOfferData& entry = shop->merchantOfferData[static_cast<std::size_t>(offer.slot)];
        entry.guid = offer.guid;
        entry.key = offer.SavedKey();
        entry.isPurchased = offer.isPurchased;
    }
    shop->merchantLastRefreshUnix = timeService_.Now().ToUnixSeconds();
    shop->merchantIsNew = true;
    saveDataService_.SaveData(shop);
}

// Only the guid, key and bought flag come from the save; price, amount and quality are taken from
// the current configuration. Equipment is created anew on each call with a new id, so two listings
// of the same offer hold different pieces.
std::vector<MerchantGeneratedOffer> MerchantInfo::GetOffersFromData() {
    std::vector<MerchantGeneratedOffer> offers;
    const auto config = configsService_.MerchantItemsConfig();
    const auto shop = Shop();
    if (config == nullptr) {
        return offers;
    }
    const std::size_t slots = config->offers.size();
    // Both bounds are needed, because the configuration may have fewer slots than when the record
    // was written.
    for (std::size_t slot = 0; slot < shop->merchantOfferData.size() && slot < slots; ++slot) {
        const MerchantOfferData& entry = shop->merchantOfferData[slot];
        const std::string guid = entry.guid.value_or("");
        const std::string key = entry.key.value_or("");
        // An empty guid marks a slot that was skipped at the renewal, so it is passed over without
        // a log line.
        if (guid.empty()) {
            continue;
        }
        const MerchantOffers& candidates = config->offers[slot];
        const MerchantOffer* candidate = FindCandidate(candidates, guid);
        const std::string where =
            "[Merchant] saved offer \"" + guid + "\" of slot " + std::to_string(slot);
        if (candidate == nullptr) {
            engine::log::Warning(where + " is no longer configured; slot dropped");
            continue;
        }
        if (!Sellable(*candidate)) {
            engine::log::Error(where + " has a negative or non-finite price or amount; dropped");
            continue;
        }
        MerchantGeneratedOffer offer = offerFactory_.Create(*candidate, key);
        if (!offer.SellsSomething() && candidate->paymentTypeId != PaymentTypeId::Cash) {
            engine::log::Warning(where + " names the unknown key \"" + key + "\"; slot dropped");
            continue;
        }
        offer.widgetQuality = candidates.widgetQuality;
        offer.isPurchased = entry.isPurchased;
        offer.slot = static_cast<int>(slot);
        offers.push_back(std::move(offer));
    }
    return offers;
}

// Renews when nothing was ever saved, and once more when none of the saved entries could be
// restored. The list can still be empty afterwards, for example without a merchant configuration.
std::vector<MerchantGeneratedOffer> MerchantInfo::GetOffers() {
    if (Shop()->merchantOfferData.empty()) {
        RefreshOffers();
    }
    std::vector<MerchantGeneratedOffer> offers = GetOffersFromData();
    if (!offers.empty()) {
        return offers;
    }
    RefreshOffers();
    return GetOffersFromData();
}

void MerchantInfo::SetOfferPurchased(const MerchantGeneratedOffer& offer) {
    const auto shop = Shop();
    const auto slot = static_cast<std::size_t>(offer.slot);
    // The range checks must stand before the guid comparison, which indexes the list.
    if (offer.slot < 0 || slot >= shop->merchantOfferData.size() ||
        shop->merchantOfferData[slot].guid != offer.guid) {
        // A purchase that completes after a renewal: the day's new offer stays on sale.
        engine::log::Warning("[Merchant] bought offer \"" + offer.guid + "\" of slot " +
                             std::to_string(offer.slot) + " is no longer on sale");
        return;
    }
    shop->merchantOfferData[slot].isPurchased = true;
    saveDataService_.SaveData(shop);
}

std::string MerchantInfo::GetTimeLeft() {
    return Extensions::ToFormattedString(timeService_.GetTimeUntilReset(1, engine::DateTime{}),
                                         localizationService_);
}

int MerchantInfo::GetSellCost(const std::string& resourceKey) {
    const RemoteGameConfig& remote = configsService_.RemoteGameConfig();
    const auto database = configsService_.Database();
    const ResourceBaseConfig* resource =
        database != nullptr ? database->FindResourceConfig(resourceKey) : nullptr;
    if (resource == nullptr) {
        engine::log::Error("[Merchant] no resource \"" + resourceKey +
                           "\" to price; the default price applies");
        return remote.merchantSellResourceDefaultCost;
    }
    const int prices[] = {remote.merchantTier1Cost, remote.merchantTier2Cost,
                          remote.merchantTier3Cost, remote.merchantTier4Cost,
                          remote.merchantTier5Cost};
    const int tier = static_cast<int>(resource->tier);
    // The tier's numeric value is the index: 0 takes merchantTier1Cost and 4 takes
    // merchantTier5Cost, while anything outside 0 to 4 gets the default cost.
    return tier >= 0 && tier < 5 ? prices[tier] : remote.merchantSellResourceDefaultCost;
}

}  // namespace game

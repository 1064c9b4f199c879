/*
 * Builds the fixture that the merchant tests share: a clock whose resets follow whole UTC days,
 * helpers for authoring slots, and access to the live configuration and save. Reboot rebuilds
 * MerchantInfo over the same records, so what a test wrote before it is still there.
 */
#include "tests/economy/merchant/MerchantRig.h"

#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"

namespace game::merchant_test {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t DayOf(std::int64_t unixSeconds) {
    // Integer division numbers the days: 86,399 is in day 0 and 86,400 in day 1.
    return unixSeconds / kSecondsPerDay;
}

}  // namespace

bool MidnightClock::ResetTimeReached(std::int64_t last, int days) {
    // A last time of 0 is due at once. Otherwise day numbers are compared, not elapsed time: from
    // 86,395 to 86,405 is ten seconds but one day.
    return last == 0 || DayOf(now.ToUnixSeconds()) - DayOf(last) >= days;
}

engine::TimeSpan MidnightClock::GetTimeUntilReset(int days, engine::DateTime) {
    // Counts from now and ignores the instant passed in: at 90,000 s with one day, 172,800 -
    // 90,000 leaves 82,800 s.
    const std::int64_t next = (DayOf(now.ToUnixSeconds()) + days) * kSecondsPerDay;
    return engine::DateTime::FromUnixSeconds(next) - now;
}

MerchantRig::MerchantRig() {
    configs.service.Load();
}

MerchantInfo& MerchantRig::Reboot() {
    // The new service is constructed before the old one is destroyed; references from an earlier
    // Reboot dangle afterwards.
    info = std::make_unique<MerchantInfo>(configs.service, saves, factory, time, localization);
    return *info;
}

MerchantItemsConfig& MerchantRig::Items() {
    // The rig's own loaded copy of the asset.
    return const_cast<MerchantItemsConfig&>(*configs.service.MerchantItemsConfig());
}

ShopSaveData& MerchantRig::Shop() {
    return *saves.LoadData<ShopSaveData>();
}

const ResourceBaseConfig* MerchantRig::ResourceOfTier(ResourceTier tier) {
    for (const auto& config : configs.service.Database()->resourcesConfigs) {
        if (config.Get() != nullptr && config.Get()->tier == tier) {
            return config.Get();
        }
    }
    return nullptr;
}

MerchantOffer MerchantRig::Candidate(std::string guid, ItemType type, PaymentTypeId payment) {
    MerchantOffer offer;
    offer.guid = std::move(guid);
    offer.itemType = type;
    offer.paymentTypeId = payment;
    offer.tier = ResourceTier::Tier2;
    offer.quality = QualityGrade{ItemQuality::Great, Grade::GradeI};
    offer.price = 10.0F;
    offer.amount = 3;
    return offer;
}

MerchantOffers MerchantRig::Slot(std::vector<MerchantOffer> candidates, ItemQuality quality) {
    MerchantOffers slot;
    slot.widgetQuality = quality;
    slot.possibleOffers = std::move(candidates);
    return slot;
}

std::vector<std::string> MerchantRig::Guids(const std::vector<MerchantGeneratedOffer>& offers) {
    std::vector<std::string> guids;
    for (const MerchantGeneratedOffer& offer : offers) {
        guids.push_back(offer.guid);
    }
    return guids;
}

}  // namespace game::merchant_test

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/records/DatabaseConfig.h"
#include "config/records/MerchantConfigs.h"
#include "economy/merchant/MerchantInfo.h"
#include "economy/merchant/MerchantOfferFactory.h"
#include "economy/merchant/MerchantShop.h"
#include "engine/core/Log.h"
#include "items/equipment/EquipmentFactory.h"
#include "persistence/records/ShopSaveData.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeTimeService.h"
#include "support/StockInventory.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::merchant_test {

// A clock whose daily resets fall at midnight UTC, as the shipped reference instant makes them.
struct MidnightClock : test_support::FakeTimeService {
    bool ResetTimeReached(std::int64_t last, int days) override;
    engine::TimeSpan GetTimeUntilReset(int days, engine::DateTime relativeTo) override;
    void Advance(std::int64_t seconds) { now = now.AddSeconds(static_cast<double>(seconds)); }
};

// The merchant's services over the shipped configuration (its items asset rewritten by each
// case), saves held in memory and a midnight clock; Reboot() makes the assortment service
// again over the same records, as a restart does.
class MerchantRig {
public:
    MerchantRig();

    MerchantInfo& Reboot();
    MerchantItemsConfig& Items();
    ShopSaveData& Shop();
    // The first database resource of the tier.
    const ResourceBaseConfig* ResourceOfTier(ResourceTier tier);
    static MerchantOffer Candidate(std::string guid, ItemType type = ItemType::Resource,
                                   PaymentTypeId payment = PaymentTypeId::HardCurrency);
    static MerchantOffers Slot(std::vector<MerchantOffer> candidates,
                               ItemQuality quality = ItemQuality::Fine);
    static std::vector<std::string> Guids(const std::vector<MerchantGeneratedOffer>& offers);

    engine::LogCapture log;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    MidnightClock time;
    test_support::FakeLocalization localization;
    EquipmentFactory equipment{configs.service};
    MerchantOfferFactory factory{configs.service, equipment};
    std::unique_ptr<MerchantInfo> info;
};

}  // namespace game::merchant_test

#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/OfferInfoService.h"
#include "shop/offers/OfferSaveService.h"
#include "shop/offers/OffersTimeService.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeStore.h"
#include "support/FakeTimeService.h"
#include "support/NullZonesFacade.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::offers_test {

// A record the test adds to a shipped collection: its address and its JSON.
using ExtraRecord = std::pair<std::string, std::string>;

// The shipped data with the test's products and offers added after the shipped ones.
class OfferData : public config_test::DataCopy {
public:
    OfferData(const std::vector<ExtraRecord>& products, const std::vector<ExtraRecord>& offers);

private:
    // A test's product stands in for a shipped one of its type.
    void DropShippedProductsOfTypes(const std::set<std::string>& types);
    void Add(const std::vector<ExtraRecord>& records, const std::string& key,
             const std::string& type, const std::string& folder);
    int index_ = 0;
};

// A store whose purchase records the test writes; a product counts as bought with a count
// above 0, and identifiers resolve through the configurations.
class RecordedStore final : public test_support::FakeStore {
public:
    explicit RecordedStore(IConfigsService& configs) : configs_(configs) {}
    bool IsPurchased(StoreProductTypeId product) override;
    const ShopPurchaseInfo* LoadPurchaseInfo(StoreProductTypeId product) override;
    std::shared_ptr<const StoreProductConfig> GetStoreProductConfigByIdentifier(
        const std::string& identifier) override;

    std::map<StoreProductTypeId, ShopPurchaseInfo> records;

private:
    IConfigsService& configs_;
};

// Zones the test marks as reached.
class Zones final : public test_support::NullZonesFacade {
public:
    IMapsService& MapsService() override { throw std::logic_error("no maps here"); }
    bool IsZoneReachedAndAvailable(Zone zone) override { return reached.contains(zone); }
    std::set<Zone> reached;
};

// The three offer services over the shipped records and the test's, with a clock standing
// at a fixed day.
class OffersRig {
public:
    OffersRig(const std::vector<ExtraRecord>& products, const std::vector<ExtraRecord>& offers);

    ShopSaveData& Shop() { return *saves.LoadData<ShopSaveData>(); }
    void Buy(StoreProductTypeId product, int count) {
        store.records[product].purchaseCount = count;
    }

    OfferData data;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    test_support::FakeTimeService time;
    RecordedStore store;
    OfferInfoService info;
    OfferSaveService offerSaves;
    OffersTimeService timing;
};

// Products and offers used across the offer tests.
std::vector<ExtraRecord> TestProducts();
std::vector<ExtraRecord> TestOffers();

}  // namespace game::offers_test

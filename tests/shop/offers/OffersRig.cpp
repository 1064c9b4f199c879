/*
 * Builds the data and services the offer tests run on. OfferData edits a copy of the shipped
 * configuration: it unlists the shipped products that the test replaces, empties the offer list,
 * then writes the test's records and registers them in the catalog and the asset collection.
 * OffersRig loads its configuration service from that copy and wires the offer services to it,
 * with a store whose purchases are plain map entries. The JSON is edited as text, so the code
 * depends on how those files are laid out.
 */
#include "tests/shop/offers/OffersRig.h"

#include <filesystem>
#include <regex>
#include <set>

#include "config/IConfigsService.h"
#include "config/records/StoreProductConfig.h"

namespace game::offers_test {
namespace {

// Collects the type numbers as text, so {"type": 9, ...} yields "9". The quote before type in the
// pattern keeps longer keys such as "offerType" from matching, and a record without a type adds
// nothing.
std::set<std::string> ProductTypes(const std::vector<ExtraRecord>& products) {
    static const std::regex type(R"re("type":\s*(\d+))re");
    std::set<std::string> types;
    for (const auto& [address, json] : products) {
        std::smatch match;
        if (std::regex_search(json, match, type)) {
            types.insert(match[1]);
        }
    }
    return types;
}

}  // namespace

OfferData::OfferData(const std::vector<ExtraRecord>& products,
                     const std::vector<ExtraRecord>& offers) {
    // Must come before the products are added: the test's files land in the same folder with the
    // same types, so a later pass would unlist them too.
    DropShippedProductsOfTypes(ProductTypes(products));
    Add(products, "config_iap", "StoreProductConfig", "products");
    // The test's offers alone, so no shipped record of a kind stands before the test's.
    std::string collection = Read("configs/AssetCollectionConfig.json");
    const std::size_t list = collection.find('[', collection.find("\"config_offer\""));
    // Removes what stands between the brackets and keeps the brackets, which Add needs to find the
    // list again.
    collection.erase(list + 1, collection.find(']', list) - list - 1);
    // Written back before Add runs, because Add reads the file afresh and would otherwise append
    // to the full shipped list.
    Write("configs/AssetCollectionConfig.json", collection);
    Add(offers, "config_offer", "OfferConfig", "offers");
}

// Goes from a type to a listed name in three steps: the product file gives the type, the catalog
// gives the address for that file's path, and the collection lists that address. Only the listing
// is removed; the product file and its catalog entry stay.
void OfferData::DropShippedProductsOfTypes(const std::set<std::string>& types) {
    static const std::regex type(R"re("type":\s*(\d+))re");
    const std::string catalog = Read("catalog.json");
    std::string collection = Read("configs/AssetCollectionConfig.json");
    for (const auto& file : std::filesystem::directory_iterator(Root() / "configs/products")) {
        const std::string path = "configs/products/" + file.path().filename().string();
        const std::string json = Read(path);
        std::smatch match;
        if (!std::regex_search(json, match, type) || !types.contains(match[1])) {
            continue;
        }
        // The part between address and path can't cross a line break, so both come from the same
        // entry. This relies on the catalog keeping an entry on one line with the address before
        // the path.
        const std::regex entry("\"address\": \"([^\"]+)\"[^\\n]*\"path\": \"" + path + "\"");
        std::smatch named;
        if (!std::regex_search(catalog, named, entry)) {
            continue;
        }
        const std::string listed = "\"" + named[1].str() + "\"";
        const std::size_t at = collection.find(listed);
        if (at == std::string::npos) {
            continue;
        }
        // The name with the separator after it, or before it when it is the list's last.
        const std::size_t comma = collection.find_first_not_of(" \n", at + listed.size());
        // With "A", "B", "C", dropping "B" also takes the comma after it. Dropping "C" takes the
        // comma before it instead, so the list never ends in a comma.
        if (collection[comma] == ',') {
            collection.erase(at, comma + 1 - at);
        } else {
            const std::size_t before = collection.rfind(',', at);
            collection.erase(before, at + listed.size() - before);
        }
    }
    Write("configs/AssetCollectionConfig.json", collection);
}

// Makes each record known in three places: its own JSON file, a catalog entry that ties the
// address to that file, and the collection list under the given key. Names go at the end of the
// list, in the order given.
void OfferData::Add(const std::vector<ExtraRecord>& records, const std::string& key,
                    const std::string& type, const std::string& folder) {
    // With no records, the code below would still put a comma after a list that has entries and
    // break the JSON.
    if (records.empty()) {
        return;
    }
    std::string names;
    std::string catalog;
    for (const auto& [address, json] : records) {
        const std::string path =
            "configs/" + folder + "/OffersTest" + std::to_string(index_) + ".json";
        Write(path, json);
        names += (names.empty() ? "\"" : ",\"") + address + "\"";
        const std::string number = std::to_string(index_);
        // The last group of the guid must have 12 digits: zeros up to 11 together with the number,
        // then a 7. Index 6 gives ten zeros, 6 and 7.
        catalog += "\n  {\"address\": \"" + address + "\", \"guid\": \"00000000-0000-4000-8000-" +
                   std::string(11 - number.size(), '0') + number + "7\", \"type\": \"" + type +
                   "\", \"path\": \"" + path + "\", \"labels\": [\"" + folder + "\"]},";
        // Carries on across calls, so file names and guids stay unique: six products take 0 to 5
        // and the first offer gets 6.
        ++index_;
    }
    std::string collection = Read("configs/AssetCollectionConfig.json");
    const std::size_t open = collection.find('[', collection.find("\"" + key + "\""));
    const std::size_t close = collection.find(']', open);
    // If the first character after the bracket that isn't blank is the closing bracket, the list
    // is empty and takes no leading comma, as with the offers after they were cleared.
    const bool listed = collection.find_first_not_of(" \n", open + 1) != close;
    collection.insert(close, (listed ? "," : "") + names);
    Write("configs/AssetCollectionConfig.json", collection);
    // Every new entry ends in a comma, so an existing entry has to follow them in the catalog.
    Edit("catalog.json", "[", "[" + catalog);
}

bool RecordedStore::IsPurchased(StoreProductTypeId product) {
    const ShopPurchaseInfo* record = LoadPurchaseInfo(product);
    return record != nullptr && record->purchaseCount > 0;
}

const ShopPurchaseInfo* RecordedStore::LoadPurchaseInfo(StoreProductTypeId product) {
    // Uses find because operator[] would insert a record for a product merely asked about, and a
    // record with a count of 0 is already enough for a kind without a limit to count as reached.
    const auto record = records.find(product);
    // The pointer leads into the map: it survives records added for other products, but not
    // clearing the records.
    return record == records.end() ? nullptr : &record->second;
}

std::shared_ptr<const StoreProductConfig> RecordedStore::GetStoreProductConfigByIdentifier(
    const std::string& identifier) {
    for (const auto& product : configs_.GetStoreProductConfigs()) {
        // Null entries in the list are skipped, and the first product with the identifier wins.
        if (product && product->identifier == identifier) {
            return product;
        }
    }
    return nullptr;
}

// Members are built in the order the header declares them, whatever the order here. The data must
// come first, since its files have to be complete before the configuration service loads them, and
// timing last, since it takes the other services.
OffersRig::OffersRig(const std::vector<ExtraRecord>& products,
                     const std::vector<ExtraRecord>& offers)
    : data(products, offers),
      configs(data.Root()),
      store(configs.service),
      info(configs.service, store),
      offerSaves(saves, configs.service, info, time),
      timing(time, configs.service, offerSaves, saves, info) {
    configs.service.Load();
    // A fixed clock lets tests compare run ends and time left exactly.
    time.now = *engine::DateTime::FromParts(2026, 3, 2, 9);
}

// Types 8 and 61, which TestOffers also refers to, aren't replaced here, so those offers use the
// shipped products.
std::vector<ExtraRecord> TestProducts() {
    return {
        {"Test Enhancer Goods 02", R"({"type": 9, "identifier": "test.enhancer_goods_2"})"},
        {"Test Garage", R"({"type": 34, "identifier": "test.garage"})"},
        {"Test Great Pack", R"({"type": 62, "identifier": "test.great_pack"})"},
        {"Test Powerful Pack", R"({"type": 64, "identifier": "test.powerful_pack"})"},
        {"Test Vacation Pack", R"({"type": 46, "identifier": "test.vacation_pack"})"},
        {"Test Shopping Pack", R"({"type": 47, "identifier": "test.shopping_pack"})"},
    };
}

// Covers the shapes an offer can take in these tests: limited runs, several products, purchase
// limits, a zone requirement, an explicit not limited, and one with no product at all.
std::vector<ExtraRecord> TestOffers() {
    return {
        {"Test Garage Offer",
         R"({"offerType": 13, "storeProductType": 34, "isLimitedOffer": true, "duration": 24})"},
        {"Test Goods Offer",
         R"({"offerType": 1, "hasMultipleProductTypes": true, "storeProductTypes": [8, 9],
             "isLimitedOffer": true, "duration": 48})"},
        {"Test Scrap Offer",
         R"({"offerType": 35, "storeProductType": 61, "hasPurchaseLimit": true,
             "maxPurchaseLimit": 2})"},
        {"Test Great Offer",
         R"({"offerType": 36, "storeProductType": 62, "hasPurchaseLimit": true,
             "maxPurchaseLimit": 2})"},
        {"Test Powerful Offer",
         R"({"offerType": 38, "storeProductType": 64, "hasPurchaseLimit": true,
             "maxPurchaseLimit": 1})"},
        {"Test Vacation Offer",
         R"({"offerType": 26, "storeProductType": 46,
             "expeditionSetup": {"requiresExpeditionZone": 0}})"},
        {"Test Shopping Offer",
         R"({"offerType": 27, "storeProductType": 47, "isLimitedOffer": false})"},
        {"Test Gems Offer", R"({"offerType": 34})"},
    };
}

}  // namespace game::offers_test

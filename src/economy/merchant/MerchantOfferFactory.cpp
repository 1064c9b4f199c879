/*
 * Turns a candidate into an offer in two ways: by drawing what it sells at a renewal, or by
 * looking up a saved key. Both start from Copy and then fill in at most one of resource and
 * equipment; leaving both unset tells the caller that nothing was found. The draws and the ids of
 * new pieces share one generator, so each piece made also advances the sequence for later draws.
 */
#include "economy/merchant/MerchantOfferFactory.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/math/Guid.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/utils/Constants.h"

namespace game {

// Static because the constructor calls it in its initializer list, and MerchantInfo calls it to
// seed a generator of its own.
std::uint32_t MerchantOfferFactory::MerchantSeed() {
    return std::random_device{}();
}

// An empty list has no valid index to draw, so it gives null, which callers pass on as an offer
// that sells nothing.
template <typename T>
const T* MerchantOfferFactory::PickUniformly(const std::vector<const T*>& from) {
    if (from.empty()) {
        return nullptr;
    }
    return from[static_cast<std::size_t>(random_.Range(0, static_cast<int>(from.size())))];
}

MerchantGeneratedOffer MerchantOfferFactory::Copy(const MerchantOffer& offer) const {
    MerchantGeneratedOffer generated;
    // Assigns only the base part, so resource, equipment, slot and bought flag keep their
    // defaults.
    static_cast<MerchantOffer&>(generated) = offer;
    if (offer.paymentTypeId == PaymentTypeId::Cash) {
        const auto product = configsService_.GetStoreProductConfigByType(offer.productTypeId);
        // A cash offer takes its identifier from the store product, and gets an empty one if the
        // product is not configured.
        generated.identifier = product != nullptr ? product->identifier : std::string();
    }
    return generated;
}

// ItemType::None selects the candidate's own list, leaving out references that do not resolve; any
// other type takes every matching piece in the database.
std::vector<const EquipmentConfig*> MerchantOfferFactory::Candidates(
    const MerchantOffer& offer) const {
    if (offer.itemType == ItemType::None) {
        std::vector<const EquipmentConfig*> specific;
        for (const auto& config : offer.specificEquipments) {
            if (config.Get() != nullptr) {
                specific.push_back(config.Get());
            }
        }
        return specific;
    }
    const auto database = configsService_.Database();
    return database != nullptr ? database->FindEquipmentsOfType(offer.itemType)
                               : std::vector<const EquipmentConfig*>{};
}

void MerchantOfferFactory::MakeEquipment(MerchantGeneratedOffer& generated,
                                         const EquipmentConfig& config) {
    // The piece's id comes from the merchant's generator too: a fresh id would draw from the
    // engine's sequence.
    const std::string id =
        engine::Guid::NewGuid([this] {
            // Two 32-bit draws fill the 64 bits. The cast has to come before the shift, since
            // shifting a 32-bit value by 32 is undefined.
            return (static_cast<std::uint64_t>(random_.NextUInt()) << 32) | random_.NextUInt();
        }).ToString();
    generated.equipment = equipmentFactory_.CreateEquipment(config.Id, generated.quality, 1, id);
}

MerchantGeneratedOffer MerchantOfferFactory::Create(
    const MerchantOffer& offer, std::vector<const EquipmentConfig*>& alreadyOffered) {
    MerchantGeneratedOffer generated = Copy(offer);
    const auto database = configsService_.Database();
    if (offer.paymentTypeId == PaymentTypeId::Cash || database == nullptr) {
        return generated;
    }
    if (offer.paymentTypeId == PaymentTypeId::RewardAd) {
        generated.resourceConfig =
            database->FindResourceConfig(std::string(Constants::HARD_CURRENCY_KEY));
        return generated;
    }
    if (offer.itemType == ItemType::Resource) {
        std::vector<const ResourceBaseConfig*> ofTier;
        for (const auto& config : database->resourcesConfigs) {
            if (config.Get() != nullptr && config.Get()->tier == offer.tier) {
                ofTier.push_back(config.Get());
            }
        }
        generated.resourceConfig = PickUniformly(ofTier);
        return generated;
    }
    std::vector<const EquipmentConfig*> candidates = Candidates(offer);
    if (!alreadyOffered.empty()) {
        // Pieces are compared by address, so both lists must point to the same configuration
        // objects. With three candidates and one already offered, the other two have an even
        // chance.
        std::erase_if(candidates, [&alreadyOffered](const EquipmentConfig* config) {
            return std::find(alreadyOffered.begin(), alreadyOffered.end(), config) !=
                   alreadyOffered.end();
        });
    }
    if (const EquipmentConfig* pick = PickUniformly(candidates)) {
        alreadyOffered.push_back(pick);
        MakeEquipment(generated, *pick);
    }
    return generated;
}

MerchantGeneratedOffer MerchantOfferFactory::Create(const MerchantOffer& offer,
                                                    const std::string& key) {
    MerchantGeneratedOffer generated = Copy(offer);
    const auto database = configsService_.Database();
    if (database == nullptr) {
        return generated;
    }
    // Resources are looked up first, so a key that named both a resource and a piece would restore
    // the resource.
    if (const ResourceBaseConfig* resource = database->FindResourceConfig(key)) {
        generated.resourceConfig = resource;
        return generated;
    }
    const auto found = database->cachedEquipmentConfigs.find(key);
    if (found != database->cachedEquipmentConfigs.end() && found->second != nullptr) {
        MakeEquipment(generated, *found->second);
    }
    return generated;
}

}  // namespace game

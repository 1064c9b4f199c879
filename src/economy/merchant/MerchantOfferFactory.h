#pragma once

#include "economy/merchant/IMerchantOfferFactory.h"
#include "engine/di/Declarations.h"

namespace game {

class IConfigsService;
class IEquipmentFactory;

// Draws what a candidate sells: gems for an ad, a resource of the candidate's tier, or a new
// piece of one of its equipment kinds at the candidate's quality.
class MerchantOfferFactory final : public IMerchantOfferFactory {
public:
    using Deps = engine::Deps<IConfigsService, IEquipmentFactory>;
    using Contracts = engine::Contracts<IMerchantOfferFactory>;

    MerchantOfferFactory(IConfigsService& configsService, IEquipmentFactory& equipmentFactory)
        : configsService_(configsService), equipmentFactory_(equipmentFactory) {}

    MerchantGeneratedOffer Create(const MerchantOffer& offer,
                                  std::vector<const EquipmentConfig*>& alreadyOffered) override;
    MerchantGeneratedOffer Create(const MerchantOffer& offer, const std::string& key) override;

private:
    MerchantGeneratedOffer Copy(const MerchantOffer& offer) const;
    std::vector<const EquipmentConfig*> Candidates(const MerchantOffer& offer) const;
    void MakeEquipment(MerchantGeneratedOffer& generated, const EquipmentConfig& config);

    IConfigsService& configsService_;
    IEquipmentFactory& equipmentFactory_;
};

}  // namespace game

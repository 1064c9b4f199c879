#pragma once

#include "economy/merchant/IMerchantOfferFactory.h"
#include "engine/di/Declarations.h"
#include "engine/random/RandomGenerator.h"

namespace game {

class IConfigsService;
class IEquipmentFactory;

// Draws what a candidate sells: gems for an ad, a resource of the candidate's tier, or a new
// piece of one of its equipment kinds at the candidate's quality. It draws from its own
// generator, so whether today's assortment was drawn leaves the world's sequence alone.
class MerchantOfferFactory final : public IMerchantOfferFactory {
public:
    using Deps = engine::Deps<IConfigsService, IEquipmentFactory>;
    using Contracts = engine::Contracts<IMerchantOfferFactory>;

    MerchantOfferFactory(IConfigsService& configsService, IEquipmentFactory& equipmentFactory)
        : configsService_(configsService),
          equipmentFactory_(equipmentFactory),
          random_(MerchantSeed()) {}

    // A fresh seed for each merchant's own generator.
    static std::uint32_t MerchantSeed();

    MerchantGeneratedOffer Create(const MerchantOffer& offer,
                                  std::vector<const EquipmentConfig*>& alreadyOffered) override;
    MerchantGeneratedOffer Create(const MerchantOffer& offer, const std::string& key) override;

private:
    MerchantGeneratedOffer Copy(const MerchantOffer& offer) const;
    std::vector<const EquipmentConfig*> Candidates(const MerchantOffer& offer) const;
    void MakeEquipment(MerchantGeneratedOffer& generated, const EquipmentConfig& config);
    template <typename T>
    const T* PickUniformly(const std::vector<const T*>& from);

    IConfigsService& configsService_;
    IEquipmentFactory& equipmentFactory_;
    engine::RandomGenerator random_;
};

}  // namespace game

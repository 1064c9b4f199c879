#pragma once

#include <cstdint>
#include <memory>

#include "economy/merchant/IMerchantInfo.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/random/RandomGenerator.h"

namespace game {

class IConfigsService;
class IMerchantOfferFactory;
class ILocalizationService;
class ISaveDataService;
class ITimeService;
class ShopSaveData;

// The merchant's assortment: one candidate drawn per slot at each renewal, kept in the shop
// record (slot, guid, key and bought flag), renewed when the day version changes and at every
// daily boundary while the game runs. Its draws come from its own generator.
class MerchantInfo final : public IMerchantInfo, public engine::ITickable {
public:
    using Deps = engine::Deps<IConfigsService, ISaveDataService, IMerchantOfferFactory,
                              ITimeService, ILocalizationService>;
    using Contracts = engine::Contracts<IMerchantInfo, engine::ITickable>;

    // Renews at once when the saved day version is not today's.
    MerchantInfo(IConfigsService& configsService, ISaveDataService& saveDataService,
                 IMerchantOfferFactory& offerFactory, ITimeService& timeService,
                 ILocalizationService& localizationService);

    int GetSellCost(const std::string& resourceKey) override;
    std::vector<MerchantGeneratedOffer> GetOffers() override;
    void SetOfferPurchased(const MerchantGeneratedOffer& offer) override;
    std::string GetTimeLeft() override;
    engine::Event<>& OnDailyReset() override { return onDailyReset_; }

    void Tick() override;
    void CheckForOfferRefresh(bool forceReset);
    // Days since the reference instant, rounded up; kept in double precision so the boundary
    // stays at midnight.
    int CurrentDayVersion();

private:
    std::vector<MerchantGeneratedOffer> GenerateOffers();
    void RefreshOffers();
    std::vector<MerchantGeneratedOffer> GetOffersFromData();
    std::shared_ptr<ShopSaveData> Shop();

    IConfigsService& configsService_;
    ISaveDataService& saveDataService_;
    IMerchantOfferFactory& offerFactory_;
    ITimeService& timeService_;
    ILocalizationService& localizationService_;
    engine::Event<> onDailyReset_;
    engine::RandomGenerator random_;
};

}  // namespace game

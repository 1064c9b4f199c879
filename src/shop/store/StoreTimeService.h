#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IStoreTimeService.h"

namespace game {

class ILocalizationService;
class ISaveDataService;
class ITimeService;
struct ShopPurchaseInfo;

// The store's reset times on the game's reset grid. A bought item's time runs to the next
// boundary of its period, whenever it was bought.
class StoreTimeService final : public IStoreTimeService {
public:
    using Deps = engine::Deps<ITimeService, ISaveDataService, ILocalizationService>;
    using Contracts = engine::Contracts<IStoreTimeService>;

    StoreTimeService(ITimeService& time, ISaveDataService& saves,
                     ILocalizationService& localization)
        : time_(time), saves_(saves), localization_(localization) {}

    engine::TimeSpan GetDailyResetTimeLeft() override;
    engine::TimeSpan GetWeeklyResetTimeLeft() override;
    std::int32_t GetRemainingTimeForPurchase(const std::string& identifier,
                                             int resetInDays) override;
    std::string GetRemainingTimeString(const std::string& identifier, int resetInDays,
                                       engine::Color timeColor) override;
    bool PurchaseTimeIsNotReset(const std::string& identifier, int resetInDays) override;

private:
    const ShopPurchaseInfo* FindPurchase(const std::string& identifier);

    ITimeService& time_;
    ISaveDataService& saves_;
    ILocalizationService& localization_;
};

}  // namespace game

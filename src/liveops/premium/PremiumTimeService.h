#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/liveops/IPremiumTimeService.h"

namespace game {

class ISaveDataService;
class ITimeService;

// The VIP window's end from the shop record against the game's clock, recomputed on every call,
// so VIP ends by itself when the clock passes it.
class PremiumTimeService final : public IPremiumTimeService {
public:
    using Deps = engine::Deps<ISaveDataService, ITimeService>;
    using Contracts = engine::Contracts<IPremiumTimeService>;

    PremiumTimeService(ISaveDataService& saveDataService, ITimeService& timeService)
        : saveDataService_(saveDataService), timeService_(timeService) {}
    engine::TimeSpan GetVipTimeLeft() override;

private:
    ISaveDataService& saveDataService_;
    ITimeService& timeService_;
};

}  // namespace game

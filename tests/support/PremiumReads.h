#pragma once

#include "engine/format/TimeSpan.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/liveops/IPremiumTimeService.h"

namespace test_support {

// The premium facade as the readers' doubles need it: no ads off, no VIP time left, and the
// writers doing nothing (only the store's grants write the premium state).
class PremiumReads : public game::IPremiumFacade, private game::IPremiumTimeService {
public:
    bool IsNoAdsActive() override { return false; }
    game::IPremiumTimeService& Time() override { return *this; }
    void AddVipTime(int) override {}
    void SetNoAds() override {}

private:
    engine::TimeSpan GetVipTimeLeft() override { return engine::TimeSpan::Zero(); }
};

}  // namespace test_support

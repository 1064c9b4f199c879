/*
 * Holds the built-in rewarded-ad settings that apply until the remote configuration changes them.
 * Each placement has a limit and a list of reset hours that belong together: the limit caps a
 * count and the hours say when that count starts again.
 */
#pragma once

#include <vector>

#include "engine/schema/Schema.h"

namespace game {

// Rewarded-ad limits per placement and premium durations. A limit of -1 means no limit; reset
// hours are hours of the day at which a placement's count starts again, {-1} meaning never.
class AdvertismentBalance {
public:
    bool displayRemainderText = false;
    bool enableOldTripleDamageOffer = false;
    int traderGetRewardAdLimit = -1;
    std::vector<int> traderGetRewardResetIntervals{-1};
    int traderTimeRewardAdLimit = -1;
    std::vector<int> traderTimeRewardResetIntervals{-1};
    int toolUpgradeGetRewardAdLimit = -1;
    std::vector<int> toolUpgradeGetRewardResetIntervals{-1};
    int toolUpgradeTimeRewardAdLimit = -1;
    std::vector<int> toolUpgradeTimeRewardResetIntervals{-1};
    int repairableBuildingTimeRewardAdLimit = -1;
    std::vector<int> repairableBuildingTimeRewardResetIntervals{-1};
    int resourceConverterTimeRewardAdLimit = -1;
    std::vector<int> resourceConverterTimeRewardResetIntervals{-1};
    int garageGetRewardAdLimit = -1;
    std::vector<int> garageGetRewardResetIntervals{-1};
    int garageTimeRewardAdLimit = -1;
    std::vector<int> garageTimeRewardResetIntervals{-1};
    int getGasRewardAdLimit = -1;
    std::vector<int> getGasRewardResetIntervals{-1};
    // This is the one placement limited by default: one ad, with the count starting again at hour
    // 0, midnight.
    int getGasMasksRewardAdLimit = 1;
    std::vector<int> getGasMasksRewardResetIntervals{0};
    int oilTimeRewardAdLimit = -1;
    std::vector<int> oilTimeRewardResetIntervals{-1};
    int extraResourcesRewardAdLimit = -1;
    std::vector<int> extraResourcesResetIntervals{-1};
    // 30 days: 30 * 86400 seconds.
    int premiumAdSeconds = 2592000;
    int rewardsToWatchToShowTripleOffer = 10;
    int interstitialsToShowNoAdsOffer = 3;
    // 7 days: 7 * 86400 seconds.
    int vipV2Seconds = 604800;

    // Names the members for the schema, which is how AdvertismentBalance can be read as a nested
    // record of RemoteGameConfig.
    static void Describe(engine::Schema<AdvertismentBalance>& schema);
};

}  // namespace game

/*
 * Binds the advertisement settings member by member. Most of them come in pairs, an ad limit
 * followed by the reset intervals that go with it, one pair for each place that offers a rewarded
 * ad. The rest are two display switches at the start and four single values at the end.
 */
#include "config/remote/AdvertismentBalance.h"

#include "engine/schema/MemberField.h"

namespace game {

void AdvertismentBalance::Describe(engine::Schema<AdvertismentBalance>& schema) {
    // The macro is given the member itself and no separate key text, unlike the Field calls of the
    // asset records.
    CONFIG_MEMBER(schema, AdvertismentBalance, displayRemainderText);
    CONFIG_MEMBER(schema, AdvertismentBalance, enableOldTripleDamageOffer);
    // The trader, the tool upgrade and the garage each hold two separate pairs, one for GetReward
    // and one for TimeReward, so changing one limit leaves the other as it is.
    CONFIG_MEMBER(schema, AdvertismentBalance, traderGetRewardAdLimit);
    CONFIG_MEMBER(schema, AdvertismentBalance, traderGetRewardResetIntervals);
    CONFIG_MEMBER(schema, AdvertismentBalance, traderTimeRewardAdLimit);
    CONFIG_MEMBER(schema, AdvertismentBalance, traderTimeRewardResetIntervals);
    CONFIG_MEMBER(schema, AdvertismentBalance, toolUpgradeGetRewardAdLimit);
    CONFIG_MEMBER(schema, AdvertismentBalance, toolUpgradeGetRewardResetIntervals);
    CONFIG_MEMBER(schema, AdvertismentBalance, toolUpgradeTimeRewardAdLimit);
    CONFIG_MEMBER(schema, AdvertismentBalance, toolUpgradeTimeRewardResetIntervals);
    // Repairable buildings, the resource converter and oil have a TimeReward pair only.
    CONFIG_MEMBER(schema, AdvertismentBalance, repairableBuildingTimeRewardAdLimit);
    CONFIG_MEMBER(schema, AdvertismentBalance, repairableBuildingTimeRewardResetIntervals);
    CONFIG_MEMBER(schema, AdvertismentBalance, resourceConverterTimeRewardAdLimit);
    CONFIG_MEMBER(schema, AdvertismentBalance, resourceConverterTimeRewardResetIntervals);
    CONFIG_MEMBER(schema, AdvertismentBalance, garageGetRewardAdLimit);
    CONFIG_MEMBER(schema, AdvertismentBalance, garageGetRewardResetIntervals);
    CONFIG_MEMBER(schema, AdvertismentBalance, garageTimeRewardAdLimit);
    CONFIG_MEMBER(schema, AdvertismentBalance, garageTimeRewardResetIntervals);
    // Gas and gas masks have separate pairs, so their limits can differ.
    CONFIG_MEMBER(schema, AdvertismentBalance, getGasRewardAdLimit);
    CONFIG_MEMBER(schema, AdvertismentBalance, getGasRewardResetIntervals);
    CONFIG_MEMBER(schema, AdvertismentBalance, getGasMasksRewardAdLimit);
    CONFIG_MEMBER(schema, AdvertismentBalance, getGasMasksRewardResetIntervals);
    CONFIG_MEMBER(schema, AdvertismentBalance, oilTimeRewardAdLimit);
    CONFIG_MEMBER(schema, AdvertismentBalance, oilTimeRewardResetIntervals);
    CONFIG_MEMBER(schema, AdvertismentBalance, extraResourcesRewardAdLimit);
    // The partner of extraResourcesRewardAdLimit, although its name lacks the word Reward that the
    // other interval members carry.
    CONFIG_MEMBER(schema, AdvertismentBalance, extraResourcesResetIntervals);
    CONFIG_MEMBER(schema, AdvertismentBalance, premiumAdSeconds);
    CONFIG_MEMBER(schema, AdvertismentBalance, rewardsToWatchToShowTripleOffer);
    CONFIG_MEMBER(schema, AdvertismentBalance, interstitialsToShowNoAdsOffer);
    CONFIG_MEMBER(schema, AdvertismentBalance, vipV2Seconds);
}

}  // namespace game

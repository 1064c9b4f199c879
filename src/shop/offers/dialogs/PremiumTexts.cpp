/*
 * Turns remote balance numbers into the values and texts that premium views show. The Shown
 * functions check a number and fall back to a default with a logged error. The day texts are built
 * on top of them: SkipAllTimersText takes its days from VipV2DaysText, which divides the checked
 * seconds. LootBonusText does no check itself, so callers pass it a modifier from
 * ShownLootModifier.
 */
#include "shop/offers/dialogs/PremiumTexts.h"

#include <cmath>

#include "config/IConfigsService.h"
#include "config/remote/AdvertismentBalance.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/NumberText.h"

namespace game::premium_texts {
namespace {

// Zero is refused along with negatives: a vipV2Seconds of 0 is logged and gives 604800. The field
// name serves only the log message.
int PositiveSecondsOr(int seconds, int fallback, const char* field) {
    if (seconds > 0) {
        return seconds;
    }
    engine::log::Error(std::string("The remote ") + field + " " + std::to_string(seconds) +
                       " is not a positive duration; showing " + std::to_string(fallback));
    return fallback;
}

}  // namespace

float ShownLootModifier(const RemoteGameConfig& config) {
    const float modifier = config.lootModifier;
    // The finite test is needed because positive infinity would pass the comparison alone.
    if (std::isfinite(modifier) && modifier > 0.0F) {
        return modifier;
    }
    engine::log::Error("The remote lootModifier is not a positive finite number; showing " +
                       Extensions::MultiplierToPercent(kDefaultLootModifier));
    return kDefaultLootModifier;
}

int ShownVipV2Seconds(const AdvertismentBalance& balance) {
    return PositiveSecondsOr(balance.vipV2Seconds, kDefaultVipV2Seconds, "vipV2Seconds");
}

int ShownPremiumAdSeconds(const AdvertismentBalance& balance) {
    return PositiveSecondsOr(balance.premiumAdSeconds, kDefaultPremiumAdSeconds,
                             "premiumAdSeconds");
}

std::string LootBonusText(float lootModifier) {
    return "<color=green>+" + Extensions::MultiplierToPercent(lootModifier) + "</color>";
}

std::string VipV2DaysText(IConfigsService& configs) {
    // The fallback applies before the division, so a remote 0 reads as 7 days.
    return std::to_string(ShownVipV2Seconds(configs.RemoteGameConfig().advertismentBalance) /
                          kSecondsPerDay);
}

std::string SkipAllTimersText(ILocalizationService& localization, IConfigsService& configs) {
    return localization.GetLocalizedString("SKIP_ALL_TIMERS_VIP", {VipV2DaysText(configs)});
}

}  // namespace game::premium_texts

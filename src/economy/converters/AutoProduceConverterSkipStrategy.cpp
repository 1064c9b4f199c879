/*
 * Sends the skip request of an automatized producer to the shop's paid dialog. Skip changes no
 * converter state itself, so what a finished dialog brings about rests on onComplete.
 */
#include "economy/converters/AutoProduceConverterSkipStrategy.h"

#include <utility>

#include "config/IConfigsService.h"
#include "economy/converters/IConverterBalance.h"
#include "economy/converters/IConverterFacade.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"

namespace game {

void AutoProduceConverterSkipStrategy::Skip(IConverter& converter, OnComplete onComplete) {
    const std::string identifier = converter.Config().Identifier();
    const auto& ads = configsService_.RemoteGameConfig().advertismentBalance;
    // With the identifier "Gas", the request carries the remote gasResourceLimit, the key
    // AD_REWARDED_PRODUCE_GAS_SKIP and the ad entry "Gas_produce".
    dialogs_.OpenPaidGetResource(
        {identifier,
         converterFacade_.Balance().GetProduceLimit(identifier),
         converterFacade_.Balance().GetAnalyticsKey(identifier),
         GEM_KEY,
         "produce:get_more_resource",
         {identifier + "_produce", ads.getGasRewardAdLimit, ads.getGasRewardResetIntervals},
         [onComplete = std::move(onComplete)] { onComplete({}); }});
}

}  // namespace game

/*
 * Opens the paid-skip dialog for a converter's saved batch, giving it the batch's start, its
 * duration and the keys for the ad and gem skips. The code here moves no start time itself; that
 * is left to the onComplete callback handed to the dialog.
 */
#include "economy/converters/ResourceConverterSkipStrategy.h"

#include <utility>

#include "config/IConfigsService.h"
#include "economy/converters/ConverterClock.h"
#include "economy/converters/IConverterBalance.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ResourceConverter.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "persistence/records/ProgressRecords.h"

namespace game {

void ResourceConverterSkipStrategy::Skip(IConverter& converter, OnComplete onComplete) {
    auto* resourceConverter = dynamic_cast<ResourceConverter*>(&converter);
    const ConverterData* record =
        resourceConverter != nullptr ? resourceConverter->GetConverterData(true) : nullptr;
    // A converter of another kind ends here too, since the cast gave null. No dialog opens and
    // onComplete is not run.
    if (record == nullptr) {
        engine::log::Error("[ResourceConverterSkipStrategy] No batch of " +
                           converter.Config().name + " to skip");
        return;
    }
    // The identifier goes into two keys: "wood" gives "skip_progress:wood" and
    // "rc_wood_time_skip".
    const std::string identifier = converter.Config().Identifier();
    const auto& ads = configsService_.RemoteGameConfig().advertismentBalance;
    // The duration is that of the whole amount, counted from the start passed beside it, not the
    // time left.
    dialogs_.OpenPaidSkipProgress(
        {ConverterClock::ToDateText(record->startTimeUnix),
         converterFacade_.Balance().GetConversionDuration(identifier, record->amount),
         std::move(onComplete),
         SKIP_WITH_AD_KEY,
         SKIP_WITH_GEMS,
         "skip_progress:" + identifier,
         {"rc_" + identifier + "_time_skip", ads.resourceConverterTimeRewardAdLimit,
          ads.resourceConverterTimeRewardResetIntervals}});
}

}  // namespace game

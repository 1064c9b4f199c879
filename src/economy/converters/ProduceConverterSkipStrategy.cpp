/*
 * Sells a shorter wait for the unit a producer is working on. Skip describes that unit to the
 * paid-skip dialog, and the dialog's answer comes back as a new start text to HandlePaidSkip,
 * which turns it into a shift of the saved start. The converter is remembered between the two,
 * since the answer carries only the text.
 */
#include "economy/converters/ProduceConverterSkipStrategy.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "config/IConfigsService.h"
#include "economy/converters/ConverterClock.h"
#include "economy/converters/IConverterBalance.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ProduceConverter.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "persistence/records/ProgressRecords.h"

namespace game {

void ProduceConverterSkipStrategy::Skip(IConverter& converter, OnComplete onComplete) {
    converter_ = dynamic_cast<ProduceConverter*>(&converter);
    const ConverterData* record =
        converter_ != nullptr ? converter_->GetConverterData(true) : nullptr;
    if (record == nullptr) {
        engine::log::Error("[ProduceConverterSkipStrategy] No production of " +
                           converter.Config().name + " to skip");
        return;
    }
    const std::string identifier = converter.Config().Identifier();
    const int interval = converterFacade_.Balance().GetProduceInterval(identifier);
    // The dialog is given the running unit's own start, not the record's: start 1000, interval 60
    // and 2 units made give 1120.
    const std::int64_t unitStart = record->startTimeUnix + static_cast<std::int64_t>(interval) *
                                                               converter_->GetProducedAmount();
    const auto& ads = configsService_.RemoteGameConfig().advertismentBalance;
    dialogs_.OpenPaidSkipProgress(
        {ConverterClock::ToDateText(unitStart),
         interval,
         [this, onComplete = std::move(onComplete)](const std::string& newStartTime) {
             HandlePaidSkip(newStartTime);
             onComplete({});
         },
         converterFacade_.Balance().GetAnalyticsKey(identifier),
         GEMS_KEY,
         "produce:skip_progress",
         {identifier + "_produce", ads.oilTimeRewardAdLimit, ads.oilTimeRewardResetIntervals}});
}

void ProduceConverterSkipStrategy::HandlePaidSkip(const std::string& newStartTime) {
    const auto newStart = ConverterClock::ParseDateText(newStartTime);
    const ConverterData* record =
        converter_ != nullptr ? converter_->GetConverterData(true) : nullptr;
    if (!newStart || record == nullptr) {
        return;
    }
    const std::int64_t start = record->startTimeUnix;
    const std::int64_t interval = converter_->GetProduceInterval();
    const std::int64_t unitStart = start + interval * converter_->GetProducedAmount();
    // With that unit at time 1150, 30 seconds are left. A new start of 1090 asks for 30 and moves
    // the saved start to 970, completing the third unit; a new start of 1000 asks for 120 but is
    // cut to the same 30.
    const std::int64_t skipped = std::min(
        {unitStart - *newStart, interval, static_cast<std::int64_t>(converter_->GetSecondsLeft())});
    if (skipped <= 0) {
        return;
    }
    // The shift applies to the record's start, so units already made stay counted.
    converter_->UpdateStartTime(ConverterClock::ToDateText(start - skipped));
}

}  // namespace game

/*
 * Runs one conversion at a time from a saved record holding the input amount and start time;
 * progress, time left and output are computed from it on request. Convert spends the input and
 * writes the record, then either Claim pays the whole output or Cancel pays the finished part and
 * refunds the rest. Both close the record by marking it completed, and the next Convert replaces
 * it. Changes of the job need a connection, and Process only announces a finished one.
 */
#include "economy/converters/ResourceConverter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "economy/converters/ConverterBalance.h"
#include "economy/converters/ConverterClock.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/IConverterSkipStrategy.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"

namespace game {

ResourceConverter::ResourceConverter(IConverterFacade& converterFacade,
                                     std::shared_ptr<const ResourceConverterConfig> config,
                                     std::shared_ptr<IConverterSkipStrategy> skipStrategy,
                                     IInventory& inventory, ISaveDataService& saveDataService,
                                     ITimeService& timeService,
                                     ICompletedObjectives& objectiveSystem,
                                     ICheckpointService& checkpointService,
                                     UIManagerProvider& uiManagerProvider)
    : ConverterBase(converterFacade, std::move(skipStrategy), inventory, saveDataService,
                    timeService, uiManagerProvider, objectiveSystem),
      config_(std::move(config)),
      checkpointService_(checkpointService) {
    Init();
}

void ResourceConverter::Init() {
    ReloadMainRecord();
}

ConverterData* ResourceConverter::Job(bool forceUpdate) {
    ConverterData* record = GetConverterData(forceUpdate);
    // Without input a record would pay a unit for nothing.
    return record != nullptr && record->amount > 0 ? record : nullptr;
}

int ResourceConverter::Ratio() {
    return converterFacade_.Balance().GetResourceConversionRatio(config_->Identifier());
}

int ResourceConverter::Duration(const ConverterData& job) {
    return converterFacade_.Balance().GetConversionDuration(config_->Identifier(), job.amount);
}

bool ResourceConverter::IsUnlocked() {
    return AnyRequiredObjectiveCompleted();
}

bool ResourceConverter::InProgress() {
    const ConverterData* job = Job(false);
    // The record's isCompleted means claimed or cancelled, not finished: a job whose time is up
    // still counts as in progress until it is closed.
    return job != nullptr && !job->isCompleted;
}

bool ResourceConverter::IsCompleted() {
    return InProgress() && GetNormalizedProgress() >= 1.0F;
}

double ResourceConverter::GetSecondsLeft() {
    const ConverterData* job = Job(false);
    if (job == nullptr) {
        return 0.0;
    }
    const std::int64_t left =
        Duration(*job) - ConverterClock::SecondsSince(timeService_, job->startTimeUnix);
    // An overdue job has 0 seconds left, never a negative number.
    return static_cast<double>(std::max<std::int64_t>(0, left));
}

float ResourceConverter::GetNormalizedProgress() {
    const ConverterData* job = Job(false);
    if (job == nullptr) {
        return 0.0F;
    }
    const int duration = Duration(*job);
    // A job without duration is finished at once, and the division below is never by zero.
    if (duration <= 0) {
        return 1.0F;
    }
    // A duration of 200 with 50 seconds left gives 0.75. A start in the future leaves more than
    // the duration, and the clamp turns that into 0.
    const double progress = (duration - GetSecondsLeft()) / duration;
    return std::clamp(static_cast<float>(progress), 0.0F, 1.0F);
}

int ResourceConverter::GetTotalAmount() {
    const ConverterData* job = Job(false);
    return job != nullptr ? GetConversionToAmount(job->amount) : 0;
}

int ResourceConverter::GetAmountToProduce() {
    const ConverterData* job = Job(true);
    return job != nullptr ? GetConversionToAmount(job->amount) : 0;
}

int ResourceConverter::GetProducedAmount() {
    if (Job(false) == nullptr) {
        return 0;
    }
    // Only whole output units count: 0.75 of a total of 5 is 3.75, so 3.
    return static_cast<int>(std::floor(GetNormalizedProgress() * GetTotalAmount()));
}

int ResourceConverter::GetConversionFromAmount(float normalizedValue) {
    const int ratio = Ratio();
    if (ratio == 0) {
        return 0;
    }
    // A NaN would pass through clamp and make the later cast to int undefined, so any non-finite
    // slider value counts as 0.
    const float slider =
        std::isfinite(normalizedValue) ? std::clamp(normalizedValue, 0.0F, 1.0F) : 0.0F;
    // With 47 held, a ratio of 5 and the slider at 0.5, 9 units are possible, 4 are picked and 20
    // input is returned. With too little stock the result is still one ratio, and the spend in
    // Convert decides whether it can be paid.
    const int units = HeldOf(config_->Identifier()) / ratio;
    const int picked = static_cast<int>(std::floor(static_cast<float>(units) * slider));
    // Never less than one output unit's worth.
    return ratio * std::max(1, picked);
}

int ResourceConverter::GetConversionToAmount(int convertFromAmount) {
    const int ratio = Ratio();
    // The remainder is dropped, so 23 at a ratio of 5 gives 4; an input below the ratio still
    // gives 1.
    return ratio == 0 ? 0 : std::max(1, convertFromAmount / ratio);
}

// Goes the other way from the float overload, from output back to input. The argument's type alone
// picks between them, so a slider position must be passed as a float.
int ResourceConverter::GetConversionFromAmount(int convertToAmount) {
    return std::max(0, convertToAmount) * Ratio();
}

void ResourceConverter::SaveBoth() {
    // One pass writes the stock and the record together, so a restart cannot pay twice.
    saveDataService_.SaveLocalProgress(true);
}

void ResourceConverter::Convert(float normalizedValue) {
    if (!timeService_.HasConnection() || InProgress()) {
        return;
    }
    Init();
    const int input = GetConversionFromAmount(normalizedValue);
    Resource* from = inventory_.GetResource(config_->Identifier());
    // The spend is the last test, so nothing is taken when an earlier one fails, and a refused
    // spend leaves the records untouched.
    if (input <= 0 || from == nullptr || !from->TrySpend(input, SOURCE)) {
        return;
    }
    auto& records = gameSaveData_->convertersData;
    // Removes each record of this converter, closed ones included, so exactly one is left after
    // the append.
    std::erase_if(records, [this](const ConverterData& data) {
        return data.identifier == config_->Identifier();
    });
    records.push_back({config_->Identifier(), input, ConverterClock::NowUnix(timeService_), false});
    SaveBoth();
    onStateChanged_.Raise(ConverterState::Convert);
}

void ResourceConverter::Claim() {
    if (!timeService_.HasConnection()) {
        return;
    }
    ConverterData* job = Job(true);
    // Finished time is checked again here, so an early call pays nothing, and a closed record
    // cannot be claimed twice.
    if (job == nullptr || job->isCompleted || GetNormalizedProgress() < 1.0F) {
        return;
    }
    if (Resource* to = inventory_.GetResource(config_->convertTo.Get()->key)) {
        to->Add(GetConversionToAmount(job->amount), SOURCE);
    }
    // Closed before the save, so the payment and the mark that prevents a second one are stored
    // together.
    job->isCompleted = true;
    SaveBoth();
    onStateChanged_.Raise(ConverterState::Claim);
    converterFacade_.HandleConverterClaimed(*this);
    isCompleted_ = false;
    checkpointService_.CompleteCheckpoint(ConverterBalance::FIRST_TIME_USED_CONVERTER);
}

void ResourceConverter::Cancel() {
    if (!timeService_.HasConnection()) {
        return;
    }
    ConverterData* job = Job(true);
    if (job == nullptr || job->isCompleted) {
        return;
    }
    const int produced = GetProducedAmount();
    // Input 25 at a ratio of 5 makes 5; cancelled halfway, 2 are paid and 3 * 5 = 15 input
    // returns. Convert stores whole multiples of the ratio, so the split leaves no remainder while
    // the ratio stays the same. A finished job pays in full and refunds 0.
    const int refund = GetConversionFromAmount(GetTotalAmount() - produced);
    if (Resource* to = inventory_.GetResource(config_->convertTo.Get()->key); to && produced > 0) {
        to->Add(produced, SOURCE);
    }
    if (Resource* from = inventory_.GetResource(config_->Identifier()); from && refund > 0) {
        from->Add(refund, SOURCE);
    }
    job->isCompleted = true;
    SaveBoth();
    onStateChanged_.Raise(ConverterState::Cancel);
    converterFacade_.HandleConverterCanceled(*this);
    isCompleted_ = false;
}

void ResourceConverter::Skip(std::function<void()> onSkip) {
    skipStrategy_->Skip(*this, [this, onSkip = std::move(onSkip)](const std::string& startTime) {
        // Here the converter applies the new start itself, and does so before onSkip and the state
        // event, so both see the shortened wait.
        UpdateStartTime(startTime);
        if (onSkip) {
            onSkip();
        }
        onStateChanged_.Raise(ConverterState::Skip);
    });
}

void ResourceConverter::UpdateStartTime(const std::string& startTime) {
    if (!timeService_.HasConnection()) {
        return;
    }
    const auto start = ConverterClock::ParseDateText(startTime);
    ConverterData* record = GetConverterData(true);
    // Unparsable text or a missing record leaves the timer as it was.
    if (!start || record == nullptr) {
        return;
    }
    record->startTimeUnix = *start;
    saveDataService_.SaveData(gameSaveData_);
}

void ResourceConverter::Process(float&) {
    // isCompleted_ keeps the announcement to one per job; Claim and Cancel clear it for the next.
    if (!isCompleted_ && IsCompleted()) {
        converterFacade_.HandleConverterCompleted(*this);
        ShowCompletedConvertNotification();
        isCompleted_ = true;
    }
}

void ResourceConverter::ShowCompletedConvertNotification() {
    ShowCompletedToast(config_->icon, config_->converterName);
}

}  // namespace game

/*
 * Derives production from a saved start time instead of counting steps: elapsed seconds divided by
 * the interval give the units, capped at the limit. Claiming, skipping and resuming all work by
 * moving that start, so the queries need no other stored progress. Process first makes sure a
 * record exists, then lets the automatic processor collect, and last announces a full producer
 * once. Removals from the inventory are watched as well, because they can bring a full stock back
 * below the limit.
 */
#include "economy/converters/ProduceConverter.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "economy/converters/ConverterClock.h"
#include "economy/converters/IConverterBalance.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/IConverterSkipStrategy.h"
#include "economy/converters/ProduceAutoProccessor.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"

namespace game {

ProduceConverter::ProduceConverter(IConverterFacade& converterFacade,
                                   std::shared_ptr<const ProduceConverterConfig> config,
                                   std::shared_ptr<IConverterSkipStrategy> skipStrategy,
                                   IInventory& inventory, ISaveDataService& saveDataService,
                                   ITimeService& timeService,
                                   InstantiatorProvider& instantiatorProvider,
                                   UIManagerProvider& uiManagerProvider,
                                   ICompletedObjectives& objectiveSystem)
    : ConverterBase(converterFacade, std::move(skipStrategy), inventory, saveDataService,
                    timeService, uiManagerProvider, objectiveSystem),
      config_(std::move(config)) {
    // Only automatized producers get a processor. It receives this converter by reference while
    // construction is still running, which works because its constructor only stores the
    // reference.
    if (config_->isAutomatized) {
        autoProccessor_ = instantiatorProvider.Instantiator().Instantiate<ProduceAutoProccessor>(
            engine::ExtraArg::ByRef<ProduceConverter>(*this));
    }
    ReloadMainRecord();
    Init(false);
    // Records whether the limit is already reached at load. The flag is still false here, so this
    // first call cannot restart the unit.
    CheckForMaxLimitReached();
    // The handler captures this, so the subscription must end no later than the converter does;
    // Dispose ends it early.
    resourceRemoved_ = engine::ScopedSubscription(
        inventory_.OnResourceRemoved(),
        [this](Resource& resource, int amount) { OnResourceRemoved(resource, amount); });
}

// Defined here because the header only forward-declares ProduceAutoProccessor, and unique_ptr
// needs the complete type to delete it.
ProduceConverter::~ProduceConverter() = default;

void ProduceConverter::Dispose() {
    resourceRemoved_.Reset();
}

// A pure check: the record of a newly unlocked producer is made by the next Process.
bool ProduceConverter::IsUnlocked() {
    return config_->requiredObjectives.empty() || AnyRequiredObjectiveCompleted();
}

// forceInit bypasses the unlock test only; the connection is still required to make a record. When
// that is missing, isInitialized_ stays false and Process tries again on its next step.
void ProduceConverter::Init(bool forceInit) {
    if (!forceInit && !IsUnlocked()) {
        return;
    }
    if (GetConverterData(true) == nullptr) {
        // Offline the clock is the device's: production starts once server time is known.
        if (!timeService_.HasConnection()) {
            return;
        }
        gameSaveData_->convertersData.push_back(
            {config_->Identifier(), 0, ConverterClock::NowUnix(timeService_), false});
        saveDataService_.SaveData(gameSaveData_);
    }
    isInitialized_ = true;
}

int ProduceConverter::GetProduceInterval() {
    return converterFacade_.Balance().GetProduceInterval(config_->Identifier());
}

int ProduceConverter::GetProduceLimit() {
    return converterFacade_.Balance().GetProduceLimit(config_->Identifier());
}

int ProduceConverter::CalculateProducedAmount(std::int64_t startTimeUnix) {
    const int interval = GetProduceInterval();
    if (interval <= 0) {
        return 0;
    }
    // With an interval of 60, a start 150 seconds ago gives 2 units. Division truncates toward
    // zero, so a start 59 seconds ahead still gives 0 and is kept, while one 60 seconds ahead
    // gives -1 and is reset below.
    const std::int64_t units = ConverterClock::SecondsSince(timeService_, startTimeUnix) / interval;
    if (units < 0) {
        // A start a whole unit in the future counts from now.
        if (ConverterData* record = GetConverterData(false)) {
            record->startTimeUnix = ConverterClock::NowUnix(timeService_);
        }
        return 0;
    }
    // The cap is applied in 64 bits, before the cast, so a very long absence cannot overflow the
    // int.
    return static_cast<int>(std::min<std::int64_t>(units, GetProduceLimit()));
}

int ProduceConverter::GetProducedAmount() {
    if (isStopped_ || !IsUnlocked() || !timeService_.HasConnection()) {
        return 0;
    }
    const ConverterData* record = GetConverterData(false);
    return record != nullptr ? CalculateProducedAmount(record->startTimeUnix) : 0;
}

int ProduceConverter::GetSecondsLeft() {
    const ConverterData* record = GetConverterData(false);
    if (record == nullptr) {
        // Without a record the wait is endless, which GetNormalizedProgress turns into 0.
        return std::numeric_limits<int>::max();
    }
    const std::int64_t interval = GetProduceInterval();
    const std::int64_t produced = GetProducedAmount();
    // Time to the end of the unit after those made: interval 60, 150 seconds elapsed and 2 made
    // give 60 + 120 - 150 = 30. Once the limit holds the count at 2, 300 seconds elapsed give
    // -120, so callers must expect negative values.
    const std::int64_t left = interval + interval * produced -
                              ConverterClock::SecondsSince(timeService_, record->startTimeUnix);
    return static_cast<int>(std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

float ProduceConverter::GetNormalizedProgress() {
    const int interval = GetProduceInterval();
    if (!IsUnlocked() || interval <= 0) {
        return 0.0F;
    }
    // 30 seconds left of 60 give 0.5. The clamp turns the negative seconds of a full producer into
    // 1.
    const double progress = 1.0 - static_cast<double>(GetSecondsLeft()) / interval;
    return std::clamp(static_cast<float>(progress), 0.0F, 1.0F);
}

bool ProduceConverter::MaxLimitReached() {
    if (!IsUnlocked()) {
        return false;
    }
    const int limit = GetProduceLimit();
    // An automatized producer is also full when its stock reaches the limit, even with no
    // unclaimed units; a manual one is judged by its unclaimed units alone.
    if (config_->isAutomatized && HeldOf(config_->Identifier()) >= limit) {
        return true;
    }
    return GetProducedAmount() >= limit;
}

bool ProduceConverter::IsCompleted() {
    return !config_->isAutomatized && MaxLimitReached();
}

void ProduceConverter::CheckForMaxLimitReached() {
    const bool reached = MaxLimitReached();
    // Only the change from reached to not reached restarts the unit; otherwise the time spent at
    // the limit would count as production at once.
    if (isInventoryLimitReached_ && !reached) {
        UpdateStartTime(ConverterClock::ToDateText(ConverterClock::NowUnix(timeService_)));
    }
    isInventoryLimitReached_ = reached;
}

void ProduceConverter::OnResourceRemoved(Resource& resource, int) {
    if (resource.Key() == config_->Identifier()) {
        CheckForMaxLimitReached();
    }
}

void ProduceConverter::SetIsStopped(bool newValue) {
    // The start stands still while stopped, so without this restart the whole pause would be paid
    // out as units. The automatic processor calls this on each connected step, so the restart must
    // happen on the change alone.
    if (isStopped_ && !newValue) {
        UpdateStartTime(ConverterClock::ToDateText(ConverterClock::NowUnix(timeService_)));
    }
    isStopped_ = newValue;
}

void ProduceConverter::SetStart(std::int64_t startUnix) {
    if (ConverterData* record = GetConverterData(true)) {
        record->startTimeUnix = startUnix;
    }
}

void ProduceConverter::UpdateStartTime(const std::string& startTime) {
    if (!timeService_.HasConnection()) {
        return;
    }
    const auto start = ConverterClock::ParseDateText(startTime);
    if (!start || GetConverterData(true) == nullptr) {
        return;
    }
    SetStart(*start);
    saveDataService_.SaveData(gameSaveData_);
}

void ProduceConverter::Claim() {
    if (!timeService_.HasConnection() || GetConverterData(true) == nullptr) {
        return;
    }
    const int limit = GetProduceLimit();
    // Read before the start moves, since the count is computed from it.
    const int produced = GetProducedAmount();
    int added = produced;
    // With a limit of 10, 8 held and 3 produced, 2 are added, yet the start below still moves by
    // all 3 units.
    if (config_->isAutomatized) {
        // Units beyond the room below the limit are lost.
        added = std::max(0, std::min(added, limit - HeldOf(config_->Identifier())));
    }
    if (Resource* resource = inventory_.GetResource(config_->Identifier()); resource && added > 0) {
        resource->Add(added, SOURCE);
    }
    // The units taken move the start, so the running unit keeps its progress; time beyond a
    // full producer is dropped.
    const std::int64_t oldStart = GetConverterData(false)->startTimeUnix;
    // Start 1000, interval 60 and 2 units give a new start of 1120; at time 1150 the running unit
    // keeps its 30 seconds.
    SetStart(produced < limit
                 ? oldStart + static_cast<std::int64_t>(GetProduceInterval()) * produced
                 : ConverterClock::NowUnix(timeService_));
    // Saved after both the stock and the start have changed, so the units and the time that paid
    // for them are written together.
    saveDataService_.SaveLocalProgress(true);
    converterFacade_.HandleConverterClaimed(*this);
    isCompleted_ = false;
}

void ProduceConverter::Skip(std::function<void()> onSkip) {
    // The text is ignored because the producer's strategy has already moved the start itself when
    // it calls back.
    skipStrategy_->Skip(*this, [onSkip = std::move(onSkip)](const std::string&) {
        if (onSkip) {
            onSkip();
        }
    });
}

void ProduceConverter::Process(float& deltaTime) {
    if (!IsUnlocked()) {
        return;
    }
    if (!isInitialized_) {
        Init(false);
        return;
    }
    // Collecting comes before the completion check, so that check sees the stock and start as the
    // claim left them.
    if (autoProccessor_) {
        autoProccessor_->Process(deltaTime);
    }
    ProcessCompletion();
}

void ProduceConverter::ProcessCompletion() {
    // isCompleted_ limits the toast and the event to one per filling; Claim clears it.
    if (!isCompleted_ && MaxLimitReached()) {
        ShowCompletedProduceNotification();
        converterFacade_.HandleConverterCompleted(*this);
        isCompleted_ = true;
    }
}

void ProduceConverter::ShowCompletedProduceNotification() {
    const ResourceConfig& resource = *config_->resourceToProduce.Get();
    ShowCompletedToast(resource.sprite, resource.displayName);
}

}  // namespace game

/*
 * Declares the service that grants free gas masks as time passes and answers how many may be held,
 * whether a level can be entered and how long the next grant takes. It joins a reset clock, a
 * coroutine handle and an event: the coroutine waits on the clock, and the event tells listeners
 * that masks were added. Construction starts nothing; Initialize does.
 */
#pragma once

#include <cstdint>

#include "config/time/ResetPeriodClock.h"
#include "engine/di/Declarations.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "nests/core/IZombieNestsGasMasksService.h"

namespace game {

class ICoroutineRunner;
class IConfigsService;
class IFeatureUnlocks;
class IInventory;
class ISaveDataService;
class ITimeService;

// Free gas masks at every reset boundary of the period, on the grid all players share; time
// away is granted as whole days (halves to even), each grant capped by the limit.
class ZombieNestsGasMasksService final : public IZombieNestsGasMasksService {
public:
    // The inventory is asked for this exact key; if it finds no resource, a grant logs an error
    // and adds nothing.
    static constexpr const char* kGasMaskKey = "ZombieNestsGasMask";
    static constexpr const char* kSource = "gas_mask_distribution";

    using Deps = engine::Deps<ISaveDataService, ICoroutineRunner, ITimeService, IInventory,
                              IConfigsService, IFeatureUnlocks>;
    using Contracts = engine::Contracts<IZombieNestsGasMasksService>;

    // The time service is passed on to the clock and not kept separately.
    ZombieNestsGasMasksService(ISaveDataService& saveDataService, ICoroutineRunner& coroutineRunner,
                               ITimeService& timeService, IInventory& inventory,
                               IConfigsService& configsService, IFeatureUnlocks& featureUnlocks)
        : saveDataService_(saveDataService),
          coroutineRunner_(coroutineRunner),
          inventory_(inventory),
          configsService_(configsService),
          featureUnlocks_(featureUnlocks),
          clock_(timeService, {"[ZombieNests]", "lastGasMaskResetTime", "gas-mask"}) {}
    ~ZombieNestsGasMasksService() override;
    // A copy would share the coroutine handle, and its destructor would stop the loop of the
    // original.
    ZombieNestsGasMasksService(const ZombieNestsGasMasksService&) = delete;
    ZombieNestsGasMasksService& operator=(const ZombieNestsGasMasksService&) = delete;

    // Raised once for each grant that adds masks; a boundary reached with a full stock stays
    // silent.
    engine::Event<>& OnResourceGiven() override { return onResourceGiven_; }
    void Initialize() override;
    // Not a pure read: when no reset time is stored, it starts the period and saves the record.
    engine::TimeSpan GetTimeToNextGasMask() override;
    bool IsLimitReached() override;
    int GetLimit() override;
    bool IsEnoughGasMasksToEnter(int level) override;

private:
    engine::Routine Refresh();
    void HandleReward();
    void TryGiveGasMasks();
    int HeldMasks();
    void ResetTimeWithDifference(std::int64_t seconds);

    ISaveDataService& saveDataService_;
    ICoroutineRunner& coroutineRunner_;
    IInventory& inventory_;
    IConfigsService& configsService_;
    IFeatureUnlocks& featureUnlocks_;
    // Gets its period in Initialize, so that call comes before the timing methods.
    ResetPeriodClock clock_;
    engine::RoutineHandle refreshCoroutine_;
    engine::Event<> onResourceGiven_;
};

}  // namespace game

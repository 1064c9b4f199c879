/*
 * Keeps the boss ticket timer and the event that announces new tickets. The last reset time is
 * held in the save data and not here, while the clock does the period arithmetic on it. Call
 * Initialize before relying on the timer, as it sets the period and starts the routine.
 */
#pragma once

#include <cstdint>

#include "combat/bosses/IBossTokensService.h"
#include "config/time/ResetPeriodClock.h"
#include "engine/di/Declarations.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"

namespace game {

class ICoroutineRunner;
class IConfigsService;
class IFeatureUnlocks;
class IInventory;
class ISaveDataService;
class ITimeService;

class BossTokensService final : public IBossTokensService {
public:
    static constexpr const char* kTokenKey = "BossToken";
    static constexpr const char* kSource = "boss_tickets_distribution";

    using Deps = engine::Deps<ISaveDataService, ICoroutineRunner, ITimeService, IInventory,
                              IConfigsService, IFeatureUnlocks>;
    using Contracts = engine::Contracts<IBossTokensService>;

    // The time service is not kept here; it goes straight to the clock.
    BossTokensService(ISaveDataService& saveDataService, ICoroutineRunner& coroutineRunner,
                      ITimeService& timeService, IInventory& inventory,
                      IConfigsService& configsService, IFeatureUnlocks& featureUnlocks)
        : saveDataService_(saveDataService),
          coroutineRunner_(coroutineRunner),
          inventory_(inventory),
          configsService_(configsService),
          featureUnlocks_(featureUnlocks),
          clock_(timeService, {"[Bosses]", "lastTicketResetTime", "ticket"}) {}
    ~BossTokensService() override;
    BossTokensService(const BossTokensService&) = delete;
    BossTokensService& operator=(const BossTokensService&) = delete;

    void Initialize() override;
    // Not a pure read: when no reset time is stored, it sets one and saves.
    engine::TimeSpan GetTimeToNextTicket() override;
    // Raised once per ticket, so three tickets given in a row raise it three times.
    engine::Event<>& OnTokensGiven() override { return onTokensGiven_; }

private:
    engine::Routine Refresh();
    void HandleReward();
    void GiveTicketsForPassedTimeSpan();
    // False once the stock is at the cap (or there is no ticket resource).
    bool TryGiveTicket();
    void ResetTimeWithDifference(std::int64_t seconds);

    ISaveDataService& saveDataService_;
    ICoroutineRunner& coroutineRunner_;
    IInventory& inventory_;
    IConfigsService& configsService_;
    IFeatureUnlocks& featureUnlocks_;
    ResetPeriodClock clock_;
    // Kept so that Initialize and the destructor can stop the routine.
    engine::RoutineHandle refreshCoroutine_;
    engine::Event<> onTokensGiven_;
};

}  // namespace game

/*
 * Hands out boss tickets as reset periods pass, up to a configured limit. Initialize sets the
 * clock's period and starts the Refresh routine, which gives what is due, moves the reset time and
 * sleeps until the next one. The reset time lives in the expeditions save data, so time spent away
 * from the game counts as well.
 */
#include "combat/bosses/BossTokensService.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/balance/BossesBalance.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/Resource.h"

namespace game {

BossTokensService::~BossTokensService() {
    // The routine runs on this object's members, so it must not outlive it.
    coroutineRunner_.Stop(refreshCoroutine_);
}

void BossTokensService::Initialize() {
    // A repeated call replaces the running routine; two of them would both hand out tickets.
    coroutineRunner_.Stop(refreshCoroutine_);
    const int days = configsService_.RemoteGameConfig().bossesBalance.bossTicketsResetInDays;
    if (days < 1) {
        // A period under a day would make every frame a reset boundary.
        engine::log::Error("[Bosses] bossTicketsResetInDays " + std::to_string(days) +
                           " is under 1; 1 is used");
    }
    clock_.SetPeriodDays(days < 1 ? 1 : days);
    refreshCoroutine_ = coroutineRunner_.StartCoroutine(Refresh(), false);
}

engine::Routine BossTokensService::Refresh() {
    while (true) {
        if (featureUnlocks_.IsUnlocked(FeatureTypeId::Bosses) &&
            GetTimeToNextTicket() <= engine::TimeSpan::Zero()) {
            HandleReward();
        }
        // The time is read again because HandleReward has just moved the reset.
        co_yield engine::WaitForSecondsRealtime(
            static_cast<float>(GetTimeToNextTicket().TotalSeconds()));
    }
}

engine::TimeSpan BossTokensService::GetTimeToNextTicket() {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    clock_.DropInvalid(expeditions->lastTicketResetTime);
    if (expeditions->lastTicketResetTime == 0) {
        // With no reset time stored, the first period starts now. The new value is read below
        // through the record loaded earlier, so both loads must give the same object.
        ResetTimeWithDifference(0);
    }
    return clock_.TimeUntilReset(expeditions->lastTicketResetTime);
}

void BossTokensService::HandleReward() {
    // Tickets come first, as they are counted from the old reset time, which the next call
    // overwrites.
    GiveTicketsForPassedTimeSpan();
    ResetTimeWithDifference(ResetPeriodClock::SecondsLate(GetTimeToNextTicket()));
}

void BossTokensService::GiveTicketsForPassedTimeSpan() {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    int count = clock_.DaysPassed(expeditions->lastTicketResetTime);
    // With a limit of 5, a stock of 3 and a count of 4, two tickets are given and the third try
    // fails. The other two are lost, since the reset time moves on regardless.
    while (count > 0 && TryGiveTicket()) {
        --count;
    }
}

bool BossTokensService::TryGiveTicket() {
    Resource* tokens = inventory_.GetResource(kTokenKey);
    if (tokens == nullptr) {
        engine::log::Error(std::string("[Bosses] no resource \"") + kTokenKey +
                           "\" to give boss tickets");
        return false;
    }
    if (tokens->Amount() >= configsService_.RemoteGameConfig().bossesBalance.bossTokensLimit) {
        return false;
    }
    tokens->Add(1, kSource);
    onTokensGiven_.Raise();
    return true;
}

void BossTokensService::ResetTimeWithDifference(std::int64_t seconds) {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    expeditions->lastTicketResetTime = clock_.ResetTimeFor(seconds);
    saveDataService_.SaveData(expeditions);
}

}  // namespace game

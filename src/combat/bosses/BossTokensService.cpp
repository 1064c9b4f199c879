#include "combat/bosses/BossTokensService.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "config/IConfigsService.h"
#include "config/balance/BalanceMath.h"
#include "config/balance/BossesBalance.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/format/DateTime.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/Resource.h"

namespace game {

BossTokensService::~BossTokensService() {
    coroutineRunner_.Stop(refreshCoroutine_);
}

void BossTokensService::Initialize() {
    coroutineRunner_.Stop(refreshCoroutine_);
    const int days = configsService_.RemoteGameConfig().bossesBalance.bossTicketsResetInDays;
    if (days < 1) {
        // A period under a day would make every frame a reset boundary.
        engine::log::Error("[Bosses] bossTicketsResetInDays " + std::to_string(days) +
                           " is under 1; 1 is used");
    }
    resetPeriodDays_ = days < 1 ? 1 : days;
    refreshCoroutine_ = coroutineRunner_.StartCoroutine(Refresh(), false);
}

engine::Routine BossTokensService::Refresh() {
    while (true) {
        if (featureUnlocks_.IsUnlocked(FeatureTypeId::Bosses) &&
            GetTimeToNextTicket() <= engine::TimeSpan::Zero()) {
            HandleReward();
        }
        co_yield engine::WaitForSecondsRealtime(
            static_cast<float>(GetTimeToNextTicket().TotalSeconds()));
    }
}

void BossTokensService::DropInvalidResetTime() {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    const std::int64_t saved = expeditions->lastTicketResetTime;
    if (saved == 0) {
        return;
    }
    const std::int64_t latest =
        timeService_.Now().ToUnixSeconds() + std::int64_t{resetPeriodDays_} * 86'400;
    if (saved >= engine::DateTime::MinValue().ToUnixSeconds() && saved <= latest) {
        return;
    }
    engine::log::Error("[Bosses] lastTicketResetTime " + std::to_string(saved) +
                       " is no date or more than a period ahead; the ticket clock restarts");
    expeditions->lastTicketResetTime = 0;
}

engine::TimeSpan BossTokensService::GetTimeToNextTicket() {
    DropInvalidResetTime();
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    if (expeditions->lastTicketResetTime == 0) {
        ResetTimeWithDifference(0);
    }
    return timeService_.GetTimeUntilReset(
        resetPeriodDays_, engine::DateTime::FromUnixSeconds(expeditions->lastTicketResetTime));
}

void BossTokensService::HandleReward() {
    GiveTicketsForPassedTimeSpan();
    const double late = std::abs(GetTimeToNextTicket().TotalSeconds());
    ResetTimeWithDifference(static_cast<std::int64_t>(std::trunc(late)));
}

void BossTokensService::GiveTicketsForPassedTimeSpan() {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    const double days =
        (timeService_.Now() - engine::DateTime::FromUnixSeconds(expeditions->lastTicketResetTime))
            .TotalDays();
    int count = balance::RoundHalfEven(static_cast<float>(days));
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
    expeditions->lastTicketResetTime = timeService_.Now().ToUnixSeconds() - seconds;
    saveDataService_.SaveData(expeditions);
}

}  // namespace game

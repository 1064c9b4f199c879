/*
 * Hands out gas masks over time with a coroutine that sleeps until the next reset boundary, grants
 * what is due and moves the stored reset time on. The boundary arithmetic belongs to the clock
 * member, the last reset time to the expeditions save record, and the masks to the inventory.
 * Initialize has to run first, since it sets the clock's period and starts the loop. The remaining
 * queries compare the held masks with the remote balance.
 */
#include "nests/core/ZombieNestsGasMasksService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/IConfigsService.h"
#include "config/balance/ZombieNestBalance.h"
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

// The coroutine runs on this object's members, so it has to be stopped before they are destroyed.
ZombieNestsGasMasksService::~ZombieNestsGasMasksService() {
    coroutineRunner_.Stop(refreshCoroutine_);
}

void ZombieNestsGasMasksService::Initialize() {
    // Stopping the earlier loop first keeps a repeated Initialize from leaving two loops that both
    // grant masks.
    coroutineRunner_.Stop(refreshCoroutine_);
    const double days = configsService_.RemoteGameConfig().zombieNestBalance.gasMasksResetInDays;
    // Written as a negated comparison so that NaN, which fails every ordered comparison, also ends
    // up in the fallback.
    if (!(days >= 1.0)) {
        // A period under a day would make every frame a reset boundary.
        engine::log::Error("[ZombieNests] gasMasksResetInDays " + std::to_string(days) +
                           " is under 1; 1 is used");
    }
    // The cap is applied before the cast, so a huge remote value cannot overflow the int.
    // Fractions are cut off: 2.7 becomes 2, 5000 becomes 3650 and 0.5 becomes 1.
    clock_.SetPeriodDays(days >= 1.0 ? static_cast<int>(std::min(days, 3650.0)) : 1);
    refreshCoroutine_ = coroutineRunner_.StartCoroutine(Refresh(), false);
}

engine::Routine ZombieNestsGasMasksService::Refresh() {
    while (true) {
        if (featureUnlocks_.IsUnlocked(FeatureTypeId::ZombieNests) &&
            GetTimeToNextGasMask() <= engine::TimeSpan::Zero()) {
            HandleReward();
        }
        // Asked again after a possible grant, because HandleReward has moved the reset time and
        // the earlier answer no longer holds.
        co_yield engine::WaitForSecondsRealtime(
            static_cast<float>(GetTimeToNextGasMask().TotalSeconds()));
    }
}

engine::TimeSpan ZombieNestsGasMasksService::GetTimeToNextGasMask() {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    // The stored time goes through DropInvalid before the test for 0, which marks a period that
    // has not started yet.
    clock_.DropInvalid(expeditions->zombieNests.lastGasMaskResetTime);
    if (expeditions->zombieNests.lastGasMaskResetTime == 0) {
        // Starts the first period now. The read below relies on LoadData giving access to the same
        // record that this call changes.
        ResetTimeWithDifference(0);
    }
    const engine::TimeSpan left =
        clock_.TimeUntilReset(expeditions->zombieNests.lastGasMaskResetTime);
    // A boundary that has already passed reads as zero, not as a negative time, and zero is what
    // the refresh loop takes as due.
    return left < engine::TimeSpan::Zero() ? engine::TimeSpan::Zero() : left;
}

// Counts the grants before the reset time moves, because DaysPassed measures from that time. With
// 3 days passed, 2 masks a grant, a limit of 5 and 2 held, the grants add 2, 1 and 0.
void ZombieNestsGasMasksService::HandleReward() {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    // Bounded: every grant past the first adds nothing once the limit is held.
    const int grants =
        std::clamp(clock_.DaysPassed(expeditions->zombieNests.lastGasMaskResetTime), 0, 3650);
    for (int i = 0; i < grants; ++i) {
        TryGiveGasMasks();
    }
    ResetTimeWithDifference(ResetPeriodClock::SecondsLate(GetTimeToNextGasMask()));
}

// A missing resource counts as no masks, so the queries need no null case of their own.
int ZombieNestsGasMasksService::HeldMasks() {
    const Resource* masks = inventory_.GetResource(kGasMaskKey);
    return masks == nullptr ? 0 : masks->Amount();
}

void ZombieNestsGasMasksService::TryGiveGasMasks() {
    const ZombieNestBalance& balance = configsService_.RemoteGameConfig().zombieNestBalance;
    Resource* masks = inventory_.GetResource(kGasMaskKey);
    if (masks == nullptr) {
        engine::log::Error(std::string("[ZombieNests] no resource \"") + kGasMaskKey +
                           "\" to give gas masks");
        return;
    }
    // Masks held above the limit, for example after the limit was lowered, are left alone and not
    // taken back.
    if (masks->Amount() >= balance.gasMasksLimit || balance.gasMaskPerTimeAmount < 0) {
        return;
    }
    // Tops up to the limit at most: with 4 held, a limit of 5 and 2 per grant, 1 mask is given.
    const int given =
        std::min(balance.gasMaskPerTimeAmount, balance.gasMasksLimit - masks->Amount());
    if (given < 1) {
        return;
    }
    masks->Add(given, kSource);
    // Raised after the masks are added, so a handler that reads the inventory sees the new amount.
    onResourceGiven_.Raise();
}

bool ZombieNestsGasMasksService::IsLimitReached() {
    return HeldMasks() >= GetLimit();
}

int ZombieNestsGasMasksService::GetLimit() {
    return configsService_.RemoteGameConfig().zombieNestBalance.gasMasksLimit;
}

// The level is ignored, since one price applies to all of them. Holding exactly the price is
// enough, and nothing is spent here.
bool ZombieNestsGasMasksService::IsEnoughGasMasksToEnter(int) {
    return HeldMasks() >= configsService_.RemoteGameConfig().zombieNestBalance.levelEnterPrice;
}

// The only store the nests make at once.
void ZombieNestsGasMasksService::ResetTimeWithDifference(std::int64_t seconds) {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    expeditions->zombieNests.lastGasMaskResetTime = clock_.ResetTimeFor(seconds);
    saveDataService_.SaveData(expeditions);
}

}  // namespace game

/*
 * Answers questions about level and area progress and records completions in the nests save data.
 * Levels and areas count from 1, and area n covers the levels from count * (n - 1) + 1 to count *
 * n, where count comes from the remote balance. Most queries start from the next uncompleted level
 * or area, which is derived from the saved lists at each call and not cached. Rewards are paid
 * through the global progress service, and entry checks combine combat power with gas masks.
 */
#include "nests/core/ZombieNestsLevelsService.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "config/balance/BalanceMath.h"
#include "config/balance/ZombieNestBalance.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IInventory.h"
#include "nests/core/IZombieNestsGasMasksService.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ZombieNestsData.h"
#include "player/core/IPlayerCalculatorFacade.h"

namespace game {

namespace {

// Must match the booster key of ZombieNestsGlobalProgressService, which spends the boosters that
// the forecast here counts.
constexpr const char* kBoosterKey = "MutagenBooster";

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

int ZombieNestsLevelsService::Count(int value, const char* name) {
    if (value >= 0) {
        return value;
    }
    engine::log::Error(std::string("[ZombieNests] ") + name + " " + std::to_string(value) +
                       " is negative; 0 is used");
    return 0;
}

int ZombieNestsLevelsService::GetAreaNestsCount() {
    return Count(configsService_.RemoteGameConfig().zombieNestBalance.areaNestsCount,
                 "areaNestsCount");
}

int ZombieNestsLevelsService::GetTotalLevelsCount() {
    return Count(configsService_.RemoteGameConfig().zombieNestBalance.totalNestsCount,
                 "totalNestsCount");
}

// Accepts just the next level in line, which keeps the saved list ascending and free of
// duplicates. With levels 1 to 3 completed, 4 is added, while 3 and 5 are ignored without a log
// entry.
void ZombieNestsLevelsService::CompleteLevel(int level) {
    if (level < 0) {
        engine::log::Error("Zombie Nests level number can\u2019t be lower than zero");
        return;
    }
    if (IsLevelCompleted(level) || level != GetLastUncompletedLevelNumber()) {
        return;
    }
    ZombieNestsData& nests = saves_.GetZombieNestsSaveData();
    nests.LastLevelCompletionProcessed = false;
    nests.CompletedZombieNestsLevels.push_back(level);
}

// Appends without searching the list; CanCompleteArea is the query that tells whether the area is
// already there.
void ZombieNestsLevelsService::CompleteArea(int area) {
    if (area < 0) {
        engine::log::Error("Zombie Nests area number can\u2019t be lower than zero");
        return;
    }
    saves_.GetZombieNestsSaveData().CompletedZombieNestsAreas.push_back(area);
}

// Pays the rest of the current area without marking any level as completed, so it has to run
// before those levels or the area are recorded. With 10 nests an area, area 2 current and 14 next,
// it pays levels 14 to 20.
void ZombieNestsLevelsService::CollectTotalMutagenForArea() {
    const int areaEnd = GetAreaNestsCount() * GetLastUncompletedAreaNumber();
    for (int level = GetLastUncompletedLevelNumber(); level <= areaEnd; ++level) {
        globalProgress_.GiveLevelMutagen(level);
    }
}

// The list is kept ascending; a stored one that is not reads by its largest entry, so no
// completed level comes up again.
int ZombieNestsLevelsService::GetLastUncompletedLevelNumber() {
    const std::vector<int>& completed = saves_.GetZombieNestsSaveData().CompletedZombieNestsLevels;
    if (completed.empty()) {
        return 1;
    }
    // The flag is tested first, so after one report the order is not checked again and the log is
    // not flooded.
    if (!unorderedReported_ && !std::ranges::is_sorted(completed)) {
        unorderedReported_ = true;
        engine::log::Error(
            "[ZombieNests] the completed levels are not ascending; the next level follows the "
            "largest");
    }
    // For a stored list of 1, 2, 5, 3 this gives 6.
    return std::ranges::max(completed) + 1;
}

int ZombieNestsLevelsService::GetLastUncompletedAreaNumber() {
    const std::vector<int>& areas = saves_.GetZombieNestsSaveData().CompletedZombieNestsAreas;
    return areas.empty() ? 1 : areas.back() + 1;
}

// A forecast that spends nothing. It counts one booster for each level, from the lowest up: with 2
// boosters and levels 18 to 20 left, 18 and 19 are boosted and 20 is plain. An area that is
// already behind the next level gives 0.
int ZombieNestsLevelsService::GetMutagenForUncompletedArea(int area) {
    const int next = GetLastUncompletedLevelNumber();
    const int areaEnd = GetAreaNestsCount() * area;
    const Resource* boosters = inventory_.GetResource(kBoosterKey);
    int boostersLeft = boosters == nullptr ? 0 : boosters->Amount();
    int sum = 0;
    for (int level = next; level <= areaEnd; ++level) {
        if (boostersLeft >= 1) {
            sum += calculator_.CalculateBoostedMutagenAmount(level);
            --boostersLeft;
        } else {
            sum += calculator_.CalculateTotalMutagensToCollect(level);
        }
    }
    return sum;
}

// Cycles through the widgets: areas 1, 2, 3 and 4 give 2, 3, 1 and 2.
int ZombieNestsLevelsService::CalculateAreaWidgetNumber(int area) {
    return area <= 0 ? 1 : area % kAreaWidgetsCount + 1;
}

// Shared by the entry check and the auto-complete scan, so both compare against the same whole
// number.
int ZombieNestsLevelsService::RoundedRequirement(int level) {
    return balance::RoundHalfEven(calculator_.CalculateCombatPowerRequirement(level));
}

// The scan ends at the last level of the mode.
int ZombieNestsLevelsService::GetLastLevelForAutoComplete(int level) {
    const float power = static_cast<float>(playerCalculator_.GetTotalCombatPower());
    // Auto-completion needs a margin of a fifth: a power of 99 gives 79.2, floored to 79, so a
    // level that requires 80 can be entered but not auto-completed.
    const int threshold = static_cast<int>(std::floor(power + power * -0.2F));
    if (level < 1) {
        return 0;
    }
    const int total = GetTotalLevelsCount();
    int last = 0;
    for (int candidate = level; candidate <= total; ++candidate) {
        if (RoundedRequirement(candidate) > threshold) {
            // Stops at the first level that is too hard, even if a later one had a lower
            // requirement. If that is the starting level, the result is 0.
            break;
        }
        last = candidate;
    }
    return last;
}

// True when the area's levels are done but the area itself is not recorded yet.
bool ZombieNestsLevelsService::CanCompleteArea(int area) {
    return IsAreaLevelsCompleted(area) &&
           !Contains(saves_.GetZombieNestsSaveData().CompletedZombieNestsAreas, area);
}

bool ZombieNestsLevelsService::IsLevelCompleted(int level) {
    return Contains(saves_.GetZombieNestsSaveData().CompletedZombieNestsLevels, level);
}

bool ZombieNestsLevelsService::IsAreaLevelsCompleted(int area) {
    const int count = GetAreaNestsCount();
    // With 10 nests an area, area 2 checks levels 11 to 20 and stops at the first gap.
    for (int level = count * (area - 1) + 1; level <= count * area; ++level) {
        if (!IsLevelCompleted(level)) {
            return false;
        }
    }
    return true;
}

bool ZombieNestsLevelsService::IsLevelInCurrentArea(int level) {
    const int count = GetAreaNestsCount();
    const int area = GetLastUncompletedAreaNumber();
    return count * (area - 1) + 1 <= level && level <= count * area;
}

// Looking at the final level is enough, because CompleteLevel takes levels strictly in order.
bool ZombieNestsLevelsService::IsAllLevelsCompleted() {
    return IsLevelCompleted(GetTotalLevelsCount());
}

bool ZombieNestsLevelsService::IsUncompletedLevelEnterAvailable() {
    const int next = GetLastUncompletedLevelNumber();
    // Both conditions must hold; the gas masks are not asked about when the power is too low.
    return IsEnoughCombatPowerToEnter(next) && gasMasks_.IsEnoughGasMasksToEnter(next);
}

bool ZombieNestsLevelsService::IsEnoughCombatPowerToEnter(int level) {
    return playerCalculator_.GetTotalCombatPower() >= RoundedRequirement(level);
}

}  // namespace game

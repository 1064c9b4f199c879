/*
 * Runs the upgrade tasks of the scavengers levels on top of the saved record and the
 * configuration. StartUpgrade takes the price and adds a timed entry; the entry stays, even after
 * its time is over, until FinishUpgrade removes it and moves the current level and task forward.
 * Progress is just those two indexes: what lies before them counts as claimed. Time left is
 * computed from the saved start and duration, so skipping or shifting a task only rewrites its
 * start. Each change is saved by the method that makes it.
 */
#include "hub/scavengers/ScavengersUpgradesService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/ScavengersConfig.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "hub/scavengers/ScavengersTime.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ScavengersSaveData.h"

namespace game {

namespace {

// Goes to TrySpend with each amount, as the source of the spending.
constexpr std::string_view START_SOURCE = "scavengers_upgrade_started";
constexpr const char* NOT_IN_PROGRESS = "Upgrade is not in the progress";

// Gives the place of a task for the log, such as "level 2, task 1".
std::string Describe(int levelIndex, int upgradeIndex) {
    return "level " + std::to_string(levelIndex) + ", task " + std::to_string(upgradeIndex);
}

// A pack whose resource does not resolve gives an empty key, so no null pointer is followed.
std::string UpgradeRequirementKey(const ResourcePack& pack) {
    return pack.resource.Get() != nullptr ? pack.resource.Get()->key : std::string();
}

}  // namespace

ScavengersUpgradesService::ScavengersUpgradesService(ISaveDataService& saveDataService,
                                                     IConfigsService& configsService,
                                                     IInventory& inventory,
                                                     ITimeService& timeService)
    : saveDataService_(saveDataService),
      configsService_(configsService),
      inventory_(inventory),
      timeService_(timeService) {}

ScavengersUpgradesService::~ScavengersUpgradesService() = default;

std::shared_ptr<ScavengersSaveData> ScavengersUpgradesService::Record() {
    return saveDataService_.LoadData<ScavengersSaveData>();
}

// Null for a negative index, one past the list, or no configuration at all. The sign is tested
// before the cast, as -1 would become a huge unsigned number. The pointer leads into the
// configuration's own list and is not the caller's to free.
const ScavengersLevelConfig* ScavengersUpgradesService::GetConfig(int levelIndex) {
    const auto config = configsService_.ScavengersConfig();
    if (config == nullptr || levelIndex < 0 ||
        static_cast<std::size_t>(levelIndex) >= config->levelConfigs.size()) {
        return nullptr;
    }
    return &config->levelConfigs[static_cast<std::size_t>(levelIndex)];
}

// Applies the same bounds rule to the task, after GetConfig has checked the level.
const ScavengerUpgrade* ScavengersUpgradesService::GetUpgrade(int levelIndex, int upgradeIndex) {
    const ScavengersLevelConfig* level = GetConfig(levelIndex);
    if (level == nullptr || upgradeIndex < 0 ||
        static_cast<std::size_t>(upgradeIndex) >= level->upgrades.size()) {
        return nullptr;
    }
    return &level->upgrades[static_cast<std::size_t>(upgradeIndex)];
}

bool ScavengersUpgradesService::IsConfigForLevelExist(int levelIndex) {
    return GetConfig(levelIndex) != nullptr;
}

bool ScavengersUpgradesService::IsLevelCompleted(int levelIndex) {
    return levelIndex < Record()->currentLevelIndex;
}

// Levels compare first, tasks only within the current level. With the record at level 2, task 1,
// all of level 1 and task 0 of level 2 are claimed, while task 1 of level 2 is not.
bool ScavengersUpgradesService::IsUpgradeClaimed(int levelIndex, int upgradeIndex) {
    const auto record = Record();
    return levelIndex < record->currentLevelIndex ||
           (levelIndex == record->currentLevelIndex && upgradeIndex < record->currentUpgradeIndex);
}

// True while an entry exists, which includes a task whose time is over but which is not claimed
// yet. Check GetUpgradeSecondsLeft to tell the two apart.
bool ScavengersUpgradesService::IsUpgradeInProgress(int levelIndex, int upgradeIndex) {
    const auto& running = Record()->levelUpgradeInProgressData;
    return std::any_of(running.begin(), running.end(), [&](const auto& entry) {
        return entry.LevelIndex() == levelIndex && entry.UpgradeIndex() == upgradeIndex;
    });
}

// Within a level that is not completed, a task opens once the one before it is claimed; a running
// or finished but unclaimed predecessor still locks it. Task 0 has no predecessor and is never
// reported locked.
bool ScavengersUpgradesService::IsLevelUpgradeLocked(int levelIndex, int upgradeIndex) {
    return upgradeIndex > 0 && !IsLevelCompleted(levelIndex) &&
           !IsUpgradeClaimed(levelIndex, upgradeIndex - 1);
}

int ScavengersUpgradesService::GetCurrentLevelIndex() {
    return Record()->currentLevelIndex;
}

// A task with no requirements can be paid, since all_of is true for an empty list.
bool ScavengersUpgradesService::CanPay(const ScavengerUpgrade& upgrade) {
    return std::all_of(
        upgrade.requirements.begin(), upgrade.requirements.end(), [this](const ResourcePack& pack) {
            return inventory_.HaveEnoughResourceAmount(UpgradeRequirementKey(pack), pack.amount);
        });
}

void ScavengersUpgradesService::StartUpgrade(int levelIndex, int upgradeIndex) {
    // Entries are found by their pair of level and task, and FinishUpgrade erases one at a time,
    // so a second entry for the same pair must not be added.
    if (IsUpgradeInProgress(levelIndex, upgradeIndex)) {
        engine::log::Error("Upgrade is already in the progress");
        return;
    }
    const ScavengerUpgrade* upgrade = GetUpgrade(levelIndex, upgradeIndex);
    if (upgrade == nullptr) {
        engine::log::Error("ScavengersUpgradesService: no configured upgrade at " +
                           Describe(levelIndex, upgradeIndex) + ", not started");
        return;
    }
    // Paying part of the price and starting anyway would hand out the task cheaper.
    if (!CanPay(*upgrade)) {
        engine::log::Error("ScavengersUpgradesService: upgrade at " +
                           Describe(levelIndex, upgradeIndex) +
                           " is not started: its requirements are not held, nothing was paid");
        return;
    }
    for (const ResourcePack& pack : upgrade->requirements) {
        if (Resource* resource = inventory_.GetResource(UpgradeRequirementKey(pack))) {
            resource->TrySpend(pack.amount, START_SOURCE);
        }
    }
    const auto record = Record();
    // The duration is saved with the entry, and the time left is later computed from that value
    // and not from the configuration.
    record->levelUpgradeInProgressData.emplace_back(timeService_.Now().ToUnixSeconds(),
                                                    upgrade->duration, levelIndex, upgradeIndex);
    saveDataService_.SaveData(record);
}

// Claims a task. Both lookups come before any change, so a missing entry or a task without a
// configuration leaves the record as it was.
void ScavengersUpgradesService::FinishUpgrade(int levelIndex, int upgradeIndex) {
    const auto record = Record();
    auto& running = record->levelUpgradeInProgressData;
    const auto found = std::find_if(running.begin(), running.end(), [&](const auto& entry) {
        return entry.LevelIndex() == levelIndex && entry.UpgradeIndex() == upgradeIndex;
    });
    if (found == running.end()) {
        engine::log::Error(NOT_IN_PROGRESS);
        return;
    }
    const ScavengersLevelConfig* level = GetConfig(levelIndex);
    if (level == nullptr || GetUpgrade(levelIndex, upgradeIndex) == nullptr) {
        engine::log::Error("ScavengersUpgradesService: no configured upgrade at " +
                           Describe(levelIndex, upgradeIndex) + ", not claimed");
        return;
    }
    // This ends the use of the iterator, which erasing makes invalid.
    running.erase(found);
    saveDataService_.SaveData(record);
    // Handlers run when the entry is already gone and saved, but before this method moves the
    // level and task indexes.
    onUpgradeClaim_.Raise(levelIndex, upgradeIndex);
    // On a level of three tasks, claiming task 1 gives 2 >= 3, false, and the record moves to task
    // 2. Claiming task 2 gives 3 >= 3, true, and the record moves to task 0 of the next level.
    const bool levelCompleted =
        static_cast<std::size_t>(upgradeIndex) + 1 >= level->upgrades.size();
    record->currentLevelIndex = levelCompleted ? levelIndex + 1 : levelIndex;
    record->currentUpgradeIndex = levelCompleted ? 0 : upgradeIndex + 1;
    saveDataService_.SaveData(record);
    // Raised after the save, so a handler that loads the record finds the new level in it.
    if (levelCompleted) {
        onNewLevel_.Raise(levelIndex + 1);
    }
}

// The pointer leads into the record's list, so callers hold the record in a local for as long as
// they use it and must not add or erase entries meanwhile.
ScavengersUpgradeInProgressData* ScavengersUpgradesService::FindEntry(ScavengersSaveData& record,
                                                                      int levelIndex,
                                                                      int upgradeIndex) {
    for (auto& entry : record.levelUpgradeInProgressData) {
        if (entry.LevelIndex() == levelIndex && entry.UpgradeIndex() == upgradeIndex) {
            return &entry;
        }
    }
    engine::log::Error(NOT_IN_PROGRESS);
    return nullptr;
}

// A missing entry gives 0, the same as a task that has just ended, and logs an error; ask
// IsUpgradeInProgress first where that matters.
double ScavengersUpgradesService::GetUpgradeSecondsLeft(int levelIndex, int upgradeIndex) {
    const auto record = Record();
    const ScavengersUpgradeInProgressData* entry = FindEntry(*record, levelIndex, upgradeIndex);
    if (entry == nullptr) {
        return 0.0;
    }
    return ScavengersTime::SecondsLeft(timeService_.Now(), entry->StartTimeUnix(),
                                       entry->DurationInSeconds());
}

// Without an entry the result is a default DateTime, not a real start.
engine::DateTime ScavengersUpgradesService::GetUpgradeStartTime(int levelIndex, int upgradeIndex) {
    const auto record = Record();
    const ScavengersUpgradeInProgressData* entry = FindEntry(*record, levelIndex, upgradeIndex);
    return entry != nullptr ? engine::DateTime::FromUnixSeconds(entry->StartTimeUnix())
                            : engine::DateTime{};
}

// The entry is replaced as a whole and keeps its duration, so moving the start moves the end by
// the same amount.
void ScavengersUpgradesService::SetStart(int levelIndex, int upgradeIndex, std::int64_t startUnix) {
    const auto record = Record();
    ScavengersUpgradeInProgressData* entry = FindEntry(*record, levelIndex, upgradeIndex);
    if (entry == nullptr) {
        return;
    }
    *entry = ScavengersUpgradeInProgressData(startUnix, entry->DurationInSeconds(), levelIndex,
                                             upgradeIndex);
    saveDataService_.SaveData(record);
}

// Ends the wait without claiming: the entry stays, and FinishUpgrade still has to be called.
void ScavengersUpgradesService::SkipUpgrade(int levelIndex, int upgradeIndex) {
    const auto record = Record();
    const ScavengersUpgradeInProgressData* entry = FindEntry(*record, levelIndex, upgradeIndex);
    if (entry == nullptr) {
        return;
    }
    const double left = ScavengersTime::SecondsLeft(timeService_.Now(), entry->StartTimeUnix(),
                                                    entry->DurationInSeconds());
    // Moving the start back by the time left puts the end at now. With start 1000, duration 600
    // and now 1200, 400 seconds are left, the start becomes 600 and the end 1200. Rounding down
    // matters when now has a fraction: rounding up could leave part of a second to wait.
    SetStart(levelIndex, upgradeIndex,
             engine::Mathf::SaturateToInt64(
                 std::floor(static_cast<double>(entry->StartTimeUnix()) - left)));
}

// An earlier time shortens the wait. A task of 600 seconds moved from 1000 to 900 ends at 1500
// instead of 1600.
void ScavengersUpgradesService::UpdateUpgradeStartTime(int levelIndex, int upgradeIndex,
                                                       engine::DateTime newTime) {
    SetStart(levelIndex, upgradeIndex, newTime.ToUnixSeconds());
}

// A configured level without tasks gives 0; the placeholder stands only for a level with no
// configuration. The sum stops at the limit of int instead of overflowing.
int ScavengersUpgradesService::GetTotalExperienceForLevel(int levelIndex) {
    const ScavengersLevelConfig* level = GetConfig(levelIndex);
    if (level == nullptr) {
        return PLACEHOLDER_EXP_FOR_NULL_CONFIG;
    }
    int total = 0;
    for (const ScavengerUpgrade& upgrade : level->upgrades) {
        total = engine::Mathf::SaturatingAdd(total, upgrade.experienceReward);
    }
    return total;
}

// Sums the rewards of claimed tasks only. With rewards 10, 20 and 30 and the record at task 2 of
// this level, the result is 30. A completed level gives its full total, a later one 0.
int ScavengersUpgradesService::GetClaimedExperienceForLevel(int levelIndex) {
    const ScavengersLevelConfig* level = GetConfig(levelIndex);
    if (level == nullptr) {
        return 0;
    }
    int claimed = 0;
    for (std::size_t index = 0; index < level->upgrades.size(); ++index) {
        if (IsUpgradeClaimed(levelIndex, static_cast<int>(index))) {
            claimed =
                engine::Mathf::SaturatingAdd(claimed, level->upgrades[index].experienceReward);
        }
    }
    return claimed;
}

// With a configured target the level starts again at task 0, and entries of running tasks are left
// alone. Otherwise the indexes stay, and the event carries the level already in the record: a
// decrease from level 0 asks for -1 and raises 0.
void ScavengersUpgradesService::MoveToLevel(int levelIndex) {
    const auto record = Record();
    if (levelIndex >= 0 && IsConfigForLevelExist(levelIndex)) {
        record->currentLevelIndex = levelIndex;
        record->currentUpgradeIndex = 0;
    }
    saveDataService_.SaveData(record);
    onNewLevel_.Raise(record->currentLevelIndex);
}

void ScavengersUpgradesService::ForceIncreaseLevel() {
    MoveToLevel(GetCurrentLevelIndex() + 1);
}

void ScavengersUpgradesService::ForceDecreaseLevel() {
    MoveToLevel(GetCurrentLevelIndex() - 1);
}

}  // namespace game

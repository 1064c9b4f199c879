/*
 * Runs garage objectives by combining two sources addressed by the same pair, car level l and
 * objective index o: the config gives price, duration and reward, the saved record gives start
 * time and claimed flag. An objective goes from unstarted to running when its price is paid, to
 * completed when its time is up, and to claimed by a successful claim. No timer runs here;
 * progress is worked out from the start time and the current time at each query. Saved entries are
 * created on demand, so several queries can grow the record.
 */
#include "hub/garage/GarageObjectivesService.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "config/records/GarageConfig.h"
#include "engine/core/Log.h"
#include "engine/format/TimeSpan.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/garage/GarageObjectiveTime.h"
#include "persistence/records/GarageSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"

namespace game {

namespace {

std::string Describe(int l, int o) {
    return "Car level: " + std::to_string(l) + ", and index " + std::to_string(o);
}

// A pack whose resource reference is unset yields an empty key instead of a null dereference.
std::string KeyOf(const ResourcePack& pack) {
    return pack.resource.Get() != nullptr ? pack.resource.Get()->key : std::string();
}

}  // namespace

std::shared_ptr<GarageSaveData> GarageObjectivesService::Record() {
    return saveDataService_.LoadData<GarageSaveData>();
}

// The result points into the record's vectors, so it must not be kept across a call that may
// append entries. Null means the level or the objective has no saved entry yet.
CarLevelObjectiveData* GarageObjectivesService::FindEntry(int l, int o) {
    const auto record = Record();
    if (l < 0 || o < 0 || l >= static_cast<int>(record->carLevelData.size())) {
        return nullptr;
    }
    auto& objectives = record->carLevelData[static_cast<std::size_t>(l)].carLevelObjectiveData;
    return o < static_cast<int>(objectives.size()) ? &objectives[static_cast<std::size_t>(o)]
                                                   : nullptr;
}

void GarageObjectivesService::CreateObjectiveDataIfNeeded(int l, int o) {
    const auto record = Record();
    auto& levels = record->carLevelData;
    // Levels skipped on the way get an empty objective list. On an empty record, (2, 1) adds
    // levels 0, 1 and 2, and then two objective entries in level 2 alone. Needs l of zero or more.
    while (static_cast<int>(levels.size()) <= l) {
        levels.emplace_back();
    }
    auto& objectives = levels[static_cast<std::size_t>(l)].carLevelObjectiveData;
    while (static_cast<int>(objectives.size()) <= o) {
        objectives.emplace_back();
    }
}

int GarageObjectivesService::SecondsLeft(const CarLevelObjectiveData& data) {
    if (const auto left = GarageObjectiveTime::SecondsLeft(data, timeService_.Now())) {
        return *left;
    }
    const std::string& text = *data.startTime;
    // The insert succeeds only for a text not seen before; since time left is queried repeatedly,
    // the error would otherwise be logged at each query.
    if (unreadableStartsLogged_.insert(text).second) {
        engine::log::Error("Garage objective is completed because its start time \"" + text +
                           "\" is not a date of the form " + std::string(TimeHelper::DATE_PATTERN));
    }
    return 0;
}

// Null for a missing config or a level outside it; the other methods lean on this for their range
// checks. The result points into the config and is not owned by the caller.
const CarLevelConfig* GarageObjectivesService::GetLevelConfig(int l) {
    const auto config = configsService_.GarageConfig();
    if (config == nullptr || l < 0 || l >= static_cast<int>(config->carLevels.size())) {
        return nullptr;
    }
    return &config->carLevels[static_cast<std::size_t>(l)];
}

const CarLevelObjectivesConfig* GarageObjectivesService::GetLevelObjectiveConfig(int l, int o) {
    const CarLevelConfig* level = GetLevelConfig(l);
    if (level == nullptr || o < 0 || o >= static_cast<int>(level->objectives.size())) {
        return nullptr;
    }
    return &level->objectives[static_cast<std::size_t>(o)];
}

void GarageObjectivesService::ForceCompleteObjective(int l, int o) {
    CarLevelObjectiveData* entry = FindEntry(l, o);
    const CarLevelObjectivesConfig* config = GetLevelObjectiveConfig(l, o);
    if (entry == nullptr || config == nullptr) {
        return;
    }
    // Moves the start back by the whole configured duration, so the time is already used up: a 600
    // second objective forced at 12:10:00 gets a start of 12:00:00. It needs an existing entry and
    // does not create one.
    entry->startTime = Helper::Time().ToFormattedDateTime(
        timeService_.Now() - engine::TimeSpan::FromSeconds(config->objectiveDurationInSeconds));
}

bool GarageObjectivesService::IsObjectiveInProgress(int l, int o) {
    const CarLevelObjectiveData* entry = FindEntry(l, o);
    return entry != nullptr && SecondsLeft(*entry) > 0;
}

bool GarageObjectivesService::IsObjectiveCompleted(int l, int o) {
    const CarLevelObjectiveData* entry = FindEntry(l, o);
    // The started check keeps an untouched entry from counting as completed. Time left is in whole
    // seconds, so below 1 here and above 0 in IsObjectiveInProgress never hold together.
    return entry != nullptr && GarageObjectiveTime::IsStarted(*entry) && SecondsLeft(*entry) < 1;
}

// Looks at saved entries and not at the config: with claimed, claimed, open the result is 2. It is
// -1 when the level has no saved entry or when all its saved entries are claimed.
int GarageObjectivesService::GetCurrentObjectiveIndex() {
    const auto record = Record();
    const int level = record->carCurrentLevel;
    if (level < 0 || level >= static_cast<int>(record->carLevelData.size())) {
        return -1;
    }
    const auto& objectives =
        record->carLevelData[static_cast<std::size_t>(level)].carLevelObjectiveData;
    const auto open =
        std::find_if(objectives.begin(), objectives.end(),
                     [](const CarLevelObjectiveData& data) { return !data.isClaimed; });
    return open != objectives.end() ? static_cast<int>(open - objectives.begin()) : -1;
}

void GarageObjectivesService::StartObjective(int l, int o) {
    const CarLevelObjectivesConfig* config = GetLevelObjectiveConfig(l, o);
    if (config == nullptr) {
        return;
    }
    const int duration = config->objectiveDurationInSeconds;
    CreateObjectiveDataIfNeeded(l, o);
    // The dereference relies on the line before having created the entry; the config lookup has
    // already ruled out negative indexes.
    CarLevelObjectiveData& entry = *FindEntry(l, o);
    if (GarageObjectiveTime::IsStarted(entry)) {
        engine::log::Error("Objective with " + Describe(l, o) + " already started");
        return;
    }
    // Paying part of the price and starting anyway would hand out the objective cheaper.
    if (!CanAffordToStartObjective(l, o)) {
        engine::log::Error("Objective with " + Describe(l, o) +
                           " is not started: its price is not covered, nothing was paid");
        return;
    }
    // Resets the whole entry, so nothing left from earlier use survives into the new run.
    entry = CarLevelObjectiveData{};
    entry.startTime = Helper::Time().ToFormattedDateTime(timeService_.Now());
    entry.durationInSeconds = duration;
    for (const ResourcePack& pack : config->requiredResources) {
        // Covers also accepts a collected unique item, for which the inventory may have no
        // resource to spend; such a pack takes nothing.
        if (Resource* resource = inventory_.GetResource(KeyOf(pack))) {
            resource->TrySpend(pack.amount, START_SOURCE);
        }
    }
    saveDataService_.SaveData(Record());
    analytics_.SendTimerStarted(TIMER_NAME, duration);
}

int GarageObjectivesService::GetObjectiveSecondsLeft(int l, int o) {
    CreateObjectiveDataIfNeeded(l, o);
    const CarLevelObjectiveData* entry = FindEntry(l, o);
    // The entry is null only for a negative o, for which none is created; that reads as 0 seconds.
    return entry != nullptr ? SecondsLeft(*entry) : 0;
}

bool GarageObjectivesService::Covers(const ResourcePack& pack) {
    const std::string key = KeyOf(pack);
    if (inventory_.HaveEnoughResourceAmount(key, pack.amount)) {
        return true;
    }
    // Falls back to unique items when the amount is short: one whose id is in the collected list
    // covers the pack, whatever amount the pack asks for.
    const UniqueItemTemplate* unique = itemsFactory_.GetUniqueItem(key);
    if (unique == nullptr) {
        return false;
    }
    const auto& collected = saveDataService_.LoadData<InventorySaveData>()->collectedUniqueItemsIds;
    return std::find(collected.begin(), collected.end(), unique->id) != collected.end();
}

bool GarageObjectivesService::CanAffordToStartObjective(int l, int o) {
    const CarLevelObjectivesConfig* config = GetLevelObjectiveConfig(l, o);
    if (config == nullptr) {
        return false;
    }
    // An empty price list passes, so an objective without requirements can be started for free.
    return std::all_of(config->requiredResources.begin(), config->requiredResources.end(),
                       [this](const ResourcePack& pack) { return Covers(pack); });
}

bool GarageObjectivesService::TryClaimObjective(int l, int o) {
    if (!IsObjectiveCompleted(l, o) || IsObjectiveClaimed(l, o)) {
        return false;
    }
    // Marked before the events are raised, so listeners that query this service already see the
    // claim. The entry exists, because the completed check above has found it.
    FindEntry(l, o)->isClaimed = true;
    if (const CarLevelObjectivesConfig* config = GetLevelObjectiveConfig(l, o);
        config != nullptr && progress_.GetVehicleVisualsIndex() != config->carVisualsIndex) {
        progress_.SetVehicleVisualsIndex(config->carVisualsIndex);
    }
    objectiveClaimed_.Raise();
    specificObjectiveClaimed_.Raise(l, o);
    // Comes after both events, so their listeners run before the vehicle level is raised. Only the
    // claim that finishes the level gets here with true.
    if (IsAllLevelObjectivesClaimed(l)) {
        progress_.IncreaseVehicleLevel();
    }
    return true;
}

bool GarageObjectivesService::IsObjectiveClaimed(int l, int o) {
    if (o < 0) {
        return false;
    }
    CreateObjectiveDataIfNeeded(l, o);
    return FindEntry(l, o)->isClaimed;
}

bool GarageObjectivesService::IsAllLevelObjectivesClaimed(int l) {
    const CarLevelConfig* level = GetLevelConfig(l);
    if (level == nullptr) {
        return false;
    }
    // Counts over the config, so an objective never started gets an empty, unclaimed entry and
    // makes the result false. A level configured without objectives counts as claimed.
    for (int o = 0; o < static_cast<int>(level->objectives.size()); ++o) {
        if (!IsObjectiveClaimed(l, o)) {
            return false;
        }
    }
    return true;
}

bool GarageObjectivesService::IsAllObjectivesClaimed() {
    const auto config = configsService_.GarageConfig();
    // Asks about the last level alone. With no levels the index is -1, which has no level config,
    // so the answer is false.
    return config != nullptr &&
           IsAllLevelObjectivesClaimed(static_cast<int>(config->carLevels.size()) - 1);
}

int GarageObjectivesService::RemainingObjectivesForLevel(int l) {
    const CarLevelConfig* level = GetLevelConfig(l);
    if (level == nullptr) {
        return 0;
    }
    int remaining = 0;
    for (int o = 0; o < static_cast<int>(level->objectives.size()); ++o) {
        // With three objectives configured and one claimed this comes to 2; objectives never
        // started count as remaining.
        remaining += IsObjectiveClaimed(l, o) ? 0 : 1;
    }
    return remaining;
}

int GarageObjectivesService::RemainingObjectivesInTotal() {
    const auto config = configsService_.GarageConfig();
    int remaining = 0;
    for (int l = 0; config != nullptr && l < static_cast<int>(config->carLevels.size()); ++l) {
        remaining += RemainingObjectivesForLevel(l);
    }
    return remaining;
}

int GarageObjectivesService::GetCollectedGears(int l) {
    if (l < 0) {
        return 0;
    }
    // Makes sure the level exists in the record before it is indexed below.
    CreateObjectiveDataIfNeeded(l, 0);
    const auto& saved = Record()->carLevelData[static_cast<std::size_t>(l)].carLevelObjectiveData;
    int gears = 0;
    for (int o = 0; o < static_cast<int>(saved.size()); ++o) {
        const CarLevelObjectivesConfig* config = GetLevelObjectiveConfig(l, o);
        // Saved entries beyond the configured objectives have no reward and are skipped. With
        // rewards 5, 10 and 15 and the first two claimed, the sum is 15, while GetGearRequirement
        // gives 30.
        if (saved[static_cast<std::size_t>(o)].isClaimed && config != nullptr) {
            gears += config->reward;
        }
    }
    return gears;
}

int GarageObjectivesService::GetGearRequirement(int l) {
    const CarLevelConfig* level = GetLevelConfig(l);
    int gears = 0;
    for (std::size_t o = 0; level != nullptr && o < level->objectives.size(); ++o) {
        gears += level->objectives[o].reward;
    }
    return gears;
}

CarLevelObjectiveData& GarageObjectivesService::GetLevelObjectiveData(int l, int o) {
    // A negative o is raised to 0, because no entry is created for it and the dereference below
    // needs one.
    CreateObjectiveDataIfNeeded(l, std::max(o, 0));
    return *FindEntry(l, std::max(o, 0));
}

void GarageObjectivesService::SetStartTime(const std::string& startTime, int l, int o) {
    GetLevelObjectiveData(l, o).startTime = startTime;
}

const ResourcePack* GarageObjectivesService::GetPossibleRewardResources(int l, int o) {
    const CarLevelObjectivesConfig* config = GetLevelObjectiveConfig(l, o);
    if (config == nullptr) {
        return nullptr;
    }
    // Returns the first requirement in config order that the inventory's amount does not cover.
    // Holding 12 of 10 for the first and 3 of 5 for the second returns the second; null means
    // nothing is short.
    for (const ResourcePack& pack : config->requiredResources) {
        if (!inventory_.HaveEnoughResourceAmount(KeyOf(pack), pack.amount)) {
            return &pack;
        }
    }
    return nullptr;
}

const CarLevelObjectivesConfig* GarageObjectivesService::GetCurrentObjectiveConfig() {
    const int level = Record()->carCurrentLevel;
    const CarLevelConfig* config = GetLevelConfig(level);
    for (int o = 0; config != nullptr && o < static_cast<int>(config->objectives.size()); ++o) {
        // Walks the config and creates missing entries, so unlike GetCurrentObjectiveIndex it also
        // finds an objective that has no saved entry yet.
        if (!GetLevelObjectiveData(level, o).isClaimed) {
            return &config->objectives[static_cast<std::size_t>(o)];
        }
    }
    return nullptr;
}

bool GarageObjectivesService::ReadyToClaimObjectivesExist() {
    const int index = GetCurrentObjectiveIndex();
    const int level = Record()->carCurrentLevel;
    const CarLevelConfig* config = GetLevelConfig(level);
    // An index of -1 can safely mean no here: an objective without a saved entry was never
    // started, so it cannot be completed.
    if (config == nullptr || config->objectives.empty() || index < 0) {
        return false;
    }
    return !IsObjectiveClaimed(level, index) && IsObjectiveCompleted(level, index);
}

std::optional<std::pair<int, int>> GarageObjectivesService::GetCarLevelAndIndexByConfig(
    const CarLevelObjectivesConfig& config) {
    const auto garage = configsService_.GarageConfig();
    for (std::size_t l = 0; garage != nullptr && l < garage->carLevels.size(); ++l) {
        const auto& objectives = garage->carLevels[l].objectives;
        for (std::size_t o = 0; o < objectives.size(); ++o) {
            // Compares by SameAs rather than by address, so a copy of a config entry is found too;
            // of two equal entries the earlier wins.
            if (objectives[o].SameAs(config)) {
                return std::make_pair(static_cast<int>(l), static_cast<int>(o));
            }
        }
    }
    return std::nullopt;
}

}  // namespace game

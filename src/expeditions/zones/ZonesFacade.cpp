/*
 * Answers which expedition zones and levels are reached, open or completed, and records progress
 * through them. Definitions come from the config service through Zones() and progress from the
 * save service through Expeditions(). GetZoneLevelSaveData joins the two: it looks up a level's
 * record and normally creates a missing one, so many queries here can add records, while
 * WalkedRecords lists just those already there. Complete and CompleteExpedition share the
 * isCompleted flag, so that a level's first completion is counted once.
 */
#include "expeditions/zones/ZonesFacade.h"

#include <algorithm>

#include "combat/enemies/IEnemyExpeditionTrackerFactory.h"
#include "config/IConfigsService.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "expeditions/zones/ExpeditionRecordKey.h"
#include "expeditions/zones/ExpeditionSeed.h"
#include "expeditions/zones/LevelUniqueItems.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

namespace {

constexpr ExpeditionZoneName FirstZone = ExpeditionZoneName::VacationDistrict;

// Steps down by enum value, so it relies on zones being numbered consecutively in play order. The
// reached and unlocked checks test for the first zone before they use it.
ExpeditionZoneName PreviousZone(ExpeditionZoneName zone) {
    return static_cast<ExpeditionZoneName>(static_cast<int>(zone) - 1);
}

int LevelCount(const ExpeditionZoneConfigEditor& zoneConfig) {
    return static_cast<int>(zoneConfig.Levels.size());
}

}  // namespace

ZonesFacade::ZonesFacade(IConfigsService& configsService, ISaveDataService& saveDataService,
                         IMapsService& mapsService, IGarageProgressService& garageProgressService,
                         MapTypeProvider& mapTypeProvider,
                         IEnemyExpeditionTrackerFactory& enemyExpeditionTrackerFactory,
                         IAssets& assets)
    : configsService_(configsService),
      saveDataService_(saveDataService),
      mapsService_(mapsService),
      garageProgressService_(garageProgressService),
      mapTypeProvider_(mapTypeProvider),
      assets_(assets),
      enemyExpeditionTracker_(enemyExpeditionTrackerFactory.Create(*this)) {}

// Stores the selection unchecked and unsaved. A zone or level without config shows up later as a
// null from the config getters. The type also steers how GetZoneLevelSaveData treats missing
// records.
void ZonesFacade::SetCurrentZoneAndLevel(ExpeditionZoneName zone, int levelIndex,
                                         ExpeditionType type) {
    currentZone_ = zone;
    currentLevelIndex_ = levelIndex;
    currentType_ = type;
}

std::shared_ptr<const ExpeditionZoneConfigEditor> ZonesFacade::GetCurrentZoneConfig() {
    return GetZoneConfig(currentZone_);
}

const ExpeditionLevelConfigEditor* ZonesFacade::GetCurrentZoneLevelConfig() {
    return GetZoneLevelConfig(currentZone_, currentLevelIndex_);
}

ExpeditionLevelSaveData& ZonesFacade::GetCurrentLevelSaveData() {
    return GetZoneLevelSaveData(currentZone_, currentLevelIndex_);
}

bool ZonesFacade::IsInExpedition() const {
    return mapTypeProvider_.MapType() == MapType::Expedition;
}

// The stored type keeps its value after a run ends, so the map type has to be checked as well.
bool ZonesFacade::IsBossFight() const {
    return IsInExpedition() && currentType_ == ExpeditionType::BossFight;
}

// Searches by name, so the order of the config list does not matter here. The entries are
// dereferenced and must not be null.
std::shared_ptr<const ExpeditionZoneConfigEditor> ZonesFacade::GetZoneConfig(
    ExpeditionZoneName zone) {
    const auto& zones = Zones();
    const auto found =
        std::ranges::find_if(zones, [zone](const auto& z) { return z->ZoneName == zone; });
    return found != zones.end() ? *found : nullptr;
}

// The result points into the zone config, and the local shared pointer is released on return. It
// therefore stays valid just as long as something else, such as the config list, holds that zone.
const ExpeditionLevelConfigEditor* ZonesFacade::GetZoneLevelConfig(ExpeditionZoneName zone,
                                                                   int levelIndex) {
    const auto zoneConfig = GetZoneConfig(zone);
    if (!zoneConfig || levelIndex < 0 || levelIndex >= LevelCount(*zoneConfig)) {
        return nullptr;
    }
    return &zoneConfig->Levels[static_cast<std::size_t>(levelIndex)];
}

int ZonesFacade::GetRequiredCombatPower(ExpeditionZoneName zone, int levelIndex) {
    const auto zoneConfig = GetZoneConfig(zone);
    if (!zoneConfig) {
        // An unknown zone demands no power, so a power check against it passes for any value from
        // zero up.
        return 0;
    }
    return configsService_.RemoteGameConfig().combatBalance.GetExpeditionRequiredCP(levelIndex,
                                                                                    *zoneConfig);
}

// Finds the level's record or makes one, so even a plain question about a level can add to the
// save data. Nothing is written out here; that waits for a later SaveData call. The returned
// reference outlives the local shared pointer and relies on the save service keeping the same
// object.
ExpeditionLevelSaveData& ZonesFacade::GetZoneLevelSaveData(ExpeditionZoneName zone,
                                                           int levelIndex) {
    const auto expeditions = Expeditions();
    const std::string key = ExpeditionsDictionary::Key(zone, levelIndex);
    if (ExpeditionLevelSaveData* record = expeditions->expeditionsData.Find(key)) {
        return *record;
    }
    // A boss fight must not leave records behind for levels that had none. The blank is wiped on
    // each such call and shared by all of them, so values written to it last until the next lookup
    // of a missing record.
    if (currentType_ == ExpeditionType::BossFight) {
        bossFightBlank_ = ExpeditionLevelSaveData{};
        return bossFightBlank_;
    }
    ExpeditionLevelSaveData record;
    record.zoneName = zone;
    record.levelIndex = levelIndex;
    // A fresh level has no attempts yet, hence the 0.
    record.seed = GetSeedFor(zone, levelIndex, 0);
    expeditions->expeditionsData.Add(key, std::move(record));
    // The local record was moved into the dictionary, so the stored one is looked up again to
    // return a lasting reference.
    return *expeditions->expeditionsData.Find(key);
}

std::vector<ExpeditionLevelSaveData*> ZonesFacade::GetZoneAllLevelsSaveData(
    ExpeditionZoneName zone) {
    // The number of records decides how many levels are fetched, by index from 0: three records
    // give levels 0, 1 and 2. This expects a zone's records to run from level 0 without gaps.
    const int count = static_cast<int>(WalkedRecords(zone).size());
    std::vector<ExpeditionLevelSaveData*> records;
    records.reserve(static_cast<std::size_t>(count));
    for (int level = 0; level < count; ++level) {
        records.push_back(&GetZoneLevelSaveData(zone, level));
    }
    return records;
}

std::uint32_t ZonesFacade::GetSeedFor(ExpeditionZoneName zone, int levelIndex,
                                      int attemptsCount) const {
    return ExpeditionSeedFor(static_cast<int>(zone), levelIndex, attemptsCount);
}

// Clears what belongs to one run. Completion, seed, attempts and the badge flag stay, because they
// describe the level across runs.
void ZonesFacade::ResetCurrentLevelProgressSaveData() {
    ExpeditionLevelSaveData& record = GetCurrentLevelSaveData();
    record.killedZombies = 0;
    record.openedChests.clear();
    record.destroyedObjects.clear();
    record.damagedResources.clear();
}

void ZonesFacade::SetNewBadgeViewed(ExpeditionLevelSaveData& record) {
    record.isNewBadgeViewed = true;
    // Listeners are told even if the flag was already set, and the change is not saved here.
    newBadgeUpdated_.Raise();
}

// The map check comes first, so a zone with a locked parent map is refused without looking at, or
// creating, level records of the previous zone.
bool ZonesFacade::IsZoneReached(ExpeditionZoneName zone) {
    return mapsService_.IsZoneParentMapUnlocked(zone) &&
           (zone == FirstZone || IsZoneAllLevelsCompleted(PreviousZone(zone)));
}

// Adds the truck requirement to IsZoneReached. Unlike IsZoneUnlocked, it applies that requirement
// to the first zone too.
bool ZonesFacade::IsZoneReachedAndAvailable(ExpeditionZoneName zone) {
    const auto zoneConfig = GetZoneConfig(zone);
    return zoneConfig && IsZoneReached(zone) && MeetsTruckLevel(*zoneConfig);
}

// The first zone opens with its hub: the truck requirement only gates playing it.
bool ZonesFacade::IsZoneUnlocked(ExpeditionZoneName zone) {
    const auto zoneConfig = GetZoneConfig(zone);
    if (!zoneConfig || !mapsService_.IsZoneParentMapUnlocked(zone)) {
        return false;
    }
    if (zone == FirstZone) {
        return true;
    }
    // A later zone configured without levels stays locked, even when the truck and the previous
    // zone would allow it.
    return MeetsTruckLevel(*zoneConfig) && IsZoneAllLevelsCompleted(PreviousZone(zone)) &&
           LevelCount(*zoneConfig) > 0;
}

// Goes by the configured levels, so one that was never opened counts as not completed.
bool ZonesFacade::IsZoneAllLevelsCompleted(ExpeditionZoneName zone) {
    const auto zoneConfig = GetZoneConfig(zone);
    if (!zoneConfig || zoneConfig->Levels.empty()) {
        // Without this an empty zone would pass the loop below as completed and open the zone
        // after it.
        return false;
    }
    for (int level = 0; level < LevelCount(*zoneConfig); ++level) {
        if (!GetZoneLevelSaveData(zone, level).isCompleted) {
            return false;
        }
    }
    return true;
}

// Level 0 needs just a reached zone; level 3 also needs level 2 completed. The index test comes
// first so that level 0 does not look up a record for level -1. The truck level plays no part.
bool ZonesFacade::IsLevelUnlocked(ExpeditionZoneName zone, int levelIndex) {
    return IsZoneReached(zone) &&
           (levelIndex == 0 || GetZoneLevelSaveData(zone, levelIndex - 1).isCompleted);
}

// Judges by position rather than by the level's own flag. If the first open record of the zone is
// level 3, levels 0 to 2 count as completed and level 3 does not. With no open record, each level
// that passes the availability check counts.
bool ZonesFacade::IsLevelCompleted(ExpeditionZoneName zone, int levelIndex) {
    if (!IsZoneLevelReachedAndAvailable(zone, levelIndex)) {
        return false;
    }
    const ExpeditionLevelSaveData* firstOpen = GetFirstNotCompletedLevel(zone);
    return firstOpen == nullptr || levelIndex < firstOpen->levelIndex;
}

bool ZonesFacade::IsPreviousExpeditionAvailable(ExpeditionZoneName zone) {
    const auto last = LastAvailableLevel();
    return last && last->zoneName == PreviousZone(zone);
}

// The unlock test comes first, so asking about a locked level does not create a record for it.
// Power equal to the requirement is enough.
bool ZonesFacade::IsNewLevelAvailable(ExpeditionZoneName zone, int levelIndex, int combatPower) {
    return IsLevelUnlocked(zone, levelIndex) &&
           !GetZoneLevelSaveData(zone, levelIndex).isNewBadgeViewed &&
           combatPower >= GetRequiredCombatPower(zone, levelIndex);
}

// Looks at as many levels as the zone has records, so a zone without records offers nothing new.
// As in GetZoneAllLevelsSaveData, records are expected to run from level 0 without gaps.
bool ZonesFacade::IsNewExpeditionAvailableInZone(ExpeditionZoneName zone, int combatPower) {
    const int count = static_cast<int>(WalkedRecords(zone).size());
    for (int level = 0; level < count; ++level) {
        if (IsNewLevelAvailable(zone, level, combatPower)) {
            return true;
        }
    }
    return false;
}

// Asks for every configured level, so levels without a record count as open. With no zones
// configured the answer is true.
bool ZonesFacade::IsAllExpeditionsCompleted() {
    for (const auto& zoneConfig : Zones()) {
        for (int level = 0; level < LevelCount(*zoneConfig); ++level) {
            if (!GetZoneLevelSaveData(zoneConfig->ZoneName, level).isCompleted) {
                return false;
            }
        }
    }
    return true;
}

ExpeditionLevelSaveData* ZonesFacade::GetFirstNotCompletedLevel(ExpeditionZoneName zone) {
    std::vector<ExpeditionLevelSaveData*> records = WalkedRecords(zone);
    // Record order need not be level order, so the pointers are sorted first; the saved order
    // stays as it was.
    std::ranges::stable_sort(records, {}, &ExpeditionLevelSaveData::levelIndex);
    const auto open = std::ranges::find_if(records, [](const auto* r) { return !r->isCompleted; });
    return open != records.end() ? *open : nullptr;
}

// Takes the first open record in record order, without sorting, and falls back to the last record
// when all are completed. With no records it names the first level of the first zone.
SpecificExpedition ZonesFacade::GetLastUnlockedExpedition() {
    const std::vector<ExpeditionLevelSaveData*> records = WalkedRecords();
    if (records.empty()) {
        return {FirstZone, 0};
    }
    const auto open = std::ranges::find_if(records, [](const auto* r) { return !r->isCompleted; });
    const ExpeditionLevelSaveData* chosen = open != records.end() ? *open : records.back();
    return {chosen->zoneName, chosen->levelIndex};
}

SpecificExpedition ZonesFacade::GetLastCompletedExpedition() {
    // Index -1 means nothing is completed yet, and it lets level 0 of the first zone win the
    // comparison below.
    SpecificExpedition last(FirstZone, -1);
    for (const ExpeditionLevelSaveData* record : WalkedRecords()) {
        // The zone outranks the level, so level 0 of a later zone beats level 5 of an earlier one,
        // whatever the record order.
        const bool later =
            record->zoneName > last.zoneName ||
            (record->zoneName == last.zoneName && record->levelIndex > last.levelIndex);
        if (record->isCompleted && later) {
            last = {record->zoneName, record->levelIndex};
        }
    }
    return last;
}

SpecificExpedition ZonesFacade::GetLastCompletedExpedition(ExpeditionZoneName zone) {
    const std::vector<ExpeditionLevelSaveData*> records = WalkedRecords(zone);
    if (records.empty()) {
        return {FirstZone, -1};
    }
    const auto highest = std::ranges::max(records, {}, &ExpeditionLevelSaveData::levelIndex);
    return {zone, highest->levelIndex};
}

// Picks the highest reached zone that has a record. The zone comparison comes first to avoid the
// costlier reached check for zones that could not win.
ExpeditionZoneName ZonesFacade::GetNextToPlayZoneName() {
    ExpeditionZoneName next = FirstZone;
    for (const ExpeditionLevelSaveData* record : WalkedRecords()) {
        if (record->zoneName > next && IsZoneReached(record->zoneName)) {
            next = record->zoneName;
        }
    }
    return next;
}

// Counts over the config, so levels without a record count as open too.
int ZonesFacade::TotalNonCompleteExpeditions() {
    int open = 0;
    for (const auto& zoneConfig : Zones()) {
        for (int level = 0; level < LevelCount(*zoneConfig); ++level) {
            open += GetZoneLevelSaveData(zoneConfig->ZoneName, level).isCompleted ? 0 : 1;
        }
    }
    return open;
}

// Counts the unbroken run of completed levels in config order. With three levels done in the first
// zone and two in the second it gives 5; a completed level behind an open one is not counted.
int ZonesFacade::GetCompletedLevelsAmount() {
    const SpecificExpedition last = GetLastCompletedExpedition();
    int counted = 0;
    for (const auto& zoneConfig : Zones()) {
        for (int level = 0; level < LevelCount(*zoneConfig); ++level) {
            if (!GetZoneLevelSaveData(zoneConfig->ZoneName, level).isCompleted) {
                return counted;
            }
            ++counted;
            // Stopping at the last completed level avoids looking up the next one, which could
            // create a record for it.
            if (SpecificExpedition(zoneConfig->ZoneName, level) == last) {
                return counted;
            }
        }
    }
    return counted;
}

// Numbers levels from 1 across all zones in config order. If the first zone has three levels,
// index 1 of the second zone is 3 + 1 + 1 = 5. For a zone missing from the config, all configured
// levels count as coming before.
int ZonesFacade::GetLevelNumber(ExpeditionZoneName zone, int levelIndex) {
    int before = 0;
    for (const auto& zoneConfig : Zones()) {
        if (zoneConfig->ZoneName == zone) {
            break;
        }
        before += LevelCount(*zoneConfig);
    }
    return before + levelIndex + 1;
}

// Resolves the item templates of level after level until one matches, with no cache in this class,
// so frequent calls repeat that work. The first match in config order wins.
std::optional<SpecificExpedition> ZonesFacade::GetExpeditionWithItem(const std::string& itemKey) {
    for (const auto& zoneConfig : Zones()) {
        for (int level = 0; level < LevelCount(*zoneConfig); ++level) {
            const auto items =
                LevelUniqueItems(zoneConfig->Levels[static_cast<std::size_t>(level)], assets_);
            const bool holds = std::ranges::any_of(items, [&](const LevelUniqueItem& item) {
                return item.resource && item.resource->key == itemKey;
            });
            if (holds) {
                return SpecificExpedition(zoneConfig->ZoneName, level);
            }
        }
    }
    return std::nullopt;
}

bool ZonesFacade::IsExpeditionWithItemIsAvailable(const ResourceBaseConfig& resourceConfig) {
    // Only unique resources with a key are tied to a level; everything else counts as available.
    if (resourceConfig.key.empty() || resourceConfig.sourceType != SourceType::Unique) {
        return true;
    }
    const auto expedition = GetExpeditionWithItem(resourceConfig.key);
    // A unique resource that no level holds is unavailable, not an error.
    return expedition && IsLevelUnlocked(expedition->zoneName, expedition->levelIndex);
}

std::optional<SpecificExpedition> ZonesFacade::GetExpeditionWithNpc(const std::string& npcGuid) {
    for (const auto& zoneConfig : Zones()) {
        for (int level = 0; level < LevelCount(*zoneConfig); ++level) {
            const NpcConfig* npc =
                zoneConfig->Levels[static_cast<std::size_t>(level)].npcConfig.Get();
            if (npc != nullptr && npc->Id == npcGuid) {
                return SpecificExpedition(zoneConfig->ZoneName, level);
            }
        }
    }
    return std::nullopt;
}

// An empty id means no character is needed. Unlike the item check, this asks whether the zone is
// unlocked, not whether the level is.
bool ZonesFacade::ExpeditionWithNpcIsAvailable(const std::string& npcId) {
    if (npcId.empty()) {
        return true;
    }
    const auto expedition = GetExpeditionWithNpc(npcId);
    if (!expedition) {
        engine::log::Error("Expedition with npc id \"" + npcId + "\" not found");
        return false;
    }
    return IsZoneUnlocked(expedition->zoneName);
}

// Only a zone's last level counts as completed while its run is still on: the others wait for
// the player to leave with the result.
void ZonesFacade::CompleteExpedition() {
    ExpeditionLevelSaveData& record = GetCurrentLevelSaveData();
    const auto zoneConfig = GetZoneConfig(record.zoneName);
    // With five levels in the zone, only index 4 gets past this. The completed check keeps a
    // repeat run from being counted as a new unique completion.
    if (!zoneConfig || record.levelIndex + 1 != LevelCount(*zoneConfig) || record.isCompleted) {
        return;
    }
    // The flag set here makes a later Complete skip its unique count. Saving and the remaining
    // counters are left to that call.
    record.isCompleted = true;
    ++Expeditions()->completedUniqueExpeditionsAmount;
}

void ZonesFacade::CompleteCurrentLevel() {
    Complete(GetCurrentLevelSaveData());
}

void ZonesFacade::CompleteLevel(ExpeditionZoneName zone, int levelIndex) {
    Complete(GetZoneLevelSaveData(zone, levelIndex));
}

// The level's run progress and seed are left alone; just the marker of being in an expedition is
// cleared and saved.
void ZonesFacade::LeaveIncompleteLevel() {
    const auto expeditions = Expeditions();
    expeditions->currentlyInExpedition = false;
    saveDataService_.SaveData(expeditions);
}

const std::vector<std::shared_ptr<const ExpeditionZoneConfigEditor>>& ZonesFacade::Zones() const {
    return configsService_.ExpeditionsConfig().expeditionZones;
}

std::shared_ptr<ExpeditionsSaveData> ZonesFacade::Expeditions() {
    return saveDataService_.LoadData<ExpeditionsSaveData>();
}

// The pointers lead into the save record itself, so changes made through them change the save
// data.
std::vector<ExpeditionLevelSaveData*> ZonesFacade::WalkedRecords() {
    std::vector<ExpeditionLevelSaveData*> records;
    for (auto& [key, record] : Expeditions()->expeditionsData) {
        // The key is parsed just to validate it; callers read zone and level from the record's own
        // fields.
        if (ParseExpeditionRecordKey(key)) {
            records.push_back(&record);
        } else if (loggedBadKeys_.insert(key).second) {
            engine::log::Error("Expedition level record \"" + key +
                               "\" has no zone:level key; it is kept and not read");
        }
    }
    return records;
}

std::vector<ExpeditionLevelSaveData*> ZonesFacade::WalkedRecords(ExpeditionZoneName zone) {
    std::vector<ExpeditionLevelSaveData*> records = WalkedRecords();
    std::erase_if(records, [zone](const auto* r) { return r->zoneName != zone; });
    return records;
}

bool ZonesFacade::MeetsTruckLevel(const ExpeditionZoneConfigEditor& zoneConfig) {
    // The vehicle index starts at 0 and the requirement at 1, so index 4 meets a required level of
    // 5.
    return garageProgressService_.GetVehicleCurrentLevelIndex() + 1 >= zoneConfig.RequiredCarLevel;
}

// Compares the number of completed records with the number of configured levels. Unlike
// IsZoneAllLevelsCompleted it creates no records, and a configured zone without levels counts as
// complete.
bool ZonesFacade::IsZoneComplete(ExpeditionZoneName zone) {
    const auto zoneConfig = GetZoneConfig(zone);
    if (!zoneConfig) {
        engine::log::Error("Expedition zone config for " + EnumText(zone) +
                           " is null, recheck the config file");
        return false;
    }
    const auto completed =
        std::ranges::count_if(WalkedRecords(zone), [](const auto* r) { return r->isCompleted; });
    return completed >= LevelCount(*zoneConfig);
}

// A reached zone with no open record does not end the search; the loop goes on to the next zone.
std::optional<SpecificExpedition> ZonesFacade::LastAvailableLevel() {
    for (const ExpeditionZoneName zone : EnumValues<ExpeditionZoneName>()) {
        if (IsZoneComplete(zone) || !IsZoneReached(zone)) {
            continue;
        }
        for (const ExpeditionLevelSaveData* record : WalkedRecords(zone)) {
            if (!record->isCompleted) {
                return SpecificExpedition(record->zoneName, record->levelIndex);
            }
        }
    }
    return std::nullopt;
}

bool ZonesFacade::IsZoneLevelReachedAndAvailable(ExpeditionZoneName zone, int levelIndex) {
    if (!IsZoneReachedAndAvailable(zone)) {
        return false;
    }
    const auto last = LastAvailableLevel();
    // With nothing open there is no limit. If the open level is index 3 of the second zone, index
    // 4 there fails, while any level of the first zone passes.
    return !last || last->levelIndex >= levelIndex || zone < last->zoneName;
}

// Finishes a run: the unique count rises on the first completion alone, the other two counters
// each time. The record should come from the object Expeditions() returns, since that object is
// what gets saved; the boss-fight blank lies outside it.
void ZonesFacade::Complete(ExpeditionLevelSaveData& record) {
    const auto expeditions = Expeditions();
    if (!record.isCompleted) {
        record.isCompleted = true;
        ++expeditions->completedUniqueExpeditionsAmount;
    }
    expeditions->currentlyInExpedition = false;
    ++record.timesExpeditionCompletedAmount;
    ++expeditions->completedExpeditionsAmount;
    // The next map's seed follows from the attempts counted so far; this method does not advance
    // that count.
    record.seed = GetSeedFor(record.zoneName, record.levelIndex, record.attemptsCount);
    saveDataService_.SaveData(expeditions);
    ResetCurrentLevelProgressSaveData();
}

#if ASHCAMP_DEBUG_TOOLS
void ZonesFacade::CompleteNextExpedition() {
    const auto& zones = Zones();
    for (const ExpeditionZoneName zone : EnumValues<ExpeditionZoneName>()) {
        // The enum value serves as a position in the config list, so this expects the zones to be
        // listed in enum order from zero.
        const auto index = static_cast<std::size_t>(zone);
        const int levels = index < zones.size() ? LevelCount(*zones[index]) : 0;
        for (int level = 0; level < levels; ++level) {
            // Called for its side effect: GetFirstNotCompletedLevel sees existing records only, so
            // missing ones are created first.
            GetZoneLevelSaveData(zone, level);
        }
        if (ExpeditionLevelSaveData* open = GetFirstNotCompletedLevel(zone)) {
            // Sets the flags directly, without touching the completion counters or saving.
            open->isCompleted = true;
            open->isNewBadgeViewed = true;
            newBadgeUpdated_.Raise();
            return;
        }
    }
}
#endif

}  // namespace game

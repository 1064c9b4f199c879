/*
 * Declares the save record for expedition progress: flags and counters, an optional run in
 * progress, and a dictionary of per-level records. The run in progress names its level by zone and
 * index, the same pair that Key takes to address the dictionary. The nested structs and the record
 * expose their stored members through a static Describe on an engine::Schema.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/schema/Schema.h"
#include "foundation/contracts/expeditions/ExpeditionType.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "foundation/utils/SerializableDictionary.h"
#include "persistence/records/BossRecords.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/MapSaveData.h"
#include "persistence/records/ResourceInfo.h"
#include "persistence/records/ZombieNestsData.h"

namespace game {

// The expedition run in progress.
struct CurrentExpeditionSaveData {
    // The defaults name VacationDistrict at index 0, so these fields by themselves do not show
    // whether a run was filled in; the presence of the enclosing optional does.
    ExpeditionZoneName currentExpeditionZoneName = ExpeditionZoneName::VacationDistrict;
    ExpeditionType currentExpeditionType = ExpeditionType::Expedition;
    int currentExpeditionLevelIndex = 0;
    std::uint32_t currentExpeditionSeed = 0;
    std::vector<ResourceInfo> collectedResources;
    std::vector<Equipment> collectedEquipment;
    int revivesAmount = 0;
    bool isDead = false;

    static void Describe(engine::Schema<CurrentExpeditionSaveData>& s);
};

// One zone level.
struct ExpeditionLevelSaveData {
    std::uint32_t seed = 0;
    // zoneName and levelIndex repeat the two parts of the dictionary key, so an entry taken out of
    // the map still tells which level it belongs to.
    ExpeditionZoneName zoneName = ExpeditionZoneName::VacationDistrict;
    int levelIndex = 0;
    bool isCompleted = false;
    bool isNewBadgeViewed = false;
    bool playedAtLeastOnce = false;
    std::vector<std::string> destroyedObjects;
    std::vector<std::string> openedChests;
    std::vector<DamagedResource> damagedResources;
    int killedZombies = 0;
    int timesExpeditionCompletedAmount = 0;
    int attemptsCount = 0;

    static void Describe(engine::Schema<ExpeditionLevelSaveData>& s);
};

// Level records by "zone number:level index".
class ExpeditionsDictionary final
    : public SerializableDictionary<std::string, ExpeditionLevelSaveData> {
public:
    // Build lookups and insertions with this one function; a key put together by hand in another
    // form would address a different entry.
    static std::string Key(ExpeditionZoneName zone, int levelIndex);
};

class ExpeditionsSaveData final : public SaveData {
public:
    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<ExpeditionsSaveData>& s);

    // The level choice resumes a run in progress.
    bool currentlyInExpedition = false;
    // An empty optional means that no run is stored. It is separate from currentlyInExpedition, so
    // code that changes one has to consider the other.
    std::optional<CurrentExpeditionSaveData> unfinishedExpeditionData;
    bool expeditionsButtonPressed = false;
    bool expeditionsBridgeClaimed = false;
    int completedExpeditionsAmount = 0;
    int completedUniqueExpeditionsAmount = 0;
    ExpeditionsDictionary expeditionsData;
    // Unix seconds of the last boss-ticket reset.
    std::int64_t lastTicketResetTime = 0;
    std::vector<GrantedLimitedRewards> grantedLimitedRewards;
    std::vector<BossStatistics> bossStatistics;
    ZombieNestsData zombieNests;
};

}  // namespace game

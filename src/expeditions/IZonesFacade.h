#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/contracts/expeditions/ExpeditionType.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/expeditions/SpecificExpedition.h"
#include "foundation/contracts/hub/IMapsService.h"
#include "foundation/utils/DebugToolsBuild.h"

namespace game {

class ExpeditionZoneConfigEditor;
class IEnemyExpeditionTrackerService;
class ResourceBaseConfig;
struct ExpeditionLevelConfigEditor;
struct ExpeditionLevelSaveData;

// The zones and levels: their configuration, which are reached and unlocked, one saved record
// per level, the seed of a level's next map, the run being played and what completing or
// leaving it does to the records. Nothing here fails towards the caller: a missing zone or
// level answers null, false or -1.
//
// Asking about a level by zone and index creates its record (not during a boss fight); new
// records reach storage with the next save of the expeditions record. Record references stay
// valid while the held expeditions record is (a cloud load replaces it).
class IZonesFacade : public IZonesQueries {
public:
    virtual ~IZonesFacade() = default;

    virtual IMapsService& MapsService() = 0;
    // The one spawn counter of the expeditions, made with the facade and living as long.
    virtual IEnemyExpeditionTrackerService& EnemyExpeditionTracker() = 0;
    virtual engine::Event<>& OnNewExpeditionBadgeUpdated() = 0;

    // The current run, set by the expedition loading step.
    virtual void SetCurrentZoneAndLevel(ExpeditionZoneName zone, int levelIndex,
                                        ExpeditionType type) = 0;
    virtual ExpeditionType GetCurrentType() const = 0;
    virtual int CurrentLevelIndex() const = 0;
    virtual std::shared_ptr<const ExpeditionZoneConfigEditor> GetCurrentZoneConfig() = 0;
    virtual const ExpeditionLevelConfigEditor* GetCurrentZoneLevelConfig() = 0;
    virtual ExpeditionLevelSaveData& GetCurrentLevelSaveData() = 0;

    // Configuration; null when the zone or the index is missing.
    virtual std::shared_ptr<const ExpeditionZoneConfigEditor> GetZoneConfig(
        ExpeditionZoneName zone) = 0;
    // 0 for a missing zone or an index out of range.
    virtual int GetRequiredCombatPower(ExpeditionZoneName zone, int levelIndex) = 0;

    // Records.
    virtual ExpeditionLevelSaveData& GetZoneLevelSaveData(ExpeditionZoneName zone,
                                                          int levelIndex) = 0;
    // Levels 0 .. n-1, n being the number of records the zone has.
    virtual std::vector<ExpeditionLevelSaveData*> GetZoneAllLevelsSaveData(
        ExpeditionZoneName zone) = 0;
    // Digits of zone, level and attempts joined; 0 when that is no unsigned 32-bit number.
    virtual std::uint32_t GetSeedFor(ExpeditionZoneName zone, int levelIndex,
                                     int attemptsCount) const = 0;
    // Clears the current level's run state; nothing is saved.
    virtual void ResetCurrentLevelProgressSaveData() = 0;
    virtual void SetNewBadgeViewed(ExpeditionLevelSaveData& record) = 0;

    // Reach and unlock.
    virtual bool IsZoneReached(ExpeditionZoneName zone) = 0;
    virtual bool IsZoneReachedAndAvailable(ExpeditionZoneName zone) = 0;
    virtual bool IsZoneUnlocked(ExpeditionZoneName zone) = 0;
    virtual bool IsZoneAllLevelsCompleted(ExpeditionZoneName zone) = 0;
    virtual bool IsLevelUnlocked(ExpeditionZoneName zone, int levelIndex) = 0;
    virtual bool IsLevelCompleted(ExpeditionZoneName zone, int levelIndex) = 0;
    virtual bool IsPreviousExpeditionAvailable(ExpeditionZoneName zone) = 0;
    virtual bool IsNewLevelAvailable(ExpeditionZoneName zone, int levelIndex, int combatPower) = 0;
    virtual bool IsNewExpeditionAvailableInZone(ExpeditionZoneName zone, int combatPower) = 0;
    virtual bool IsAllExpeditionsCompleted() = 0;

    // Progress.
    virtual ExpeditionLevelSaveData* GetFirstNotCompletedLevel(ExpeditionZoneName zone) = 0;
    virtual SpecificExpedition GetLastUnlockedExpedition() = 0;
    virtual ExpeditionZoneName GetNextToPlayZoneName() = 0;
    virtual int TotalNonCompleteExpeditions() = 0;
    virtual int GetCompletedLevelsAmount() = 0;
    // 1-based number of the level across all zones.
    virtual int GetLevelNumber(ExpeditionZoneName zone, int levelIndex) = 0;

    // By content: the first level, in configuration order, that holds it.
    virtual std::optional<SpecificExpedition> GetExpeditionWithItem(const std::string& itemKey) = 0;
    // True for an item without key or one that is not only unique; false when no level holds it.
    virtual bool IsExpeditionWithItemIsAvailable(const ResourceBaseConfig& resourceConfig) = 0;
    virtual std::optional<SpecificExpedition> GetExpeditionWithNpc(const std::string& npcGuid) = 0;
    // True for an empty id; false, logged, when no level holds the NPC.
    virtual bool ExpeditionWithNpcIsAvailable(const std::string& npcId) = 0;

    // Changes. CompleteExpedition marks only a zone's last level and saves nothing; the others
    // save the expeditions record at once.
    virtual void CompleteExpedition() = 0;
    virtual void CompleteCurrentLevel() = 0;
    virtual void CompleteLevel(ExpeditionZoneName zone, int levelIndex) = 0;
    virtual void LeaveIncompleteLevel() = 0;
#if ASHCAMP_DEBUG_TOOLS
    // Marks the first open level completed and its badge viewed; saves nothing.
    virtual void CompleteNextExpedition() = 0;
#endif
};

}  // namespace game

/*
 * Declares the facade through which other code asks about expedition zones and levels and reports
 * how a run ended. A caller names the zone, level and type with SetCurrentZoneAndLevel; the
 * current-level getters, the progress reset and CompleteCurrentLevel then work on that selection.
 * Private helpers fetch config and save data for the public queries, so little state is kept here:
 * the selection, the boss-fight blank, the keys already logged, the badge event and the tracker.
 */
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "combat/enemies/IEnemyExpeditionTrackerService.h"
#include "engine/di/Declarations.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/expeditions/ICurrentZone.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

class IAssets;
class IConfigsService;
class IEnemyExpeditionTrackerFactory;
class IGarageProgressService;
class ISaveDataService;
class MapTypeProvider;

// The zones over "expedition_config" and the level records of the expeditions record, which it
// loads at every call so it never holds a stale copy.
class ZonesFacade final : public IZonesFacade, public ICurrentZone {
public:
    using Deps =
        engine::Deps<IConfigsService, ISaveDataService, IMapsService, IGarageProgressService,
                     MapTypeProvider, IEnemyExpeditionTrackerFactory, IAssets>;
    using Contracts = engine::Contracts<IZonesFacade, IZonesQueries, ICurrentZone>;

    // The services are kept by reference and must outlive the facade.
    ZonesFacade(IConfigsService& configsService, ISaveDataService& saveDataService,
                IMapsService& mapsService, IGarageProgressService& garageProgressService,
                MapTypeProvider& mapTypeProvider,
                IEnemyExpeditionTrackerFactory& enemyExpeditionTrackerFactory, IAssets& assets);

    IMapsService& MapsService() override { return mapsService_; }
    IEnemyExpeditionTrackerService& EnemyExpeditionTracker() override {
        return *enemyExpeditionTracker_;
    }
    // Raised when a level's new badge is marked as viewed, so that badge displays can refresh.
    engine::Event<>& OnNewExpeditionBadgeUpdated() override { return newBadgeUpdated_; }

    // Call this before using the current-level members; until then they refer to level 0 of the
    // first zone.
    void SetCurrentZoneAndLevel(ExpeditionZoneName zone, int levelIndex,
                                ExpeditionType type) override;
    ExpeditionType GetCurrentType() const override { return currentType_; }
    int CurrentLevelIndex() const override { return currentLevelIndex_; }
    ExpeditionZoneName CurrentZoneName() const override { return currentZone_; }
    std::shared_ptr<const ExpeditionZoneConfigEditor> GetCurrentZoneConfig() override;
    const ExpeditionLevelConfigEditor* GetCurrentZoneLevelConfig() override;
    ExpeditionLevelSaveData& GetCurrentLevelSaveData() override;
    bool IsInExpedition() const override;
    bool IsBossFight() const override;
    int CurrentLevelNumber() override { return GetLevelNumber(currentZone_, currentLevelIndex_); }

    // Null when the config has no such zone.
    std::shared_ptr<const ExpeditionZoneConfigEditor> GetZoneConfig(
        ExpeditionZoneName zone) override;
    // Null for an unknown zone or an index outside its levels.
    const ExpeditionLevelConfigEditor* GetZoneLevelConfig(ExpeditionZoneName zone,
                                                          int levelIndex) override;
    int GetRequiredCombatPower(ExpeditionZoneName zone, int levelIndex) override;

    // Creates a missing record unless the current type is a boss fight, so it is not a read-only
    // query.
    ExpeditionLevelSaveData& GetZoneLevelSaveData(ExpeditionZoneName zone, int levelIndex) override;
    std::vector<ExpeditionLevelSaveData*> GetZoneAllLevelsSaveData(
        ExpeditionZoneName zone) override;
    std::uint32_t GetSeedFor(ExpeditionZoneName zone, int levelIndex,
                             int attemptsCount) const override;
    void ResetCurrentLevelProgressSaveData() override;
    // Does not save; the caller's next save carries the flag.
    void SetNewBadgeViewed(ExpeditionLevelSaveData& record) override;

    // Reached covers the parent map and the completed previous zone; the truck level is left to
    // the next two checks.
    bool IsZoneReached(ExpeditionZoneName zone) override;
    bool IsZoneReachedAndAvailable(ExpeditionZoneName zone) override;
    bool IsZoneUnlocked(ExpeditionZoneName zone) override;
    bool IsZoneAllLevelsCompleted(ExpeditionZoneName zone) override;
    bool IsLevelUnlocked(ExpeditionZoneName zone, int levelIndex) override;
    // Derived from the first open level of the zone, so it can differ from the record's own
    // isCompleted.
    bool IsLevelCompleted(ExpeditionZoneName zone, int levelIndex) override;
    bool IsPreviousExpeditionAvailable(ExpeditionZoneName zone) override;
    bool IsNewLevelAvailable(ExpeditionZoneName zone, int levelIndex, int combatPower) override;
    bool IsNewExpeditionAvailableInZone(ExpeditionZoneName zone, int combatPower) override;
    bool IsAllExpeditionsCompleted() override;

    // The pointer leads into the save data; null when no recorded level of the zone is open.
    ExpeditionLevelSaveData* GetFirstNotCompletedLevel(ExpeditionZoneName zone) override;
    SpecificExpedition GetLastUnlockedExpedition() override;
    // Level index -1 in the result means that nothing has been completed, so check it before using
    // it as an index.
    SpecificExpedition GetLastCompletedExpedition() override;
    SpecificExpedition GetLastCompletedExpedition(ExpeditionZoneName zone) override;
    ExpeditionZoneName GetNextToPlayZoneName() override;
    int TotalNonCompleteExpeditions() override;
    // Counts levels up to the first gap, unlike the saved counters, which count completions.
    int GetCompletedLevelsAmount() override;
    int GetLevelNumber(ExpeditionZoneName zone, int levelIndex) override;

    std::optional<SpecificExpedition> GetExpeditionWithItem(const std::string& itemKey) override;
    bool IsExpeditionWithItemIsAvailable(const ResourceBaseConfig& resourceConfig) override;
    std::optional<SpecificExpedition> GetExpeditionWithNpc(const std::string& npcGuid) override;
    bool ExpeditionWithNpcIsAvailable(const std::string& npcId) override;

    // For use while the run is still on. CompleteCurrentLevel follows when the player leaves, and
    // the unique completion is not counted twice.
    void CompleteExpedition() override;
    void CompleteCurrentLevel() override;
    void CompleteLevel(ExpeditionZoneName zone, int levelIndex) override;
    // Ends the run without counting a completion.
    void LeaveIncompleteLevel() override;
#if ASHCAMP_DEBUG_TOOLS
    void CompleteNextExpedition() override;
#endif

private:
    // The reference belongs to the config service, so it is fetched for each use and not stored.
    const std::vector<std::shared_ptr<const ExpeditionZoneConfigEditor>>& Zones() const;
    std::shared_ptr<ExpeditionsSaveData> Expeditions();
    // The records with a well-formed key, in record order; the others are logged once and kept.
    std::vector<ExpeditionLevelSaveData*> WalkedRecords();
    // Filters by the zone stored in the record and keeps record order, which need not be level
    // order.
    std::vector<ExpeditionLevelSaveData*> WalkedRecords(ExpeditionZoneName zone);
    bool MeetsTruckLevel(const ExpeditionZoneConfigEditor& zoneConfig);
    // Logs an error and returns false for a zone without config.
    bool IsZoneComplete(ExpeditionZoneName zone);
    // The first open record of the first reached zone that is not complete.
    std::optional<SpecificExpedition> LastAvailableLevel();
    bool IsZoneLevelReachedAndAvailable(ExpeditionZoneName zone, int levelIndex);
    // Shared end of CompleteCurrentLevel and CompleteLevel: counts, reseeds, saves, then resets
    // the current level's run progress.
    void Complete(ExpeditionLevelSaveData& record);

    IConfigsService& configsService_;
    ISaveDataService& saveDataService_;
    IMapsService& mapsService_;
    IGarageProgressService& garageProgressService_;
    MapTypeProvider& mapTypeProvider_;
    IAssets& assets_;
    engine::Event<> newBadgeUpdated_;
    ExpeditionZoneName currentZone_ = ExpeditionZoneName::VacationDistrict;
    int currentLevelIndex_ = 0;
    // Also decides whether a missing level record is created or replaced by the blank below.
    ExpeditionType currentType_ = ExpeditionType::Expedition;
    // Handed out during a boss fight for a level without a record; never stored.
    ExpeditionLevelSaveData bossFightBlank_;
    // Lives as long as the facade, so each bad key is reported once per instance.
    std::set<std::string> loggedBadKeys_;
    // Last: it is handed the finished facade.
    std::unique_ptr<IEnemyExpeditionTrackerService> enemyExpeditionTracker_;
};

}  // namespace game

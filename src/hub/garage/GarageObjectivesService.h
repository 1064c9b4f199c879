/*
 * Declares the garage objective service, which answers by car level and objective index from the
 * config and the saved record. Callers check affordability, start, poll the time left and then
 * claim; a claim raises two events, first a general one and then one carrying the level and index.
 * The methods check their own conditions, so a start or claim out of turn changes no objective's
 * progress. Pointers and references handed out lead into the config or the record and are not
 * owned by the caller.
 */
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"

namespace game {

class GarageSaveData;
class IAnalyticsService;
class IConfigsService;
class IGarageProgressService;
class IInventory;
class IItemsFactory;
class ISaveDataService;
class ITimeService;

// Starts, times and claims the garage objectives over the held garage record; keeps no state
// beyond the starts it already reported as unreadable.
class GarageObjectivesService final : public IGarageObjectivesService {
public:
    // Passed with each spend of a start, naming what the resources went to.
    static constexpr const char* START_SOURCE = "garage_start_objective";
    static constexpr const char* TIMER_NAME = "garage_upgrade";

    using Deps = engine::Deps<IGarageProgressService, ISaveDataService, IConfigsService, IInventory,
                              ITimeService, IItemsFactory, IAnalyticsService>;
    using Contracts = engine::Contracts<IGarageObjectivesService>;

    // Keeps references to all seven services, so they must outlive this object.
    GarageObjectivesService(IGarageProgressService& progress, ISaveDataService& saveDataService,
                            IConfigsService& configsService, IInventory& inventory,
                            ITimeService& timeService, IItemsFactory& itemsFactory,
                            IAnalyticsService& analytics)
        : progress_(progress),
          saveDataService_(saveDataService),
          configsService_(configsService),
          inventory_(inventory),
          timeService_(timeService),
          itemsFactory_(itemsFactory),
          analytics_(analytics) {}

    engine::Event<>& OnObjectiveClaimed() override { return objectiveClaimed_; }
    engine::Event<int, int>& OnSpecificObjectiveClaimed() override {
        return specificObjectiveClaimed_;
    }

    const CarLevelConfig* GetLevelConfig(int l) override;
    const CarLevelObjectivesConfig* GetLevelObjectiveConfig(int l, int o) override;
    void ForceCompleteObjective(int l, int o) override;
    bool IsObjectiveInProgress(int l, int o) override;
    bool IsObjectiveCompleted(int l, int o) override;
    // -1 when no unclaimed saved entry is found; check it before using it as an index.
    int GetCurrentObjectiveIndex() override;
    void StartObjective(int l, int o) override;
    int GetObjectiveSecondsLeft(int l, int o) override;
    bool CanAffordToStartObjective(int l, int o) override;
    // True only for the call that makes the claim; an objective unfinished or already claimed
    // gives false and raises no event.
    bool TryClaimObjective(int l, int o) override;
    bool IsObjectiveClaimed(int l, int o) override;
    bool IsAllLevelObjectivesClaimed(int l) override;
    bool IsAllObjectivesClaimed() override;
    int RemainingObjectivesForLevel(int l) override;
    int RemainingObjectivesInTotal() override;
    int GetCollectedGears(int l) override;
    int GetGearRequirement(int l) override;
    // Creates the entry if needed. The reference is good only until the record grows, so use it at
    // once.
    CarLevelObjectiveData& GetLevelObjectiveData(int l, int o) override;
    void SetStartTime(const std::string& startTime, int l, int o) override;
    const ResourcePack* GetPossibleRewardResources(int l, int o) override;
    const CarLevelObjectivesConfig* GetCurrentObjectiveConfig() override;
    bool ReadyToClaimObjectivesExist() override;
    std::optional<std::pair<int, int>> GetCarLevelAndIndexByConfig(
        const CarLevelObjectivesConfig& config) override;

private:
    std::shared_ptr<GarageSaveData> Record();
    // The saved entry when it exists; creates nothing.
    CarLevelObjectiveData* FindEntry(int l, int o);
    // Appends empty entries up to (l, o); a negative o appends no objective entry.
    void CreateObjectiveDataIfNeeded(int l, int o);
    // An unreadable start is reported once per text and reads as 0 left (completed).
    int SecondsLeft(const CarLevelObjectiveData& data);
    // Whether one pack of a price is met, by amount or by a collected unique item; it spends
    // nothing.
    bool Covers(const ResourcePack& pack);

    IGarageProgressService& progress_;
    ISaveDataService& saveDataService_;
    IConfigsService& configsService_;
    IInventory& inventory_;
    ITimeService& timeService_;
    IItemsFactory& itemsFactory_;
    IAnalyticsService& analytics_;
    engine::Event<> objectiveClaimed_;
    engine::Event<int, int> specificObjectiveClaimed_;
    // The start texts themselves, so two objectives with the same unreadable text share one
    // report.
    std::set<std::string> unreadableStartsLogged_;
};

}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Event.h"

namespace game {

struct CarLevelConfig;
struct CarLevelObjectivesConfig;
struct CarLevelObjectiveData;
struct ResourcePack;

// The garage's timed delivery objectives, by car level index l and objective index o (both
// 0-based). Status questions read the garage record against the server-synchronised now; the
// record grows lazily, and only StartObjective writes it to storage.
class IGarageObjectivesService {
public:
    virtual ~IGarageObjectivesService() = default;

    // Raised after a claim, before the specific event.
    virtual engine::Event<>& OnObjectiveClaimed() = 0;
    virtual engine::Event<int, int>& OnSpecificObjectiveClaimed() = 0;

    // Null outside the configuration.
    virtual const CarLevelConfig* GetLevelConfig(int l) = 0;
    virtual const CarLevelObjectivesConfig* GetLevelObjectiveConfig(int l, int o) = 0;
    // Moves a saved start back by the configured duration; creates no entries.
    virtual void ForceCompleteObjective(int l, int o) = 0;
    virtual bool IsObjectiveInProgress(int l, int o) = 0;
    // Started and less than one second left; an unreadable start counts as completed.
    virtual bool IsObjectiveCompleted(int l, int o) = 0;
    // The first unclaimed saved entry of the current level; -1 without one.
    virtual int GetCurrentObjectiveIndex() = 0;
    // Pays the price and saves the record at once. An unaffordable or already started
    // objective is refused (logged) and nothing is paid.
    virtual void StartObjective(int l, int o) = 0;
    virtual int GetObjectiveSecondsLeft(int l, int o) = 0;
    virtual bool CanAffordToStartObjective(int l, int o) = 0;
    // Completed and unclaimed only: visuals, claimed, specific claimed, then the car level.
    virtual bool TryClaimObjective(int l, int o) = 0;
    virtual bool IsObjectiveClaimed(int l, int o) = 0;
    virtual bool IsAllLevelObjectivesClaimed(int l) = 0;
    virtual bool IsAllObjectivesClaimed() = 0;
    virtual int RemainingObjectivesForLevel(int l) = 0;
    virtual int RemainingObjectivesInTotal() = 0;
    virtual int GetCollectedGears(int l) = 0;
    virtual int GetGearRequirement(int l) = 0;
    // The live entry inside the held record, created when missing.
    virtual CarLevelObjectiveData& GetLevelObjectiveData(int l, int o) = 0;
    virtual void SetStartTime(const std::string& startTime, int l, int o) = 0;
    // The first configured pack the inventory does not cover (its full amount); null when all
    // are covered or the objective has no configuration.
    virtual const ResourcePack* GetPossibleRewardResources(int l, int o) = 0;
    virtual const CarLevelObjectivesConfig* GetCurrentObjectiveConfig() = 0;
    virtual bool ReadyToClaimObjectivesExist() = 0;
    // (level, objective) of the first entry equal to that configuration, so a scene file's copy
    // finds its own; none when no entry equals it.
    virtual std::optional<std::pair<int, int>> GetCarLevelAndIndexByConfig(
        const CarLevelObjectivesConfig& config) = 0;
};

}  // namespace game

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "config/records/GarageConfig.h"
#include "engine/core/Event.h"
#include "foundation/contracts/hub/IGarageDialogs.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "persistence/records/GarageSaveData.h"

namespace objectives_test {

using namespace game;

// The garage's objectives by (level, objective): which are claimed, the current one, and the
// slot of each configuration by its reward (the tests give each a distinct one).
class Garage : public IGarageObjectivesService {
public:
    ~Garage() override;
    engine::Event<>& OnObjectiveClaimed() override { return claimed; }
    engine::Event<int, int>& OnSpecificObjectiveClaimed() override { return specificClaimed; }
    const CarLevelConfig* GetLevelConfig(int) override { return nullptr; }
    const CarLevelObjectivesConfig* GetLevelObjectiveConfig(int, int) override { return nullptr; }
    void ForceCompleteObjective(int, int) override {}
    bool IsObjectiveInProgress(int, int) override { return false; }
    bool IsObjectiveCompleted(int, int) override { return false; }
    int GetCurrentObjectiveIndex() override { return -1; }
    void StartObjective(int, int) override {}
    int GetObjectiveSecondsLeft(int, int) override { return 0; }
    bool CanAffordToStartObjective(int, int) override { return false; }
    // Refuses and changes nothing; a test claims through Claim instead.
    bool TryClaimObjective(int, int) override { return false; }
    bool IsObjectiveClaimed(int l, int o) override { return claimedSlots.contains({l, o}); }
    // Stays false even when claimedSlots holds all of a level's objectives.
    bool IsAllLevelObjectivesClaimed(int) override { return false; }
    bool IsAllObjectivesClaimed() override { return false; }
    int RemainingObjectivesForLevel(int) override { return 0; }
    int RemainingObjectivesInTotal() override { return 0; }
    int GetCollectedGears(int) override { return 0; }
    int GetGearRequirement(int) override { return 0; }
    // The same record is returned for any level and objective, so a change made through one slot
    // shows in the others.
    CarLevelObjectiveData& GetLevelObjectiveData(int, int) override { return data; }
    void SetStartTime(const std::string&, int, int) override {}
    const ResourcePack* GetPossibleRewardResources(int, int) override { return nullptr; }
    const CarLevelObjectivesConfig* GetCurrentObjectiveConfig() override { return current; }
    bool ReadyToClaimObjectivesExist() override { return false; }
    // Gives nullopt for a reward missing from slots. With slots[5] set to {1, 2}, a configuration
    // whose reward is 5 yields level 1, objective 2.
    std::optional<std::pair<int, int>> GetCarLevelAndIndexByConfig(
        const CarLevelObjectivesConfig& config) override;
    void Claim(int l, int o);
    engine::Event<> claimed;
    engine::Event<int, int> specificClaimed;
    std::set<std::pair<int, int>> claimedSlots;
    std::map<int, std::pair<int, int>> slots;
    const CarLevelObjectivesConfig* current = nullptr;
    CarLevelObjectiveData data;
};

class Truck : public IGarageProgressService {
public:
    ~Truck() override;
    engine::Event<int>& OnCarLevelUpdated() override { return levelUpdated; }
    engine::Event<int>& OnCarVisualsIndexChanged() override { return visualsChanged; }
    // Leaves level as it is; a test sets the field and raises levelUpdated.
    void IncreaseVehicleLevel() override {}
    void DecreaseVehicleLevel() override {}
    int GetVehicleCurrentLevelIndex() override { return level; }
    void SetVehicleVisualsIndex(int) override {}
    int GetVehicleVisualsIndex() override { return 0; }
    engine::Event<int> levelUpdated, visualsChanged;
    int level = 0;
};

class GarageOpenings : public IGarageDialogs {
public:
    ~GarageOpenings() override;
    // Counts the opening and drops the callback without running it; focused keeps its earlier
    // value.
    void OpenGarageDialog(std::function<void()>) override { ++opened; }
    void OpenGarageDialogOn(int objectiveIndex) override {
        ++opened;
        focused = objectiveIndex;
    }
    int opened = 0;
    // Stays -1 until a dialog is opened on an objective, which tells that apart from index 0.
    int focused = -1;
};

}  // namespace objectives_test

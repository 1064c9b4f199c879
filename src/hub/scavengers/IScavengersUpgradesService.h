#pragma once

#include "engine/core/Event.h"
#include "engine/format/DateTime.h"

namespace game {

struct ScavengersLevelConfig;

// The scavenger levels and their timed upgrade tasks, held in the scavengers record.
class IScavengersUpgradesService {
public:
    virtual ~IScavengersUpgradesService();
    virtual bool IsUpgradeClaimed(int levelIndex, int upgradeIndex) = 0;
    // Pays the requirements and starts the timer; refused, logged, when one is not held.
    virtual void StartUpgrade(int levelIndex, int upgradeIndex) = 0;
    // Claims a started task whatever its time left.
    virtual void FinishUpgrade(int levelIndex, int upgradeIndex) = 0;
    virtual bool IsUpgradeInProgress(int levelIndex, int upgradeIndex) = 0;
    // Negative once over; 0, logged, for a task not started.
    virtual double GetUpgradeSecondsLeft(int levelIndex, int upgradeIndex) = 0;
    virtual engine::DateTime GetUpgradeStartTime(int levelIndex, int upgradeIndex) = 0;
    virtual bool IsLevelCompleted(int levelIndex) = 0;
    virtual bool IsLevelUpgradeLocked(int levelIndex, int upgradeIndex) = 0;
    virtual int GetCurrentLevelIndex() = 0;
    // The task ends now.
    virtual void SkipUpgrade(int levelIndex, int upgradeIndex) = 0;
    virtual void UpdateUpgradeStartTime(int levelIndex, int upgradeIndex,
                                        engine::DateTime newTime) = 0;
    // The new current level index.
    virtual engine::Event<int>& OnNewLevel() = 0;
    virtual engine::Event<int, int>& OnUpgradeClaim() = 0;
    virtual bool IsConfigForLevelExist(int levelIndex) = 0;
    // Null for an index without a level.
    virtual const ScavengersLevelConfig* GetConfig(int levelIndex) = 0;
    virtual int GetTotalExperienceForLevel(int levelIndex) = 0;
    virtual int GetClaimedExperienceForLevel(int levelIndex) = 0;
    virtual void ForceIncreaseLevel() = 0;
    virtual void ForceDecreaseLevel() = 0;
};

}  // namespace game

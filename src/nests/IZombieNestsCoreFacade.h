#pragma once

#include <cstdint>

#include "nests/core/IZombieNestsLevels.h"
#include "nests/run/IZombieNestsCalculator.h"
#include "nests/run/IZombieNestsSaveService.h"

namespace game {

class IZombieNestsAnalyticsService;
class IZombieNestsGasMasksService;
class IZombieNestsPiggyBankService;

// Whether a nest is active, its level, seed and mutagen, and a level's reward.
class IZombieNestsGlobalProgressService {
public:
    virtual ~IZombieNestsGlobalProgressService();
    virtual bool HasUnfinishedNestData() = 0;
    // Sets the in-memory active flag; with `resetUnfinishedData` the unfinished nest becomes a
    // new empty one (active) or none (inactive).
    virtual void SetNestActive(bool state, bool resetUnfinishedData) = 0;
    // Mutagen collected so far in the unfinished nest.
    virtual int GetCurrentNestCollectedMutagen() = 0;
    // Adds, never beyond the level's total.
    virtual void AddCollectedMutagenToCurrentNest(int amount) = 0;
    virtual bool IsNestsActive() = 0;
    virtual std::uint32_t GetCurrentSeed() = 0;
    // The level of the nest being played.
    virtual int GetCurrentLevel() = 0;
    // Pays the level's full reward (boosted while a booster is held) into the inventory and
    // the piggy banks.
    virtual void GiveLevelMutagen(int levelNumber) = 0;
};

// The zombie-nests mode as the game reaches it, and the life of one nest run.
class IZombieNestsCoreFacade {
public:
    virtual ~IZombieNestsCoreFacade();
    virtual IZombieNestsGlobalProgressService& GlobalProgress() = 0;
    virtual IZombieNestsSaveService& Saves() = 0;
    virtual IZombieNestsCalculator& Calculator() = 0;
    virtual IZombieNestsLevels& Levels() = 0;
    virtual IZombieNestsPiggyBankService& PiggyBank() = 0;
    virtual IZombieNestsGasMasksService& GasMasks() = 0;
    virtual IZombieNestsAnalyticsService& Analytics() = 0;
    // A new run of `level`; unless free it spends the entry price in gas masks first, and a
    // refused spend starts nothing. A custom seed of -1 takes the level's own.
    virtual void StartZombieNest(int level, bool isFree, int customSeed) = 0;
    // Ends the running nest as won: the reward is paid and the level completed.
    virtual void FinishZombieNest() = 0;
    // Resumes the unfinished nest run.
    virtual void ContinueZombieNest() = 0;
    // Ends the running nest as lost; its mutagen is dropped.
    virtual void FailZombieNest() = 0;
    // Drops the running nest without reward or failure event, as if never started (its level
    // could not be built), and goes back to the current hub.
    virtual void AbandonZombieNest() = 0;
};

}  // namespace game

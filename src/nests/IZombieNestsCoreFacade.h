#pragma once

#include "foundation/contracts/nests/IZombieNestsLevelsService.h"
#include "nests/run/IZombieNestsCalculator.h"
#include "nests/run/IZombieNestsSaveService.h"

namespace game {

class IZombieNestsGlobalProgressService {
public:
    virtual ~IZombieNestsGlobalProgressService();
    virtual bool HasUnfinishedNestData() = 0;
    // The level of the nest being played.
    virtual int GetCurrentLevel() = 0;
    // Mutagen collected so far in the unfinished nest.
    virtual int GetCurrentNestCollectedMutagen() = 0;
};

// The zombie-nests mode as the game flow reaches it.
class IZombieNestsCoreFacade {
public:
    virtual ~IZombieNestsCoreFacade();
    virtual IZombieNestsGlobalProgressService& GlobalProgress() = 0;
    virtual IZombieNestsLevelsService& Levels() = 0;
    virtual IZombieNestsSaveService& Saves() = 0;
    virtual IZombieNestsCalculator& Calculator() = 0;
    // Resumes the unfinished nest run.
    virtual void ContinueZombieNest() = 0;
};

}  // namespace game

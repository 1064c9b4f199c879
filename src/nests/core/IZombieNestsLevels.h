#pragma once

#include "foundation/contracts/nests/IZombieNestsLevelsService.h"

namespace game {

// The numbered nest levels and areas: which are completed, which comes next, whether the
// player may enter it. Area a of n levels holds levels n(a-1)+1 .. na.
class IZombieNestsLevels : public IZombieNestsLevelsService {
public:
    // Appends the next level only; a negative number is logged.
    virtual void CompleteLevel(int level) = 0;
    virtual void CompleteArea(int area) = 0;
    // Pays the rewards of every remaining level of the current area; completes none.
    virtual void CollectTotalMutagenForArea() = 0;
    virtual int GetLastUncompletedAreaNumber() = 0;
    virtual int GetMutagenForUncompletedArea(int area) = 0;
    // Which of the map's area pictures an area shows.
    virtual int CalculateAreaWidgetNumber(int area) = 0;
    virtual int GetAreaNestsCount() = 0;
    virtual int GetTotalLevelsCount() = 0;
    // The highest level from `level` whose requirement is within 80 % of the player's power;
    // 0 when none is.
    virtual int GetLastLevelForAutoComplete(int level) = 0;
    virtual bool CanCompleteArea(int area) = 0;
    virtual bool IsLevelCompleted(int level) = 0;
    virtual bool IsAreaLevelsCompleted(int area) = 0;
    virtual bool IsLevelInCurrentArea(int level) = 0;
    virtual bool IsAllLevelsCompleted() = 0;
    virtual bool IsUncompletedLevelEnterAvailable() = 0;
    virtual bool IsEnoughCombatPowerToEnter(int level) = 0;
};

}  // namespace game

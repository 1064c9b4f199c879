#pragma once

namespace game {

// The zombie-nest levels the player has completed.
class IZombieNestsLevelsService {
public:
    virtual ~IZombieNestsLevelsService() = default;
    // The last completed level number plus 1; 1 when none is completed.
    virtual int GetLastUncompletedLevelNumber() = 0;
};

}  // namespace game

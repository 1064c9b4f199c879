/*
 * Picks the map's sequence for the last uncompleted area: a finished area wins over a pending
 * level, so LastLevelCompletionProcessed is read only while the area still has levels to do.
 */
#include "nests/ui/ZombieNestsMapSequence.h"

#include "nests/core/IZombieNestsLevels.h"
#include "persistence/records/ZombieNestsData.h"

namespace game {

ZombieNestsMapSequence ZombieNestsMapSequence::For(IZombieNestsLevels& levels,
                                                   const ZombieNestsData& nests) {
    const int area = levels.GetLastUncompletedAreaNumber();
    if (levels.IsAreaLevelsCompleted(area)) {
        return {Kind::AreaCompleted, area};
    }
    if (nests.LastLevelCompletionProcessed) {
        return {Kind::Regular, area};
    }
    return {Kind::LevelCompleted, area};
}

}  // namespace game

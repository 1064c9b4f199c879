#pragma once

namespace game {

class IZombieNestsLevels;
struct ZombieNestsData;

// Which layout sequence the nests map plays when it opens, for which area.
struct ZombieNestsMapSequence {
    enum class Kind {
        AreaCompleted,   // every level of the area is done: its slide to the next one
        Regular,         // nothing new to show
        LevelCompleted,  // a level was completed and its dissolve not yet shown
    };
    Kind kind = Kind::Regular;
    int area = 1;

    // Reads the area before a caller marks a finished area completed.
    static ZombieNestsMapSequence For(IZombieNestsLevels& levels, const ZombieNestsData& nests);
};

}  // namespace game

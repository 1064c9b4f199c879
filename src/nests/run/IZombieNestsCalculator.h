#pragma once

namespace game {

// The mutagen a nest level holds, from the nests balance.
class IZombieNestsCalculator {
public:
    virtual ~IZombieNestsCalculator() = default;
    // The level's regular-barrel mutagen shared by the regular barrels it keeps; 0 when it
    // keeps none.
    virtual int CalculateMutagenPerRegularBarrel(int level) = 0;
    virtual int CalculateMutagenFromFinalBarrels(int level) = 0;
    // The level's regular plus final-barrel mutagen.
    virtual int CalculateTotalMutagensToCollect(int level) = 0;
};

}  // namespace game

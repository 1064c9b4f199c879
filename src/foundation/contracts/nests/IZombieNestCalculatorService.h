#pragma once

namespace game {

// Mutagen amounts of the zombie-nest levels, from the nests balance.
class IZombieNestCalculatorService {
public:
    virtual ~IZombieNestCalculatorService() = default;
    // The level's regular plus final-barrel mutagen.
    virtual int CalculateTotalMutagensToCollect(int level) = 0;
};

}  // namespace game

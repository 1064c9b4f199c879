#pragma once

namespace game {

// The running nest's progress as the resource collector credits mutagen into it.
class IZombieNestsGameplayProgress {
public:
    virtual ~IZombieNestsGameplayProgress() = default;
    // Adds to the unfinished nest's mutagen counter.
    virtual void AccumulateMutagen(int amount) = 0;
};

// One run of a zombie nest; bound only in a zombie-nest scene.
class IZombieNestsGameplayFacade {
public:
    virtual ~IZombieNestsGameplayFacade() = default;
    virtual IZombieNestsGameplayProgress& GameplayProgress() = 0;
};

}  // namespace game

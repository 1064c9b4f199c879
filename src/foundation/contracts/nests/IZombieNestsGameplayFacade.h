#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

// The running nest's progress as the resource collector credits mutagen into it.
class IZombieNestsGameplayProgress {
public:
    virtual ~IZombieNestsGameplayProgress() = default;
    // Adds to the unfinished nest's mutagen counter.
    virtual void AccumulateMutagen(int amount) = 0;
    // Mutagen collected in the running nest; 0 (logged) while no nest is active.
    virtual int GetCollectedMutagen() = 0;
};

// The level's barrels as the player's side finds the next one.
class IZombieNestBarrelsQueries {
public:
    virtual ~IZombieNestBarrelsQueries() = default;
    // The regular or final barrel with the smallest z (on a tie the first scanned, regular
    // before final); null while no barrel is registered.
    virtual const engine::Transform* GetBarrelWithLowestCoordinateZ() const = 0;
};

// The places where a revived player re-enters the nest level.
class IZombieNestRevivePointsQueries {
public:
    virtual ~IZombieNestRevivePointsQueries() = default;
    // The registered revive point nearest to `to` (on a tie the earlier registered); null
    // while none is registered.
    virtual const engine::Transform* GetClosestRevivePoint(const engine::Vector3& to) const = 0;
};

// One run of a zombie nest; bound only in a zombie-nest scene.
class IZombieNestsGameplayFacade {
public:
    virtual ~IZombieNestsGameplayFacade() = default;
    // Where the player enters the level: the nest's player spawn point, (0, 1, 0) until one
    // reports its position.
    virtual engine::Vector3 PlayerSpawnPosition() const = 0;
    virtual IZombieNestsGameplayProgress& GameplayProgress() = 0;
    virtual IZombieNestBarrelsQueries& BarrelsRegistry() = 0;
    virtual IZombieNestRevivePointsQueries& RevivePointsRegistry() = 0;
};

// The project-wide nests core's hold on the run whose scene was built last, so services that
// outlive the nest scene reach its run.
class IZombieNestsCoreGameplay {
public:
    virtual ~IZombieNestsCoreGameplay() = default;
    // Null until a nest scene is built, and again once its run is gone.
    virtual IZombieNestsGameplayFacade* Gameplay() = 0;
    // Called by the run's facade when it is made, and with null when it goes.
    virtual void SetGameplay(IZombieNestsGameplayFacade* gameplay) = 0;
};

}  // namespace game

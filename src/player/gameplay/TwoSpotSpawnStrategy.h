#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/player/IPlayerSpawnStrategy.h"

namespace game {

class IPlayerSpawnerService;

// A scene kind that places the player at one of two spots, whichever its rule picks now; a
// revived player comes back there too.
class TwoSpotSpawnStrategy : public IPlayerSpawnStrategy {
public:
    engine::Vector3 GetCurrentSpawnSpot() final;
    void StartSpawnSequence() final;

protected:
    // The names are for the log when a spot's scene has gone.
    TwoSpotSpawnStrategy(IPlayerSpawnerService& spawner, engine::Transform& first,
                         const char* firstName, engine::Transform& second, const char* secondName)
        : spawner_(spawner),
          first_(&first),
          second_(&second),
          firstName_(firstName),
          secondName_(secondName) {}

    virtual bool PicksFirst() = 0;

private:
    IPlayerSpawnerService& spawner_;
    engine::Ref<engine::Transform> first_;
    engine::Ref<engine::Transform> second_;
    const char* firstName_;
    const char* secondName_;
};

}  // namespace game

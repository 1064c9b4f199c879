/*
 * Hands the object's position to the run during injection. It is read just once, so a later move
 * of the object does not change the spawn point.
 */
#include "nests/gameplay/ZombieNestPlayerSpawnPoint.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

void ZombieNestPlayerSpawnPoint::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ZombieNestPlayerSpawnPoint::Construct);
}

void ZombieNestPlayerSpawnPoint::Construct(IZombieNestsGameplayServices& gameplay) {
    gameplay.SetPlayerSpawnPoint(transform()->Position());
}

}  // namespace game

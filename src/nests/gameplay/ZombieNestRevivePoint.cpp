/*
 * Enters the object's transform in the run's revive registry at injection and takes it out again
 * on destruction.
 */
#include "nests/gameplay/ZombieNestRevivePoint.h"

#include "engine/di/Instantiator.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

void ZombieNestRevivePoint::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ZombieNestRevivePoint::Construct);
}

void ZombieNestRevivePoint::Construct(IZombieNestsGameplayServices& gameplay) {
    registry_ = &gameplay.RevivePointsRegistry();
    registry_->RegisterRevivePoint(transform());
}

void ZombieNestRevivePoint::OnDestroy() {
    // A point that was never injected was never registered, so there is nothing to take back.
    if (registry_ != nullptr) {
        registry_->UnregisterRevivePoint(transform());
    }
}

}  // namespace game

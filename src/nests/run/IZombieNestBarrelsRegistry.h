#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"

namespace game {

class IZombieNestBarrel;

// The barrels of the nest level, regular and final, each kind in registration order.
// Registering a listed barrel and unregistering an unlisted one do nothing.
class IZombieNestBarrelsRegistry : public IZombieNestBarrelsQueries {
public:
    virtual const std::vector<IZombieNestBarrel*>& Barrels() const = 0;
    virtual const std::vector<IZombieNestBarrel*>& FinalBarrels() const = 0;
    // The mutagen in the drop stages of every registered barrel, dropped stages included.
    virtual int GetMutagenInBarrelsAmount() const = 0;
    virtual void RegisterBarrel(IZombieNestBarrel& barrel) = 0;
    virtual void UnregisterBarrel(IZombieNestBarrel& barrel) = 0;
    virtual void RegisterFinalBarrel(IZombieNestBarrel& barrel) = 0;
    virtual void UnregisterFinalBarrel(IZombieNestBarrel& barrel) = 0;
    // Drops the barrels not in play: those found destroyed in the saved run stay listed while
    // the excess barrels are drawn, so a continued run draws the same ones.
    virtual void UnregisterBarrelsOutOfPlay() = 0;
    // The barrel whose transform `GetBarrelWithLowestCoordinateZ` gives.
    virtual IZombieNestBarrel* NextBarrel() const = 0;
    // The barrel nearest to `to` (on a tie the first scanned, regular before final); null
    // while none is registered.
    virtual IZombieNestBarrel* GetClosestBarrel(const engine::Vector3& to) const = 0;
    // Raised for both kinds.
    virtual engine::Event<IZombieNestBarrel&>& OnBarrelRegistered() = 0;
    virtual engine::Event<IZombieNestBarrel&>& OnBarrelUnregistered() = 0;
};

}  // namespace game

#pragma once

#include <vector>

#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"

namespace game {

class IZombieNestBarrel;

// The barrels of the nest level, in registration order.
class IZombieNestBarrelsRegistry : public IZombieNestBarrelsQueries {
public:
    virtual const std::vector<IZombieNestBarrel*>& Barrels() const = 0;
    virtual const std::vector<IZombieNestBarrel*>& FinalBarrels() const = 0;
    // The amounts in the drop stages of every registered barrel.
    virtual int GetMutagenInBarrelsAmount() const = 0;
    // Removes a registered regular barrel.
    virtual void UnregisterBarrel(IZombieNestBarrel& barrel) = 0;
};

}  // namespace game

#pragma once

#include "config/records/ItemType.h"

namespace game {

// How the avatar shows what is worn in a slot.
class IPlayerRigStrategy {
public:
    virtual ~IPlayerRigStrategy() = default;
    // Shows the part worn in the slot, or the slot's default part.
    virtual void SetRigPart(ItemType slot) = 0;
};

}  // namespace game

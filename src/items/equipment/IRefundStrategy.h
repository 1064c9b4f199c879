#pragma once

#include "items/equipment/ItemList.h"

namespace game {

// One refund request: what it would give, and carrying it out against the inventory.
class IRefundStrategy {
public:
    virtual ~IRefundStrategy() = default;
    // Empty when there is nothing to refund.
    virtual ItemList GetRefundedItems() = 0;
    // False, with nothing changed, when the request is refused.
    virtual bool Refund() = 0;
};

}  // namespace game

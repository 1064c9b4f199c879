#pragma once

#include <string>

namespace game {

class Resource;
struct Equipment;

// One change of a resource stock, for analytics.
struct ResourceMovementData {
    const game::Resource* Resource = nullptr;
    int ChangeAmount = 0;
    int AmountBeforeTransaction = 0;
    std::string Source;
};

// One piece of equipment gained (+1) or lost (-1), with the identical pieces held before.
struct EquipmentResourceMovementData {
    const game::Equipment* Equipment = nullptr;
    int ChangeAmount = 0;
    int AmountBeforeTransaction = 0;
    std::string Source;
};

}  // namespace game

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/contracts/hub/IRepairDialogItems.h"
#include "foundation/contracts/items/UniqueItemTemplate.h"

namespace game {

// The unique items a repair dialog still asks for, in its order: completed rows are passed
// over, and so are materials (keys no unique-item template grants), which the dialog of a
// building with a unique reward lists beside them, as the garage door's Wood.
std::vector<UniqueItemTemplate> RepairUniqueItems(
    const std::vector<RepairItemState>& rows,
    const std::function<const UniqueItemTemplate*(const std::string& key)>& templateOf);

}  // namespace game

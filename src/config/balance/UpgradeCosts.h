#pragma once

#include <vector>

#include "engine/schema/MemberField.h"
#include "engine/schema/Schema.h"

namespace game {

// Entry i is the price of the upgrade from level i + 1 to level i + 2.
struct UpgradeCosts {
    std::vector<int> scrapCost;
    std::vector<int> cashCost;

    UpgradeCosts();

    static void Describe(engine::Schema<UpgradeCosts>& schema);
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "config/balance/ItemHolders.h"
#include "engine/schema/MemberField.h"
#include "engine/schema/Schema.h"

namespace game {

class DatabaseConfig;
struct ResourcePack;

// Remote replacement of an offer's items and timing, keyed by the offer identifier. A duration
// above 0 replaces the offer's configured one; -1 keeps it.
struct ItemPackArrayOverride {
    std::string identifier;
    std::vector<ResourceHolder> items;
    int duration = -1;
    int interval = -1;

    // One pack per item, in order, with the database's first resource of the item's key. An
    // item whose key has no resource is left out (logged), so no pack without a resource
    // reaches a grant.
    std::vector<ResourcePack> ToResourcePacks(const DatabaseConfig& database) const;

    static void Describe(engine::Schema<ItemPackArrayOverride>& schema);
};

}  // namespace game

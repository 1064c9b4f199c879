#pragma once

#include <string>
#include <vector>

#include "engine/schema/MemberField.h"
#include "engine/schema/Schema.h"

namespace game {

// A granted resource: so many of the resource with this key.
struct ResourceHolder {
    int count = 0;
    std::string key;

    static void Describe(engine::Schema<ResourceHolder>& schema);
};

// Remote replacement of an offer's items and timing, keyed by the offer identifier. A duration
// above 0 replaces the offer's configured one; -1 keeps it.
struct ItemPackArrayOverride {
    std::string identifier;
    std::vector<ResourceHolder> items;
    int duration = -1;
    int interval = -1;

    static void Describe(engine::Schema<ItemPackArrayOverride>& schema);
};

}  // namespace game

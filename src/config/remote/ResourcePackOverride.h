#pragma once

#include <string>
#include <utility>

#include "engine/schema/MemberField.h"
#include "engine/schema/Schema.h"

namespace game {

// A resource and an amount in the remote override records, compared by value.
struct ResourcePackOverride {
    std::string resourceKey;
    int amount = 0;

    ResourcePackOverride() = default;
    ResourcePackOverride(std::string resourceKey, int amount)
        : resourceKey(std::move(resourceKey)), amount(amount) {}

    friend bool operator==(const ResourcePackOverride&, const ResourcePackOverride&) = default;

    static void Describe(engine::Schema<ResourcePackOverride>& schema);
};

}  // namespace game

#pragma once

#include <string>
#include <utility>

#include "engine/schema/MemberField.h"
#include "engine/schema/Schema.h"

namespace game {

// So many of the resource with this configuration key.
struct ResourceData {
    std::string key;
    int amount = 0;

    ResourceData() = default;
    ResourceData(std::string key, int amount) : key(std::move(key)), amount(amount) {}

    friend bool operator==(const ResourceData&, const ResourceData&) = default;

    static void Describe(engine::Schema<ResourceData>& schema);
};

}  // namespace game

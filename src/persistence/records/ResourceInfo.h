/*
 * Defines a resource's saved entry as a value that can be compared and used as a key in hashed
 * containers.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "engine/schema/Schema.h"
#include "persistence/records/NullableText.h"

namespace game {

// The saved entry of one resource.
struct ResourceInfo {
    // An absent key and an empty one compare unequal.
    NullableText Key;
    int Amount = 0;
    bool IsNew = false;

    ResourceInfo() = default;
    ResourceInfo(std::string key, int amount, bool isNew)
        : Key(std::move(key)), Amount(amount), IsNew(isNew) {}

    // Equal only when key, amount and flag all match.
    friend bool operator==(const ResourceInfo&, const ResourceInfo&) = default;

    static void Describe(engine::Schema<ResourceInfo>& s);
};

}  // namespace game

template <>
struct std::hash<game::ResourceInfo> {
    std::size_t operator()(const game::ResourceInfo& info) const noexcept {
        // Folds in the same three members that == compares, so equal entries get equal hashes.
        // Changing a member while the entry is a key in a hashed container would break its lookup.
        std::size_t seed = std::hash<game::NullableText>{}(info.Key);
        seed = seed * 31 + std::hash<int>{}(info.Amount);
        return seed * 31 + std::hash<bool>{}(info.IsNew);
    }
};

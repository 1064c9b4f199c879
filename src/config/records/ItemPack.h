#pragma once

#include <cstddef>

#include "engine/schema/Schema.h"

namespace game {

// So many of something a reward, price or loot table names; the kinds add what.
struct ItemPack {
    int amount = 0;

    ItemPack() = default;
    ItemPack(const ItemPack&) = default;
    ItemPack& operator=(const ItemPack&) = default;
    virtual ~ItemPack() = default;

    // Symmetric: the same kind with equal members.
    virtual bool Equals(const ItemPack& other) const = 0;
    virtual std::size_t Hash() const = 0;

    static void Describe(engine::Schema<ItemPack>& s);
};

inline bool operator==(const ItemPack& a, const ItemPack& b) {
    return a.Equals(b);
}

}  // namespace game

#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace game {

class LootDrop;

// The scene's resource and equipment drops still lying or flying, so that the end of a run
// can wait for them and collect the rest at once.
class ILootDropHolder {
public:
    virtual ~ILootDropHolder() = default;
    virtual const std::vector<engine::Ref<LootDrop>>& LootDrops() const = 0;
    virtual void Add(LootDrop& drop) = 0;
    // Nothing happens for a drop not listed.
    virtual void Remove(LootDrop& drop) = 0;
    // Grants every listed drop still lying now, first to last, and empties the list.
    virtual void ForceCollect() = 0;
};

}  // namespace game

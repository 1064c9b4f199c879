#pragma once

#include "items/equipment/ItemList.h"

namespace game {

class IInventory;
class MergeBuilder;

struct MergeAllOutcome {
    // One result piece per merge, in merge order.
    ItemList results;
    // The pieces held before the batch that a merge used, in their inventory order.
    ItemList consumed;
};

// Merges whatever can merge, quality by quality from the lowest, best targets first; a result
// may merge again in the same batch. Stops after kMaxMergeAllPasses gatherings of targets.
inline constexpr int kMaxMergeAllPasses = 1001;
MergeAllOutcome MergeAll(IInventory& inventory, MergeBuilder& builder);

}  // namespace game

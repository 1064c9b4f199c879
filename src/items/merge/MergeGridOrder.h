#pragma once

#include <vector>

#include "items/equipment/ItemList.h"

namespace game {

class IInventory;
class IMergeBuilder;
class MergeBuilder;

// What the merge panel's grid lists, in its order. Items are the held ones (pieces and tokens);
// the lists are rebuilt on every change, so they never outlive one refresh.
namespace merge_grid {

// Same piece (by ID) or same token (by key).
bool SameEntry(const IItem& a, const IItem& b);
bool Contains(const ItemList& list, const IItem& item);

// The held pieces but Legendary and R-grade Legendary ones, then the held tokens, grouped by
// quality (groups in the order the inventory sorts them), inside a group by type, level
// (highest first) and name; then every piece that could be a target, each put on top in turn.
std::vector<IItem*> Ordered(IInventory& inventory, MergeBuilder& probe);
// With a selection: only the target's type, candidates on top (the last met first), the target
// first of all.
std::vector<IItem*> ForSelection(std::vector<IItem*> items, const IMergeBuilder& selection);
// The builder, reset, takes the item as a target and finds enough candidates for its rule.
bool IsMergeableTarget(MergeBuilder& probe, const IItem& item, bool excludeEquiped);

}  // namespace merge_grid
}  // namespace game

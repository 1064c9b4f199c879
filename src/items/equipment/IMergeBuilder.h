#pragma once

#include <memory>

#include "items/equipment/ItemList.h"

namespace game {

class MergeRulesConfig;

enum class MergeResult : int {
    Added = 0,
    Removed = 1,
    Failed = 2,
};

// One merge selection: the target first, then the picked ingredients, with the candidates
// recomputed after every change.
class IMergeBuilder {
public:
    virtual ~IMergeBuilder() = default;

    virtual const ItemList& SelectedItems() const = 0;
    // Null while nothing is selected.
    virtual std::shared_ptr<IItem> TargetItem() const = 0;
    virtual const ItemList& Ingridients() const = 0;
    // Null while no target with a rule is selected.
    virtual const MergeRulesConfig* MergeRule() const = 0;
    virtual void SetMergeRule(const MergeRulesConfig* rule) = 0;

    // One pick or un-pick. A target whose grade has no rule is dropped right after the pick,
    // which still answers Added.
    virtual bool TryAddItem(const IItem& item, bool excludeEquiped, MergeResult& result) = 0;
    // Merges a ready selection whose pieces are still held as they were picked (level and
    // grade) and whose picked tokens are still owned; anything else is refused, logged, with
    // nothing changed. The selection stays as it was merged.
    virtual bool Merge() = 0;
    virtual bool ReadyToMerge() const = 0;
    // The target clears the whole selection; an ingredient un-picks only itself.
    virtual void RemoveItem(const IItem& item) = 0;
    // What the merge makes (not added anywhere): the target's kind, ID and level at the rule's
    // result. Null without a target and its rule, or when the kind cannot be made.
    virtual std::shared_ptr<IItem> GetResultItem() = 0;
    virtual void Reset() = 0;
};

}  // namespace game

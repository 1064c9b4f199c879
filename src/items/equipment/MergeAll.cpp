/*
 * Runs merges as a batch: for each quality, a pass gathers the targets, sorts them and stops at
 * the first that merges, and passes repeat until one merges nothing. Targets are gathered anew
 * each time because a merge changes the inventory. One builder serves the whole batch and is reset
 * before each target. The consumed pieces are found at the end by matching IDs against a copy of
 * the inventory taken at the start.
 */
#include "items/equipment/MergeAll.h"

#include <algorithm>

#include "foundation/contracts/items/IInventory.h"
#include "foundation/utils/EnumInfo.h"
#include "items/equipment/ItemComparers.h"
#include "items/equipment/MergeBuilder.h"
#include "persistence/records/ItemRecords.h"

namespace game {
namespace {

// Only pieces can match, so a token in the list is passed over even if its ID is the same.
bool Contains(const ItemList& items, const IItem& item) {
    return std::any_of(items.begin(), items.end(), [&](const auto& entry) {
        return dynamic_cast<const Equipment*>(entry.get()) != nullptr &&
               entry->UniqueId() == item.UniqueId();
    });
}

// One pass: the first target, best first, that merges. False when none does.
bool MergeOnce(MergeBuilder& builder, ItemQuality quality, MergeAllOutcome& outcome,
               ItemList& used) {
    ItemList targets = builder.GatherAllItemsByQuality(quality);
    std::stable_sort(targets.begin(), targets.end(),
                     [](const auto& a, const auto& b) { return MergeComparer{}(*a, *b); });
    for (const std::shared_ptr<IItem>& target : targets) {
        builder.Reset();
        MergeResult picked = MergeResult::Failed;
        // The pick's result is not needed: a target without a rule leaves the builder with no
        // rule, and TryAutoMerge then returns false. The flag keeps worn pieces out of the
        // ingredients, though the target itself may be worn.
        builder.TryAddItem(*target, true, picked);
        if (builder.TryAutoMerge(used)) {
            // The builder keeps its selection and rule after a merge, so the result can be built
            // again here.
            outcome.results.push_back(builder.GetResultItem());
            return true;
        }
    }
    return false;
}

}  // namespace

MergeAllOutcome MergeAll(IInventory& inventory, MergeBuilder& builder) {
    const std::vector<Equipment> snapshot = inventory.Items();
    MergeAllOutcome outcome;
    ItemList used;
    int passes = 0;
    for (const ItemQuality quality : EnumValues<ItemQuality>()) {
        // The pass count is shared by all qualities, and the failing pass that ends a quality
        // counts too: two merges in one quality use three passes.
        while (passes < kMaxMergeAllPasses) {
            ++passes;
            if (!MergeOnce(builder, quality, outcome, used)) {
                break;
            }
        }
    }
    // A result keeps its target's ID and may merge again, so an ID can occur in the used list
    // several times. Walking the snapshot lists that piece once, as it was before the batch.
    for (const Equipment& piece : snapshot) {
        if (Contains(used, piece)) {
            outcome.consumed.push_back(std::make_shared<Equipment>(piece));
        }
    }
    return outcome;
}

}  // namespace game

#include "items/merge/MergeGridOrder.h"

#include <algorithm>
#include <string>

#include "config/records/IItemConfig.h"
#include "foundation/contracts/items/IInventory.h"
#include "items/equipment/MergeBuilder.h"
#include "items/equipment/MergeRuleChecks.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"

namespace game::merge_grid {

namespace {

bool IsPiece(const IItem& item) {
    return dynamic_cast<const Equipment*>(&item) != nullptr;
}

ItemType TypeOf(const IItem& item) {
    const IItemConfig* config = item.ItemConfig();
    return config != nullptr ? config->Type() : ItemType::None;
}

std::string NameOf(const IItem& item) {
    const IItemConfig* config = item.ItemConfig();
    return config != nullptr ? config->Name() : std::string();
}

bool InGroupBefore(const IItem* a, const IItem* b) {
    if (TypeOf(*a) != TypeOf(*b)) {
        return TypeOf(*a) < TypeOf(*b);
    }
    if (a->Level() != b->Level()) {
        return a->Level() > b->Level();
    }
    return NameOf(*a) < NameOf(*b);
}

bool NeverListed(ItemQuality quality) {
    return quality == ItemQuality::Legendary || quality == ItemQuality::R_Grade_Legendary;
}

}  // namespace

bool SameEntry(const IItem& a, const IItem& b) {
    return IsPiece(a) == IsPiece(b) && a.UniqueId() == b.UniqueId();
}

bool Contains(const ItemList& list, const IItem& item) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& entry) { return entry && SameEntry(*entry, item); });
}

bool IsMergeableTarget(MergeBuilder& probe, const IItem& item, bool excludeEquiped) {
    probe.Reset();
    MergeResult result = MergeResult::Failed;
    const bool mergeable = probe.TryAddItem(item, excludeEquiped, result) && probe.IsMergeable();
    probe.Reset();
    return mergeable;
}

std::vector<IItem*> Ordered(IInventory& inventory, MergeBuilder& probe) {
    std::vector<IItem*> listed;
    for (Equipment* piece : inventory.GetSortedItems()) {
        if (!NeverListed(piece->Quality().quality)) {
            listed.push_back(piece);
        }
    }
    for (Resource* resource : inventory.GetResources()) {
        if (resource->Amount() > 0 && merge_rules::IsToken(*resource)) {
            listed.push_back(resource);
        }
    }
    std::vector<ItemQuality> groups;
    for (const IItem* item : listed) {
        if (std::find(groups.begin(), groups.end(), item->Quality().quality) == groups.end()) {
            groups.push_back(item->Quality().quality);
        }
    }
    std::vector<IItem*> ordered;
    for (ItemQuality quality : groups) {
        std::vector<IItem*> group;
        std::copy_if(listed.begin(), listed.end(), std::back_inserter(group),
                     [quality](const IItem* item) { return item->Quality().quality == quality; });
        std::stable_sort(group.begin(), group.end(), InGroupBefore);
        ordered.insert(ordered.end(), group.begin(), group.end());
    }
    std::vector<IItem*> mergeable;
    std::vector<IItem*> rest;
    for (IItem* item : ordered) {
        (IsMergeableTarget(probe, *item, false) ? mergeable : rest).push_back(item);
    }
    std::reverse(mergeable.begin(), mergeable.end());
    mergeable.insert(mergeable.end(), rest.begin(), rest.end());
    return mergeable;
}

std::vector<IItem*> ForSelection(std::vector<IItem*> items, const IMergeBuilder& selection) {
    const std::shared_ptr<IItem> target = selection.TargetItem();
    if (target == nullptr) {
        return items;
    }
    const ItemType type = TypeOf(*target);
    std::erase_if(items, [type](const IItem* item) { return TypeOf(*item) != type; });
    // Each candidate met goes to the top in turn.
    std::vector<IItem*> candidates;
    std::vector<IItem*> rest;
    for (IItem* item : items) {
        (Contains(selection.Ingridients(), *item) ? candidates : rest).push_back(item);
    }
    std::reverse(candidates.begin(), candidates.end());
    candidates.insert(candidates.end(), rest.begin(), rest.end());
    const auto targetAt =
        std::find_if(candidates.begin(), candidates.end(),
                     [&](const IItem* item) { return SameEntry(*item, *target); });
    if (targetAt != candidates.end()) {
        std::rotate(candidates.begin(), targetAt, targetAt + 1);
    }
    return candidates;
}

}  // namespace game::merge_grid

/*
 * Orders items for show and hands them to the slot pool. Display drops nulls, sorts with
 * ShowsBefore and leaves filtering and slot filling to DisplayInOrder, which callers can use
 * directly to keep their own order.
 */
#include "items/inventory/ItemGrid.h"

#include <algorithm>

#include "config/records/IItem.h"
#include "config/records/IItemConfig.h"

namespace game {

namespace {

ItemType TypeOf(const IItem& item) {
    // An item without a config counts as a resource, and its name key below is empty, so it can
    // still be sorted.
    const IItemConfig* config = item.ItemConfig();
    return config != nullptr ? config->Type() : ItemType::Resource;
}

std::string NameKeyOf(const IItem& item) {
    const IItemConfig* config = item.ItemConfig();
    return config != nullptr ? config->Name() : std::string();
}

// Each key decides only when the ones before it are equal. Both pointers are dereferenced
// untested.
bool ShowsBefore(const IItem* a, const IItem* b) {
    const ItemQuality qa = a->Quality().quality;
    const ItemQuality qb = b->Quality().quality;
    if (qa != qb) {
        return qa > qb;
    }
    const ItemType ta = TypeOf(*a);
    const ItemType tb = TypeOf(*b);
    if (ta != tb) {
        return ta < tb;
    }
    return NameKeyOf(*a) < NameKeyOf(*b);
}

}  // namespace

void ItemGrid::Describe(engine::Schema<ItemGrid>& s) {
    s.Base<GameObjectPool>();
    s.Field("header", &ItemGrid::header);
    s.Field("canShowUpgradeArrow", &ItemGrid::canShowUpgradeArrow);
    s.Field("canShowEquippedState", &ItemGrid::canShowEquippedState);
}

std::vector<InventoryGridSlot*> ItemGrid::Display(std::vector<IItem*> items,
                                                  const ItemFilter& isValid) {
    // Nulls must go before the sort, since ShowsBefore reads through both pointers.
    std::erase(items, nullptr);
    std::stable_sort(items.begin(), items.end(), ShowsBefore);
    return DisplayInOrder<InventoryGridSlot>(items, isValid, {});
}

void ItemGrid::DisableAll(bool forceDisable) {
    // The header is not one of the pooled slots, so it is hidden separately.
    ShowHeader(false);
    GameObjectPool::DisableAll(forceDisable);
}

void ItemGrid::ShowHeader(bool shown) {
    if (engine::GameObject* object = header.Get()) {
        object->SetActive(shown);
    }
}

}  // namespace game

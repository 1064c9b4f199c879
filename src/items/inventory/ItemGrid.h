#pragma once

#include <functional>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/records/IItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "items/ui/InventoryGridSlot.h"

namespace game {

// A pooled grid of item slots: as many slots as there are items to show, filled in order, the
// rest hidden; the header shows only above at least one item.
class ItemGrid : public GameObjectPool {
public:
    using ItemFilter = std::function<bool(const IItem&)>;

    engine::Ref<engine::GameObject> header;  // optional
    bool canShowUpgradeArrow = false;
    bool canShowEquippedState = false;

    static void Describe(engine::Schema<ItemGrid>& s);

    // Sorted by quality (best first), then item type, then name key; equal items keep their
    // order. No filter shows all.
    std::vector<InventoryGridSlot*> Display(std::vector<IItem*> items,
                                            const ItemFilter& isValid = {});
    // In the given order, in slots of type T.
    template <typename T = InventoryGridSlot>
    std::vector<T*> DisplayInOrder(const std::vector<IItem*>& items, const ItemFilter& isValid,
                                   const InventoryGridSlot::ClickAction& onClick) {
        ShowHeader(false);
        std::vector<IItem*> shown;
        for (IItem* item : items) {
            if (item != nullptr && (!isValid || isValid(*item))) {
                shown.push_back(item);
            }
        }
        std::vector<T*> slots = TakeLotAndDisableRest<T>(static_cast<int>(shown.size()));
        std::vector<T*> filled;
        for (std::size_t i = 0; i < slots.size() && i < shown.size(); ++i) {
            if (slots[i] == nullptr) {
                continue;
            }
            slots[i]->Setup(shown[i], shown[i]->Count(), onClick, canShowUpgradeArrow,
                            canShowEquippedState);
            filled.push_back(slots[i]);
        }
        ShowHeader(!filled.empty());
        return filled;
    }
    void DisableAll(bool forceDisable = false) override;

private:
    void ShowHeader(bool shown);
};

}  // namespace game

#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "items/ui/InventoryGridSlot.h"

namespace game {

// A cell of the merge panel's grid: a tap only reports the slot (it never opens the piece's
// detail); it marks a piece locked, selected or available as a merge target.
class MergeGridSlot final : public InventoryGridSlot {
public:
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> selectedIcon;
    engine::Ref<engine::GameObject> availableIcon;

    static void Describe(engine::Schema<MergeGridSlot>& s);

    void Setup(const IItem* item, int overrideCount, ClickAction onClick, bool showUpgradeArrow,
               bool showEquippedState);
    // Selected and lock marks off, the preview shown normally.
    void Refresh();
    void SetLocked(bool value);
    void SetSelected(bool value);
    void SetAvailable(bool value);

    // The amount shown instead of the item's own.
    int Count() const { return count_; }
    bool Locked() const { return Shows(lockIcon); }
    bool Selected() const { return Shows(selectedIcon); }
    bool Available() const { return Shows(availableIcon); }

protected:
    void OnSelect() override {}

private:
    static bool Shows(const engine::Ref<engine::GameObject>& icon);
    void Mark(const engine::Ref<engine::GameObject>& icon, bool value);

    int count_ = 0;
};

}  // namespace game

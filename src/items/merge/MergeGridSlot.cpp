#include "items/merge/MergeGridSlot.h"

#include <utility>

#include "items/ui/ItemPreview.h"

namespace game {

void MergeGridSlot::Describe(engine::Schema<MergeGridSlot>& s) {
    s.Base<InventoryGridSlot>();
    s.Field("lockIcon", &MergeGridSlot::lockIcon);
    s.Field("selectedIcon", &MergeGridSlot::selectedIcon);
    s.Field("availableIcon", &MergeGridSlot::availableIcon);
}

void MergeGridSlot::Setup(const IItem* item, int overrideCount, ClickAction onClick,
                          bool showUpgradeArrow, bool showEquippedState) {
    count_ = overrideCount;
    InventoryGridSlot::Setup(item, overrideCount, std::move(onClick), showUpgradeArrow,
                             showEquippedState);
}

void MergeGridSlot::Refresh() {
    Mark(selectedIcon, false);
    Mark(lockIcon, false);
    if (ItemPreview* preview = itemPreview.Get()) {
        preview->Enable(true);
    }
}

void MergeGridSlot::SetLocked(bool value) {
    Refresh();
    Mark(lockIcon, value);
    if (ItemPreview* preview = itemPreview.Get()) {
        preview->Enable(!value);
    }
}

void MergeGridSlot::SetSelected(bool value) {
    Refresh();
    Mark(selectedIcon, value);
    if (ItemPreview* preview = itemPreview.Get()) {
        preview->Enable(!value);
    }
}

void MergeGridSlot::SetAvailable(bool value) {
    Mark(availableIcon, value);
}

bool MergeGridSlot::Shows(const engine::Ref<engine::GameObject>& icon) {
    const engine::GameObject* object = icon.Get();
    return object != nullptr && object->ActiveSelf();
}

void MergeGridSlot::Mark(const engine::Ref<engine::GameObject>& icon, bool value) {
    if (engine::GameObject* object = icon.Get()) {
        object->SetActive(value);
    }
}

}  // namespace game

/*
 * Fills a grid cell with an item and leads a click to the matching detail view. Setup stores the
 * item, the callback and the display options, and Refresh later repeats the preview's set-up from
 * those stored values. OnSelect opens the equipment dialog at once, but a resource's info screen
 * through a coroutine. The item is held as a plain pointer, so it has to stay alive while the cell
 * refers to it.
 */
#include "items/ui/InventoryGridSlot.h"

#include <array>
#include <string_view>
#include <utility>

#include "config/records/EquipmentConfigs.h"
#include "config/records/IItem.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/economy/IResourceInfoDialog.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "items/equipment/EquipmentPreview.h"
#include "items/inventory/InventoryScreenDialogs.h"
#include "items/ui/ItemPreview.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "ui/core/Dialog.h"

namespace game {

namespace {

// Compared with the config key as whole, case-sensitive strings.
constexpr std::array<std::string_view, 5> kCentredAmountKeys = {"Ammo", "DogTag", "Battery",
                                                                "CharmPowder", "CharmBook"};

bool CentresAmount(const IItem& item) {
    const IItemConfig* config = item.ItemConfig();
    if (config == nullptr) {
        return false;
    }
    const std::string key = config->Key();
    for (std::string_view centred : kCentredAmountKeys) {
        if (key == centred) {
            return true;
        }
    }
    return false;
}

}  // namespace

void InventoryGridSlot::Describe(engine::Schema<InventoryGridSlot>& s) {
    s.Base<Button>();
    s.Field("itemPreview", &InventoryGridSlot::itemPreview);
    s.Field("amountText", &InventoryGridSlot::amountText);
    s.Field("newItemAvailable", &InventoryGridSlot::newItemAvailable);
}

void InventoryGridSlot::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &InventoryGridSlot::Construct);
}

void InventoryGridSlot::Construct(IUIManager& uiManager,
                                  std::vector<InventoryScreenDialogs*> screens) {
    uiManager_ = &uiManager;
    // Only the first entry is used; an empty list leaves the pointer null, which OnSelect checks.
    screens_ = screens.empty() ? nullptr : screens.front();
}

void InventoryGridSlot::Setup(const IItem* item, int overrideCount, ClickAction onClick,
                              bool showUpgradeArrow, bool showEquippedState) {
    onClick_ = std::move(onClick);
    referencedItem_ = item;
    // The flag is stored as the caller gave it, before the rule below may turn the arrow off.
    upgradeArrowCache_ = showUpgradeArrow;
    equippedStateCache_ = showEquippedState;
    overrideCountCache_ = overrideCount;
    // A new piece shows its new mark in place of the arrow.
    const bool arrow = dynamic_cast<const Equipment*>(item) != nullptr
                           ? showUpgradeArrow && !item->IsNew()
                           : showUpgradeArrow;
    // An override count of 0 makes the preview fall back to the item's own count.
    if (ItemPreview* preview = itemPreview.Get()) {
        preview->Setup(item, arrow, showEquippedState, overrideCount);
    }
    // Both alignments are written out, so a cell that is set up again does not keep the alignment
    // of its previous item.
    if (engine::Text* amount = amountText.Get(); amount != nullptr && item != nullptr) {
        amount->alignment =
            CentresAmount(*item) ? engine::TextAlignment::Center : engine::TextAlignment::Right;
    }
    UpdateView();
    // With a null item the preview hides itself, while the cell stays visible as an empty one.
    gameObject()->SetActive(true);
}

void InventoryGridSlot::UpdateView() {
    if (engine::GameObject* mark = newItemAvailable.Get()) {
        mark->SetActive(referencedItem_ != nullptr && referencedItem_->IsNew());
    }
}

void InventoryGridSlot::Refresh() {
    if (ItemPreview* preview = itemPreview.Get()) {
        preview->Setup(referencedItem_, upgradeArrowCache_, equippedStateCache_,
                       overrideCountCache_);
    }
}

void InventoryGridSlot::ClickPerformed() {
    // A cell that is not clickable skips everything: the button's handling, the selection and the
    // callback.
    if (!clickable) {
        return;
    }
    Button::ClickPerformed();
    OnSelect();
    // Runs last, and also when OnSelect found nothing to open.
    if (onClick_) {
        onClick_(*this);
    }
}

void InventoryGridSlot::OnSelect() {
    // Tests clickable again, so the rule also holds when OnSelect is called by another route than
    // a click.
    if (!clickable || referencedItem_ == nullptr || uiManager_ == nullptr) {
        return;
    }
    if (const auto* equipment = dynamic_cast<const Equipment*>(referencedItem_)) {
        if (auto* preview = uiManager_->GetDialog<EquipmentPreview>()) {
            preview->Setup(*equipment, *this);
        }
        return;
    }
    // The screens are checked here because the coroutine dereferences them. The click does not
    // wait for the coroutine to finish.
    if (dynamic_cast<const Resource*>(referencedItem_) != nullptr && screens_ != nullptr) {
        ShowResourceInfo().Forget();
    }
}

// The info screen may still have to be made from its template.
engine::Task<void> InventoryGridSlot::ShowResourceInfo() {
    // Taken before the await, as the cell may be destroyed while the dialog is made; after
    // resuming, no member may be used until this has been checked.
    const auto alive = Watch();
    Dialog* dialog = co_await uiManager_->GetDialogAsync(screens_->resourceInfo, {});
    if (alive.Expired()) {
        co_return;
    }
    // The cast gives null both for an absent dialog and for one of another kind, and nothing is
    // shown in either case.
    if (auto* info = dynamic_cast<IResourceInfoDialog*>(dialog)) {
        info->Setup(*this);
    }
}

}  // namespace game

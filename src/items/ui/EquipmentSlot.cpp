/*
 * Shows the worn piece of one item type, or an empty frame, and opens the piece's details on a
 * click. Worn looks the piece up in the save each time instead of keeping it, so drawing and
 * clicking both work from the current state. Once the scene is ready, the slot also redraws itself
 * when a piece of its own type is upgraded.
 */
#include "items/ui/EquipmentSlot.h"

#include "config/records/EquipmentConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/items/IEquipmentUpgrade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/Scene.h"
#include "items/equipment/EquipmentPreview.h"
#include "items/ui/ItemPreview.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ItemRecords.h"

namespace game {

void EquipmentSlot::Describe(engine::Schema<EquipmentSlot>& s) {
    s.Base<Button>();
    s.Field("itemType", &EquipmentSlot::itemType);
    s.Field("defaultFrameImage", &EquipmentSlot::defaultFrameImage);
    s.Field("itemPreview", &EquipmentSlot::itemPreview);
    s.Field("newItemAvailable", &EquipmentSlot::newItemAvailable);
}

void EquipmentSlot::InjectFrom(engine::IInstantiator& instantiator) {
    // The base class is injected first, so the button's own part is set up before Construct runs.
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &EquipmentSlot::Construct);
}

void EquipmentSlot::Construct(IInventory& inventory, IUIManager& uiManager,
                              ISaveDataService& saveDataService,
                              IEquipmentUpgrade& equipmentUpgrade) {
    inventory_ = &inventory;
    uiManager_ = &uiManager;
    saveDataService_ = &saveDataService;
    equipmentUpgrade_ = &equipmentUpgrade;
}

void EquipmentSlot::Awake() {
    Button::Awake();
    // The callback can outlive the slot, so the watch is checked before any member is touched.
    Scene::Ready([this, alive = Watch()] {
        if (alive.Expired() || equipmentUpgrade_ == nullptr) {
            return;
        }
        // Kept in a member to tie the subscription to the slot's lifetime, which the handler
        // relies on because it captures this.
        upgraded_ = engine::ScopedSubscription(
            equipmentUpgrade_->OnEquipmentUpgrade(), [this](Equipment& upgraded) {
                if (upgraded.Config() != nullptr && upgraded.Config()->GetType() == itemType) {
                    UpdateSlot();
                }
            });
    });
}

Equipment* EquipmentSlot::Worn() const {
    // Before injection the answer is the same as for nothing worn, so UpdateSlot simply draws the
    // empty frame.
    if (saveDataService_ == nullptr || inventory_ == nullptr) {
        return nullptr;
    }
    auto record = saveDataService_->LoadData<InventorySaveData>();
    return record != nullptr
               ? record->playerEquipmentData.GetEquipmentOfType(itemType, *inventory_).first
               : nullptr;
}

void EquipmentSlot::UpdateSlot() {
    Equipment* worn = Worn();
    // Cleared before the early return below, so an emptied slot cannot keep the mark of the piece
    // it held before.
    if (engine::GameObject* mark = newItemAvailable.Get()) {
        mark->SetActive(false);
    }
    ItemPreview* preview = itemPreview.Get();
    engine::Image* frame = defaultFrameImage.Get();
    if (worn == nullptr) {
        if (preview != nullptr) {
            preview->gameObject()->SetActive(false);
        }
        if (frame != nullptr) {
            frame->SetEnabled(true);
        }
        return;
    }
    if (preview != nullptr) {
        // The arrow is allowed and the equipped label is not asked for. This has to come before
        // the mark is decided below, because UpgradeArrowIsShown reads the state that Setup
        // leaves.
        preview->Setup(worn, true, false);
        preview->gameObject()->SetActive(true);
    }
    if (frame != nullptr) {
        frame->SetEnabled(false);
    }
    // The upgrade arrow outranks the new mark.
    if (engine::GameObject* mark = newItemAvailable.Get();
        mark != nullptr && (preview == nullptr || !preview->UpgradeArrowIsShown())) {
        mark->SetActive(worn->IsNew());
    }
}

void EquipmentSlot::ClickPerformed() {
    Equipment* worn = Worn();
    if (worn != nullptr && worn->Config() != nullptr && uiManager_ != nullptr) {
        if (auto* preview = uiManager_->GetDialog<EquipmentPreview>()) {
            preview->Setup(*worn, *this);
        }
    }
    // Runs for an empty slot too; only the dialog depends on a worn piece.
    Button::ClickPerformed();
}

}  // namespace game

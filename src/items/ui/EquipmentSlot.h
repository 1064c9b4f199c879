/*
 * Joins references registered through Describe with services handed over by Construct, and offers
 * UpdateSlot as the one way to redraw.
 */
#pragma once

#include "config/records/ItemType.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace engine {
class Image;
}

namespace game {

class IEquipmentUpgrade;
class IInventory;
class ISaveDataService;
class IUIManager;
class ItemPreview;
struct Equipment;

// What the player wears in one item type: the worn piece's preview, or the empty frame.
class EquipmentSlot final : public Button {
public:
    // Decides both which worn piece is looked up and which upgrade events cause a redraw.
    ItemType itemType = ItemType::Weapon;
    engine::Ref<engine::Image> defaultFrameImage;
    engine::Ref<ItemPreview> itemPreview;
    engine::Ref<engine::GameObject> newItemAvailable;  // optional

    static void Describe(engine::Schema<EquipmentSlot>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventory, IUIManager& uiManager, ISaveDataService& saveDataService,
                   IEquipmentUpgrade& equipmentUpgrade);

    // Has to be called when the worn gear changes, since the slot itself listens only for
    // upgrades.
    void UpdateSlot();
    void Refresh() { UpdateSlot(); }
    ItemType SlotType() const { return itemType; }
    void ClickPerformed() override;

protected:
    void Awake() override;

private:
    Equipment* Worn() const;

    // These services are not owned, and they stay null until Construct has run.
    IInventory* inventory_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;
    IEquipmentUpgrade* equipmentUpgrade_ = nullptr;
    // Empty until the scene-ready callback made in Awake has run.
    engine::ScopedSubscription upgraded_;
};

}  // namespace game

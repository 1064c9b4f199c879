#include "items/ItemsTypes.h"

#include "items/EnhancerDialog.h"
#include "items/artifacts/ArtifactsOwner.h"
#include "items/equipment/EquipmentBonusViews.h"
#include "items/equipment/EquipmentPreview.h"
#include "items/equipment/RefundButton.h"
#include "items/equipment/RefundWidget.h"
#include "items/inventory/InventoryButton.h"
#include "items/inventory/InventoryDialog.h"
#include "items/inventory/ItemGrid.h"
#include "items/inventory/MergePanel.h"
#include "items/inventory/SlotGrid.h"
#include "items/inventory/StatisticsInfoWidget.h"
#include "items/preview/UIRotatingElement.h"
#include "items/ui/EquipmentSlot.h"
#include "items/ui/FloatingItemPreview.h"
#include "items/ui/InventoryGridSlot.h"
#include "items/ui/ItemPreview.h"
#include "items/ui/PlayerEquipmentSlotManager.h"
#include "items/ui/PoolableItemPreview.h"

namespace game {

void RegisterItemsTypes(engine::TypeRegistry& types) {
    types.Register<ArtifactsOwner>("ArtifactsOwner");
    types.Register<EnhancerDialog>("EnhancerDialog");
    types.Register<EquipmentPreview>("EquipmentPreview");
    types.Register<InventoryButton>("InventoryButton");
    types.Register<InventoryDialog>("InventoryDialog");
    types.Register<InventoryGridSlot>("InventoryGridSlot");
    types.Register<StatisticsInfoWidget>("StatisticsInfoWidget");
    types.Register<CpTooltip>("CpTooltip");
    types.Register<ItemPreview>("ItemPreview");
    types.Register<FloatingItemPreview>("FloatingItemPreview");
    types.Register<EquipmentSlot>("EquipmentSlot");
    types.Register<PoolableItemPreview>("PoolableItemPreview");
    types.Register<ItemGrid>("ItemGrid");
    types.Register<SlotGrid>("SlotGrid");
    types.Register<MergePanel>("MergePanel");
    types.Register<PlayerEquipmentSlotManager>("PlayerEquipmentSlotManager");
    types.Register<UIRotatingElement>("UIRotatingElement");
    types.Register<RefundWidget>("RefundWidget");
    types.Register<RefundButton>("RefundButton");
    types.Register<EquipmentBonusesWidget>("EquipmentBonusesWidget");
    types.Register<EquipmentBonusView>("EquipmentBonusView");
    types.Register<EquipmentBonusBadge>("EquipmentBonusBadge");
}

}  // namespace game

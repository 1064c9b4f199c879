/*
 * Enters the item components in a type registry under text names, so that scene files and
 * templates can name them. RegisterItemsTypes makes one pass of independent Register calls and
 * keeps no state of its own. Each type's fields come from its Describe function, which for most
 * types stands beside the class; the plain ItemWidget gets its own here.
 */
#include "items/ItemsTypes.h"

#include "items/EnhancerFloatingExpandingWidget.h"
#include "items/artifacts/ArtifactsOwner.h"
#include "items/enhancer/CharmWidget.h"
#include "items/enhancer/CharmsSlotsWidget.h"
#include "items/enhancer/EnhancerButton.h"
#include "items/enhancer/EnhancerDialog.h"
#include "items/enhancer/EnhancerPages.h"
#include "items/enhancer/ItemCellFields.h"
#include "items/enhancer/TrinketItemWidget.h"
#include "items/enhancer/TrinketUpgradeKinds.h"
#include "items/enhancer/TrinketsAnimations.h"
#include "items/enhancer/TrinketsCPWidget.h"
#include "items/enhancer/TrinketsGetMoreWidget.h"
#include "items/enhancer/TrinketsGuideWidgets.h"
#include "items/enhancer/TrinketsSlotsWidget.h"
#include "items/equipment/EquipmentBonusViews.h"
#include "items/equipment/EquipmentPreview.h"
#include "items/equipment/RefundButton.h"
#include "items/equipment/RefundWidget.h"
#include "items/inventory/InventoryButton.h"
#include "items/inventory/InventoryDialog.h"
#include "items/inventory/ItemGrid.h"
#include "items/inventory/SlotGrid.h"
#include "items/inventory/StatisticsInfoWidget.h"
#include "items/merge/MergeAllItemPreview.h"
#include "items/merge/MergeAllResultWidget.h"
#include "items/merge/MergeGridSlot.h"
#include "items/merge/MergePanel.h"
#include "items/merge/MergeResultWidget.h"
#include "items/merge/MergeSlot.h"
#include "items/merge/MergeStatsWidget.h"
#include "items/preview/CharacterEquipmentPreview.h"
#include "items/preview/CharacterPreview.h"
#include "items/preview/CombatWeaponPreview.h"
#include "items/preview/PlayerPreviewVisuals.h"
#include "items/preview/UIRotatingElement.h"
#include "items/preview/UltimateWeaponPreview.h"
#include "items/ui/EquipmentSlot.h"
#include "items/ui/FloatingItemPreview.h"
#include "items/ui/InventoryGridSlot.h"
#include "items/ui/ItemPreview.h"
#include "items/ui/PlayerEquipmentSlotManager.h"
#include "items/ui/PoolableItemPreview.h"

namespace game {

// The plain item cell, as layouts place it.
void Describe(engine::Schema<ItemWidget>& s) {
    // A free overload in namespace game, not a static member like ArtifactsOwner::Describe.
    // Argument-dependent lookup can find it because ItemWidget, the template argument of Schema,
    // belongs to this namespace. The work goes to the shared cell description, so the fields of a
    // cell are listed in one place.
    DescribeItemCell(s);
}

// Each name equals its class name, but it is a separate string: renaming a class leaves the string
// as it was, and changing the string breaks the data that uses the old name. A new placeable
// component needs both its header above and a row here. Callers that pass no registry fill the
// global one, by the default argument in the header.
void RegisterItemsTypes(engine::TypeRegistry& types) {
    types.Register<ArtifactsOwner>("ArtifactsOwner");
    types.Register<EnhancerDialog>("EnhancerDialog");
    types.Register<EnhancerButton>("EnhancerButton");
    // The two pages share EnhancerPages.h, so a row here doesn't always have an include of the
    // same name.
    types.Register<EnhancementPage>("EnhancementPage");
    types.Register<CharmPage>("CharmPage");
    types.Register<TrinketsSlotsWidget>("TrinketsSlotsWidget");
    types.Register<TrinketItemWidget>("TrinketItemWidget");
    types.Register<CharmsSlotsWidget>("CharmsSlotsWidget");
    types.Register<CharmWidget>("CharmWidget");
    types.Register<TrinketsAnimations>("TrinketsAnimations");
    types.Register<CharmsAnimations>("CharmsAnimations");
    types.Register<EnhancementUpgradeWidget>("EnhancementUpgradeWidget");
    types.Register<CharmUpgradeWidget>("CharmUpgradeWidget");
    types.Register<TrinketsCPWidget>("TrinketsCPWidget");
    types.Register<TrinketsGetMoreWidget>("TrinketsGetMoreWidget");
    types.Register<TrinketsGuideWidget>("TrinketsGuideWidget");
    types.Register<TrinketsPreviewWidget>("TrinketsPreviewWidget");
    // The only type here whose description is defined above in this file.
    types.Register<ItemWidget>("ItemWidget");
    // Its description adds no fields of its own and passes straight to
    // BaseFloatingExpandingWidget.
    types.Register<EnhancerFloatingExpandingWidget>("EnhancerFloatingExpandingWidget");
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
    // The merge screen's parts are separate rows because each is a component that a layout can
    // place by itself; registering the panel doesn't register its slots or result widgets.
    types.Register<MergePanel>("MergePanel");
    types.Register<MergeGridSlot>("MergeGridSlot");
    types.Register<MergeSlot>("MergeSlot");
    types.Register<MergeStatsWidget>("MergeStatsWidget");
    types.Register<MergeResultWidget>("MergeResultWidget");
    types.Register<MergeAllResultWidget>("MergeAllResultWidget");
    types.Register<MergeAllItemPreview>("MergeAllItemPreview");
    types.Register<PlayerEquipmentSlotManager>("PlayerEquipmentSlotManager");
    types.Register<UIRotatingElement>("UIRotatingElement");
    types.Register<RefundWidget>("RefundWidget");
    types.Register<RefundButton>("RefundButton");
    // The three bonus types are again registered one by one though they share
    // EquipmentBonusViews.h.
    types.Register<EquipmentBonusesWidget>("EquipmentBonusesWidget");
    types.Register<EquipmentBonusView>("EquipmentBonusView");
    types.Register<EquipmentBonusBadge>("EquipmentBonusBadge");
    types.Register<CharacterPreview>("CharacterPreview");
    types.Register<CharacterEquipmentPreview>("CharacterEquipmentPreview");
    types.Register<PlayerPreviewVisuals>("PlayerPreviewVisuals");
    types.Register<CombatWeaponPreview>("CombatWeaponPreview");
    types.Register<UltimateWeaponPreview>("UltimateWeaponPreview");
}

}  // namespace game

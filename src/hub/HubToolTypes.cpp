/*
 * Enters the hub's tool, weapon and guidance component classes into the type registry, each under
 * its class name as text. RegisterHubTypes calls it last of its three groups, on the same registry
 * that already holds the rows before it.
 */
#include "hub/HubTypeGroups.h"

#include "engine/schema/TypeRegistry.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/tool/BreakableObjectCell.h"
#include "hub/tool/BreakableObjectFilter.h"
#include "hub/tool/DamagePowerupTimer.h"
#include "hub/tool/DoubleDamageTimerWidget.h"
#include "hub/tool/FindGunDialog.h"
#include "hub/tool/FixVehicleDialog.h"
#include "hub/tool/HarvestToolEffects.h"
#include "hub/tool/IncreaseToolDamageWidget.h"
#include "hub/tool/ReachWeaponLevelDialog.h"
#include "hub/tool/ToolInfoDialog.h"
#include "hub/tool/ToolUpgradeDialog.h"
#include "hub/tool/WeaponUpgradeAnimEvents.h"
#include "hub/tool/WeaponUpgradedNotificationDialog.h"
#include "hub/tool/WeaponView.h"
#include "hub/tutorial/HarvestToolGuidance.h"
#include "hub/tutorial/InventoryGuidance.h"

namespace game {

// Each row pairs a class with a hand-typed key, so a rename has to change both. Every class here
// has a header of the same name in the include list, which makes a row and its include easy to add
// or remove together.
void RegisterHubToolTypes(engine::TypeRegistry& types) {
    // The one class here from the buildings folder; the rest come from the tool and tutorial
    // folders.
    types.Register<CampBehaviour>("CampBehaviour");
    types.Register<HarvestToolGuidance>("HarvestToolGuidance");
    types.Register<InventoryGuidance>("InventoryGuidance");
    types.Register<ToolUpgradeDialog>("ToolUpgradeDialog");
    types.Register<WeaponUpgradedNotificationDialog>("WeaponUpgradedNotificationDialog");
    types.Register<WeaponUpgradeAnimEvents>("WeaponUpgradeAnimEvents");
    types.Register<WeaponView>("WeaponView");
    types.Register<HarvestToolEffects>("HarvestToolEffects");
    types.Register<DoubleDamageTimerWidget>("DoubleDamageTimerWidget");
    types.Register<IncreaseToolDamageWidget>("IncreaseToolDamageWidget");
    types.Register<BreakableObjectCell>("BreakableObjectCell");
    types.Register<BreakableObjectFilter>("BreakableObjectFilter");
    types.Register<ToolInfoDialog>("ToolInfoDialog");
    types.Register<ReachWeaponLevelDialog>("ReachWeaponLevelDialog");
    types.Register<FixVehicleDialog>("FixVehicleDialog");
    types.Register<FindGunDialog>("FindGunDialog");
    types.Register<DamagePowerupTimer>("DamagePowerupTimer");
}

}  // namespace game

/*
 * Binds the garage, vehicle and mechanic component classes to string names in the registry passed
 * in. It creates no components; each call pairs one class with one name, and no call uses the
 * result of another.
 */
#include "hub/HubTypeGroups.h"

#include "engine/schema/TypeRegistry.h"
#include "hub/garage/GarageCarRotator.h"
#include "hub/garage/GarageDialog.h"
#include "hub/garage/GarageObjectiveWidget.h"
#include "hub/garage/GarageObjectiveWidgetAnimations.h"
#include "hub/garage/GarageVehicleHandler.h"
#include "hub/garage/MechanicFloatingExpandingWidget.h"
#include "hub/garage/MechanicUIAnimations.h"
#include "hub/garage/TruckUpgradeDialog.h"
#include "hub/garage/VehiclePositionHandler.h"
#include "hub/garage/VehicleVisuals.h"
#include "hub/garage/VehicleVisualsChanger.h"
#include "hub/npcs/NpcMechanicAnimations.h"

namespace game {

// Each string currently equals its class name, but the two are not linked. Renaming a class leaves
// the registered name as it was, while editing a string changes the name that scene data has to
// use for that class.
void RegisterHubVehicleTypes(engine::TypeRegistry& types) {
    types.Register<VehicleVisuals>("VehicleVisuals");
    types.Register<VehicleVisualsChanger>("VehicleVisualsChanger");
    types.Register<VehicleVisualsChangerGarage>("VehicleVisualsChangerGarage");
    types.Register<GarageCarRotator>("GarageCarRotator");
    types.Register<GarageDialog>("GarageDialog");
    types.Register<TruckUpgradeDialog>("TruckUpgradeDialog");
    types.Register<GarageObjectiveWidget>("GarageObjectiveWidget");
    types.Register<GarageObjectiveWidgetAnimations>("GarageObjectiveWidgetAnimations");
    types.Register<GarageVehicleHandler>("GarageVehicleHandler");
    types.Register<MechanicFloatingExpandingWidget>("MechanicFloatingExpandingWidget");
    types.Register<MechanicUIAnimations>("MechanicUIAnimations");
    types.Register<VehiclePositionHandler>("VehiclePositionHandler");
    types.Register<NpcMechanicAnimations>("NpcMechanicAnimations");
}

}  // namespace game

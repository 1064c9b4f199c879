/*
 * Fills a type registry with the concrete objective kinds, each stored under a string that spells
 * its class name. The strings are literals, not derived from the types, so the compiler never
 * compares the two. A new kind needs both its header and a Register line here. The base class
 * Objective has no entry of its own in this list.
 */
#include "objectives/ObjectiveTypeGroups.h"

#include "engine/schema/TypeRegistry.h"
#include "objectives/kinds/AssembleObjective.h"
#include "objectives/kinds/ClickButtonObjective.h"
#include "objectives/kinds/CompleteCurrentZoneAllLevels.h"
#include "objectives/kinds/CompleteExpeditionObjective.h"
#include "objectives/kinds/CompleteMainObjectiveWhenBuildingDone.h"
#include "objectives/kinds/ConvertResourcesFromCourierObjective.h"
#include "objectives/kinds/ConvertResourcesObjective.h"
#include "objectives/kinds/DefeatBossObjective.h"
#include "objectives/kinds/DefendZoneObjective.h"
#include "objectives/kinds/DeliverResourceObjective.h"
#include "objectives/kinds/DeliverResourceToNpcObjective.h"
#include "objectives/kinds/DestroyOneOfObjectsObjective.h"
#include "objectives/kinds/DestroySpecificObjectObjective.h"
#include "objectives/kinds/DynamicUpgradeTruckObjective.h"
#include "objectives/kinds/EnterHubObjective.h"
#include "objectives/kinds/FindTreasureObjective.h"
#include "objectives/kinds/GatherEquipmentObjective.h"
#include "objectives/kinds/GatherResourcesObjective.h"
#include "objectives/kinds/GoToAreaObjective.h"
#include "objectives/kinds/InteractWithTapAnimationModularPopupObjective.h"
#include "objectives/kinds/KillSpecificEnemiesObjective.h"
#include "objectives/kinds/LevelUpTruckObjective.h"
#include "objectives/kinds/MiniGameObjectives.h"
#include "objectives/kinds/PickupFreeHarvestToolObjective.h"
#include "objectives/kinds/PumpCisternFuelObjective.h"
#include "objectives/kinds/RemoveResourceAfterObjectiveCompleted.h"
#include "objectives/kinds/RescueNpcInHubObjective.h"
#include "objectives/kinds/SaveNpcObjective.h"
#include "objectives/kinds/StartScavengeObjective.h"
#include "objectives/kinds/StartTradeObjective.h"
#include "objectives/kinds/ToolUpgradeObjective.h"
#include "objectives/kinds/TradeResourcesObjective.h"
#include "objectives/kinds/UniqueItemTruckUpgradeObjective.h"
#include "objectives/kinds/UpgradeTruckObjective.h"
#include "objectives/kinds/VisitExpeditionObjective.h"
#include "objectives/kinds/VisitZombieNestsObjective.h"
#include "objectives/kinds/WatchCinematicObjective.h"

namespace game {

// Adds the kinds one after another to the registry the caller passes in and keeps no state of its
// own. A pair with the wrong type or a misspelled string still compiles, and the mismatch shows
// only where the name is used at run time. Renaming a class therefore means deciding about its
// string separately: anything that refers to the old string stops matching once the string
// changes.
void RegisterObjectiveKindTypes(engine::TypeRegistry& types) {
    types.Register<AssembleObjective>("AssembleObjective");
    types.Register<InteractWithTapAnimationModularPopupObjective>(
        "InteractWithTapAnimationModularPopupObjective");
    types.Register<ClickButtonObjective>("ClickButtonObjective");
    // This kind and the next two have no header of their own name in the include list, unlike the
    // other kinds registered here. Look for them by class name rather than by file name.
    types.Register<AdjustPipePressureObjective>("AdjustPipePressureObjective");
    types.Register<ConnectWiresObjective>("ConnectWiresObjective");
    types.Register<CompleteCircuitMiniGameObjective>("CompleteCircuitMiniGameObjective");
    // The string repeats the class name exactly, so it carries no "Objective" suffix here. The
    // same holds for RemoveResourceAfterObjectiveCompleted and
    // CompleteMainObjectiveWhenBuildingDone below.
    types.Register<CompleteCurrentZoneAllLevels>("CompleteCurrentZoneAllLevels");
    types.Register<CompleteExpeditionObjective>("CompleteExpeditionObjective");
    // Four kinds have closely similar truck names: this one, the next,
    // UniqueItemTruckUpgradeObjective and UpgradeTruckObjective. They are separate types with
    // separate strings, so check both halves of the line when editing one.
    types.Register<LevelUpTruckObjective>("LevelUpTruckObjective");
    types.Register<DynamicUpgradeTruckObjective>("DynamicUpgradeTruckObjective");
    types.Register<ToolUpgradeObjective>("ToolUpgradeObjective");
    types.Register<StartTradeObjective>("StartTradeObjective");
    types.Register<StartScavengeObjective>("StartScavengeObjective");
    types.Register<VisitZombieNestsObjective>("VisitZombieNestsObjective");
    types.Register<PumpCisternFuelObjective>("PumpCisternFuelObjective");
    types.Register<TradeResourcesObjective>("TradeResourcesObjective");
    types.Register<UniqueItemTruckUpgradeObjective>("UniqueItemTruckUpgradeObjective");
    types.Register<UpgradeTruckObjective>("UpgradeTruckObjective");
    types.Register<VisitExpeditionObjective>("VisitExpeditionObjective");
    types.Register<WatchCinematicObjective>("WatchCinematicObjective");
    // ObjectiveSystem recognises this kind by its C++ type through a dynamic_cast, not by this
    // string. Changing the string leaves those checks alone, while replacing the class affects
    // them.
    types.Register<EnterHubObjective>("EnterHubObjective");
    types.Register<RescueNpcInHubObjective>("RescueNpcInHubObjective");
    types.Register<RemoveResourceAfterObjectiveCompleted>("RemoveResourceAfterObjectiveCompleted");
    // The longer names that follow begin like this one or like ConvertResourcesObjective but are
    // entries of their own. Registering the shorter name does not cover the longer one.
    types.Register<DeliverResourceObjective>("DeliverResourceObjective");
    types.Register<DeliverResourceToNpcObjective>("DeliverResourceToNpcObjective");
    types.Register<ConvertResourcesObjective>("ConvertResourcesObjective");
    types.Register<ConvertResourcesFromCourierObjective>("ConvertResourcesFromCourierObjective");
    types.Register<GatherEquipmentObjective>("GatherEquipmentObjective");
    types.Register<CompleteMainObjectiveWhenBuildingDone>("CompleteMainObjectiveWhenBuildingDone");
    types.Register<FindTreasureObjective>("FindTreasureObjective");
    types.Register<GatherResourcesObjective>("GatherResourcesObjective");
    types.Register<DestroySpecificObjectObjective>("DestroySpecificObjectObjective");
    types.Register<DestroyOneOfObjectsObjective>("DestroyOneOfObjectsObjective");
    types.Register<GoToAreaObjective>("GoToAreaObjective");
    types.Register<KillSpecificEnemiesObjective>("KillSpecificEnemiesObjective");
    types.Register<DefeatBossObjective>("DefeatBossObjective");
    types.Register<DefendZoneObjective>("DefendZoneObjective");
    types.Register<SaveNpcObjective>("SaveNpcObjective");
    types.Register<PickupFreeHarvestToolObjective>("PickupFreeHarvestToolObjective");
}

}  // namespace game

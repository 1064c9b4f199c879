#include "objectives/ObjectiveTypeGroups.h"

#include "engine/schema/TypeRegistry.h"
#include "objectives/kinds/AssembleObjective.h"
#include "objectives/kinds/ClickButtonObjective.h"
#include "objectives/kinds/CompleteMainObjectiveWhenBuildingDone.h"
#include "objectives/kinds/ConvertResourcesFromCourierObjective.h"
#include "objectives/kinds/ConvertResourcesObjective.h"
#include "objectives/kinds/DeliverResourceObjective.h"
#include "objectives/kinds/DeliverResourceToNpcObjective.h"
#include "objectives/kinds/EnterHubObjective.h"
#include "objectives/kinds/GatherEquipmentObjective.h"
#include "objectives/kinds/InteractWithTapAnimationModularPopupObjective.h"
#include "objectives/kinds/PumpCisternFuelObjective.h"
#include "objectives/kinds/RemoveResourceAfterObjectiveCompleted.h"
#include "objectives/kinds/RescueNpcInHubObjective.h"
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

void RegisterObjectiveKindTypes(engine::TypeRegistry& types) {
    types.Register<AssembleObjective>("AssembleObjective");
    types.Register<InteractWithTapAnimationModularPopupObjective>(
        "InteractWithTapAnimationModularPopupObjective");
    types.Register<ClickButtonObjective>("ClickButtonObjective");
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
    types.Register<EnterHubObjective>("EnterHubObjective");
    types.Register<RescueNpcInHubObjective>("RescueNpcInHubObjective");
    types.Register<RemoveResourceAfterObjectiveCompleted>("RemoveResourceAfterObjectiveCompleted");
    types.Register<DeliverResourceObjective>("DeliverResourceObjective");
    types.Register<DeliverResourceToNpcObjective>("DeliverResourceToNpcObjective");
    types.Register<ConvertResourcesObjective>("ConvertResourcesObjective");
    types.Register<ConvertResourcesFromCourierObjective>("ConvertResourcesFromCourierObjective");
    types.Register<GatherEquipmentObjective>("GatherEquipmentObjective");
    types.Register<CompleteMainObjectiveWhenBuildingDone>("CompleteMainObjectiveWhenBuildingDone");
}

}  // namespace game

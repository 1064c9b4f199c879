/*
 * Registers the race's services with the container so that they can be built from one another.
 * RaceEventBotNames has no line here because it offers static functions alone.
 */
#include "liveops/race/RaceEventInstaller.h"

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "economy/resources/IRewardService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventoryCollectingTracker.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "liveops/race/RaceEventAnalyticsService.h"
#include "liveops/race/RaceEventBotSkinsService.h"
#include "liveops/race/RaceEventFacade.h"
#include "liveops/race/RaceEventParticipantsFactory.h"
#include "liveops/race/RaceEventPlayerService.h"
#include "liveops/race/RaceEventProgressService.h"
#include "liveops/race/RaceEventSaveDataService.h"
#include "liveops/race/RaceEventTimeService.h"
#include "player/rig/IRigFactory.h"

namespace game {

// The facade, analytics and skins headers forward-declare their dependencies, so the interfaces'
// full definitions are included above. A new race service needs a binding here before another can
// list its interface in Deps.
void RaceEventInstaller::InstallBindings() {
    auto& c = Container();
    // Bound with Bind, while the seven services below go through BindInterfacesTo and are asked
    // for by interface.
    c.Bind<RaceEventFacade>();
    c.BindInterfacesTo<RaceEventPlayerService>();
    c.BindInterfacesTo<RaceEventAnalyticsService>();
    c.BindInterfacesTo<RaceEventSaveDataService>();
    c.BindInterfacesTo<RaceEventProgressService>();
    c.BindInterfacesTo<RaceEventParticipantsFactory>();
    c.BindInterfacesTo<RaceEventTimeService>();
    c.BindInterfacesTo<RaceEventBotSkinsService>();
}

}  // namespace game

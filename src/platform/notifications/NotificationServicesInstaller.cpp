/*
 * Registers the watchers by class alone; the trader's and the train's classes themselves list the
 * interfaces they serve in Contracts and the services they need in Deps. A new watcher therefore
 * needs a line in InstallBindings as well as its own declarations. The services that the watchers
 * take, such as trades, time and scenes, are not bound here and have to reach the container by
 * another way.
 */
#include "platform/notifications/NotificationServicesInstaller.h"

#include "config/IConfigsService.h"
#include "economy/trading/ITradeService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/garage/GarageNotificationService.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/ScavengersNotificationService.h"
#include "platform/notifications/HarvestToolNotificationService.h"
#include "platform/notifications/TraderNotificationService.h"
#include "platform/notifications/TrainNotificationService.h"

namespace game {

void NotificationServicesInstaller::InstallBindings() {
    Container().BindInterfacesTo<HarvestToolNotificationService>();
    Container().BindInterfacesTo<GarageNotificationService>();
    Container().BindInterfacesTo<TraderNotificationService>();
    Container().BindInterfacesTo<TrainNotificationService>();
    Container().BindInterfacesTo<ScavengersNotificationService>();
}

}  // namespace game

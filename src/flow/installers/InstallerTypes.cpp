#include "engine/schema/TypeRegistry.h"
#include "flow/installers/SceneInstallers.h"

// Apart from the installers' code, so the installers' schemas are instantiated in a unit of
// their own.
namespace game {

void RegisterInstallerTypes(engine::TypeRegistry& types) {
    types.Register<BootSceneMonoInstaller>("BootSceneMonoInstaller");
    types.Register<IntroSceneMonoInstaller>("IntroSceneMonoInstaller");
    types.Register<HubSceneMonoInstaller>("HubSceneMonoInstaller");
    types.Register<TutorialZoneSceneMonoInstaller>("TutorialZoneSceneMonoInstaller");
    types.Register<CarGameplaySceneMonoInstaller>("CarGameplaySceneMonoInstaller");
    types.Register<ExpeditionSceneMonoInstaller>("ExpeditionSceneMonoInstaller");
    types.Register<ZombieNestSceneMonoInstaller>("ZombieNestSceneMonoInstaller");
    types.Register<LocationMonoInstaller>("LocationMonoInstaller");
    types.Register<GatheringLocationMonoInstaller>("GatheringLocationMonoInstaller");
    types.Register<CarGameplayLocationMonoInstaller>("CarGameplayLocationMonoInstaller");
}

}  // namespace game

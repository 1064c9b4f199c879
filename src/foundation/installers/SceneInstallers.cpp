/*
 * Fills the dependency containers of scenes and locations. The hub and car scenes bind the common
 * base first, then the shared gameplay set, then their own extras; the intro takes only the UI
 * part. Objects placed in the scene, such as the UI manager, are passed into the shared installers
 * as arguments. The boot installer instead starts loading the intro scene as soon as it is
 * injected.
 */
#include "foundation/installers/SceneInstallers.h"

#include "assets/InstantiatorSetter.h"
#include "assets/factories/UiFactory.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/Constants.h"
#include "ui/core/UIManagerProvider.h"
#include "ui/core/UiInfoService.h"
#include "ui/manager/DialogsParent.h"
#include "ui/manager/UIManager.h"

namespace game {

using namespace pending;

void BootSceneMonoInstaller::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &BootSceneMonoInstaller::Construct);
}

// The scene load is a side effect of injection, so injecting this component is enough to leave the
// boot scene.
void BootSceneMonoInstaller::Construct(engine::SceneLoader& sceneLoader) {
    sceneLoader.LoadSceneAsync(std::string(Constants::INTRO_SCENE_NAME),
                               engine::SceneLoadMode::Single, true);
}

void ServicesInstaller::InstallBindings() {
    // Tested before the first binding, so a scene without a UI manager fails with none of these
    // services bound.
    if (uiManager_ == nullptr) {
        throw engine::DiError("ServicesInstaller: the scene names no UIManager");
    }
    auto& c = Container();
    c.BindInterfacesTo<ScreenshotService>();
    c.BindInterfacesTo<UIManager>().FromInstance(*uiManager_);
    c.BindInterfacesTo<UiInfoService>();
    c.BindInterfacesTo<CurrencyFlight>();
    c.BindInterfacesTo<ItemAnimation>();
    c.BindInterfacesTo<UiFactory>();
}

void GameplayServicesInstaller::InstallBindings() {
    auto& c = Container();
    c.BindInterfacesTo<PlayerFactory>();
    // The scene is optional: InstallGameplaySet passes whatever its child search found. On null
    // only the Scene binding is left out, and a service that requires Scene could not be resolved.
    if (scene_ != nullptr) {
        c.Bind<Scene>().FromInstance(*scene_);
    }
    c.BindInterfacesTo<WorldObjectsService>();
    c.BindInterfacesTo<PlayerTeleport>();
    // The facade comes out of a sub-container filled by ConvertersInstaller, which keeps the
    // converter types it lists apart from this container. NonLazy builds it without waiting for a
    // first request.
    c.BindInterfacesTo<ConverterFacade>().FromSubContainerResolve<ConvertersInstaller>().NonLazy();
    c.BindInterfacesTo<TapAnimationService>();
    c.BindInterfacesTo<GameplayFade>();
    c.BindInterfacesTo<CustomProgressService>();
    c.BindInterfacesTo<NpcEncounterRegistryService>();
    c.BindInterfacesTo<UniqueItemRegistryService>();
    c.BindInterfacesTo<ChestRegistryService>();
    c.BindInterfacesTo<ResourceCollecting>();
    c.BindInterfacesTo<WaypointArrowService>();
}

// Installers run as temporaries, so the container keeps a copy of its own.
void NotificationInstaller::InstallBindings() {
    Container().Bind<engine::IInitializable>().To<NotificationInstaller>().FromInstance(
        std::make_shared<NotificationInstaller>(Container()));
}

// Runs on the copy bound in InstallBindings, not on the temporary. Creating the component waits
// until this call because it resolves the World and injects from the container, which should be
// fully bound by then.
void NotificationInstaller::Initialize() {
    Container().Instantiator().InstantiateComponentOnNewGameObject<NotificationService>(
        Container().Resolve<engine::World>());
}

void SceneMonoInstaller::Describe(engine::Schema<SceneMonoInstaller>& s) {
    s.Field("mapType", &SceneMonoInstaller::mapType);
    s.Field("uiManager", &SceneMonoInstaller::uiManager);
}

// The base step, which derived installers call first. It binds no UI or gameplay services; those
// come from InstallGameplaySet.
void SceneMonoInstaller::InstallBindings() {
    auto& c = Container();
    c.BindInterfacesTo<InstantiatorSetter>().NonLazy();
    c.BindInterfacesTo<UIManagerSetter>().NonLazy();
    // The map type is a plain value from the scene file, not a binding, so it has to be handed
    // over as an explicit argument.
    c.BindInterfacesTo<MapTypeSetter>().WithArguments(mapType);
    c.BindInterfacesTo<LootDropHolder>();
}

// ServicesInstaller goes first, so a missing UI manager throws before any gameplay service is
// bound. The Scene is searched for under this installer's own object.
void SceneMonoInstaller::InstallGameplaySet() {
    Container().Install<ServicesInstaller>(uiManager.Get());
    Container().Install<GameplayServicesInstaller>(GetComponentInChildren<Scene>());
    Container().Install<GameplayCreationalInstaller>();
}

void HubSceneMonoInstaller::InstallBindings() {
    SceneMonoInstaller::InstallBindings();
    InstallGameplaySet();
    Container().Install<MerchantInstaller>();
    Container().Install<NotificationInstaller>();
    Container().BindInterfacesTo<WorldObjectsSaveService>();
}

// The hub's bindings without the merchant and the notifications.
void CarGameplaySceneMonoInstaller::InstallBindings() {
    SceneMonoInstaller::InstallBindings();
    InstallGameplaySet();
    Container().BindInterfacesTo<WorldObjectsSaveService>();
}

void IntroSceneMonoInstaller::Describe(engine::Schema<IntroSceneMonoInstaller>& s) {
    s.Field("uiManager", &IntroSceneMonoInstaller::uiManager);
}

// Does not run the SceneMonoInstaller step, so the intro gets the UI services and the two setters
// but no map type, loot holder or gameplay services.
void IntroSceneMonoInstaller::InstallBindings() {
    Container().Install<ServicesInstaller>(uiManager.Get());
    Container().BindInterfacesTo<UIManagerSetter>().NonLazy();
    Container().BindInterfacesTo<InstantiatorSetter>().NonLazy();
}

void LocationMonoInstaller::Describe(engine::Schema<LocationMonoInstaller>& s) {
    s.Field("dialogsParent", &LocationMonoInstaller::dialogsParent);
}

void LocationMonoInstaller::InstallBindings() {
    if (!dialogsParent) {
        throw engine::DiError("LocationMonoInstaller: the scene names no DialogsParent");
    }
    // Bound under its own type as well as its interfaces, so it can be requested as DialogsParent
    // directly.
    Container().BindInterfacesAndSelfTo<DialogsParent>().FromInstance(*dialogsParent);
}

// The dialogsParent check of LocationMonoInstaller does not run here, so this location needs none
// and binds none.
void GatheringLocationMonoInstaller::InstallBindings() {
    Container().BindInterfacesTo<Map>();
    Container().BindInterfacesTo<PlayerSpawnPoint>();
}

// The base step goes first: a missing dialogsParent throws before the spawner and the map are
// bound.
void CarGameplayLocationMonoInstaller::InstallBindings() {
    LocationMonoInstaller::InstallBindings();
    Container().BindInterfacesAndSelfTo<RoadZombiesSpawner>();
    Container().BindInterfacesTo<Map>();
}

// These strings are the names the types are looked up by, so they must stay as the scene files
// spell them even if a class is renamed. SceneMonoInstaller has no entry, as it serves as a base
// for the scene installers.
void RegisterInstallerTypes(engine::TypeRegistry& types) {
    types.Register<BootSceneMonoInstaller>("BootSceneMonoInstaller");
    types.Register<IntroSceneMonoInstaller>("IntroSceneMonoInstaller");
    types.Register<HubSceneMonoInstaller>("HubSceneMonoInstaller");
    types.Register<TutorialZoneSceneMonoInstaller>("TutorialZoneSceneMonoInstaller");
    types.Register<CarGameplaySceneMonoInstaller>("CarGameplaySceneMonoInstaller");
    types.Register<LocationMonoInstaller>("LocationMonoInstaller");
    types.Register<GatheringLocationMonoInstaller>("GatheringLocationMonoInstaller");
    types.Register<CarGameplayLocationMonoInstaller>("CarGameplayLocationMonoInstaller");
}

}  // namespace game

/*
 * Decides for each kind of scene which installers run and in what order. Gameplay scenes run the
 * shared base step, then the gameplay set, then what is particular to them; the intro scene takes
 * just the UI services and two setters, and the location installers bind objects placed in the
 * scene. Those objects come in through Ref fields that the Describe methods expose by name. A Ref
 * may be empty, so it is either tested here or passed on as a null pointer to a helper or
 * installer that deals with it, and a missing required object ends in a DiError.
 */
#include "flow/installers/SceneInstallers.h"

#include <memory>

#include "assets/AssetsProjectInstaller.h"
#include "assets/IAssets.h"
#include "assets/InstantiatorSetter.h"
#include "assets/pools/GameObjectPool.h"
#include "audiofx/AudioFxProjectInstaller.h"
#include "audiofx/camera/ShakeHandlerExecutor.h"
#include "audiofx/vfx/SceneSpriteFlight.h"
#include "config/IConfigsService.h"
#include "economy/EconomyProjectInstaller.h"
#include "economy/ui/RewardDialog.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "expeditions/ExpeditionsProjectInstaller.h"
#include "expeditions/ui/ExpeditionPauseDialog.h"
#include "flow/factories/FloatingWidgetFactory.h"
#include "flow/factories/UiFactory.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/curtains/GameplayFade.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/DebugToolsBuild.h"
#include "hub/HubProjectInstaller.h"
#include "items/inventory/InventoryDialog.h"
#include "minigames/driving/RoadZombiesSpawner.h"
#include "nests/NestsProjectInstaller.h"
#include "nests/ui/ZombieNestsObjectiveDialog.h"
#include "nests/ui/ZombieNestsPauseDialog.h"
#include "persistence/dialogs/NoConnectionFlyingDialog.h"
#include "player/PlayerProjectInstaller.h"
#include "shop/ShopProjectInstaller.h"
#include "shop/ui/ShopDialog.h"
#include "ui/core/UiInfoService.h"
#include "ui/dialogs/NoConnectionDialogKind.h"
#include "ui/hud/CounterTapDialogs.h"
#include "ui/hud/ItemAnimation.h"
#include "ui/hud/PauseDialogKinds.h"
#include "ui/hud/RewardDialogKind.h"
#include "ui/manager/DialogsParent.h"
#include "ui/manager/UIManager.h"
#include "world/WorldProjectInstaller.h"
#include "world/services/ScreenshotMaker.h"

namespace game {

// The strings are the field names scene data uses, so they must outlive a rename of the members.
// mapType starts as CampHub in the class, so a scene that does not set it counts as the camp.
void SceneMonoInstaller::Describe(engine::Schema<SceneMonoInstaller>& s) {
    s.Field("mapType", &SceneMonoInstaller::mapType);
    s.Field("uiManager", &SceneMonoInstaller::uiManager);
    s.Field("gameplayFade", &SceneMonoInstaller::gameplayFade);
    s.Field("floatingInfoPool", &SceneMonoInstaller::floatingInfoPool);
    s.Field("vfxPool", &SceneMonoInstaller::vfxPool);
}

// An override replaces this step, so each derived installer that has one calls it explicitly, and
// does so first.
void SceneMonoInstaller::InstallBindings() {
    auto& c = Container();
    // NonLazy matters because the setters act by being made: MapTypeSetter, for one, sets the map
    // type in its constructor, and its Initialize is empty. Its MapType argument comes from
    // WithArguments, while the provider it writes to comes from the container.
    c.BindInterfacesTo<InstantiatorSetter>().NonLazy();
    c.BindInterfacesTo<UIManagerSetter>().NonLazy();
    // Before the scene objects are injected: objectives read the current map's record then.
    c.BindInterfacesTo<MapTypeSetter>().WithArguments(mapType).NonLazy();
    EconomyProjectInstaller::BindLootDropHolder(c);
}

// Arguments to Install follow the container in the installer's constructor. With no UI manager,
// PlaceDebugTools returns quietly and ServicesInstaller then throws, so the error is still raised.
void SceneMonoInstaller::InstallGameplaySet() {
    PlaceDebugTools();
    Container().Install<ServicesInstaller>(uiManager.Get());
    // The Scene component is searched for in the hierarchy and not named by a field, and it may be
    // null; GameplayServicesInstaller accepts that.
    Container().Install<GameplayServicesInstaller>(GetComponentInChildren<Scene>(),
                                                   gameplayFade.Get());
    Container().Install<GameplayCreationalInstaller>(floatingInfoPool.Get(), vfxPool.Get());
}

#if ASHCAMP_DEBUG_TOOLS
namespace {

constexpr std::string_view kDebugDialogTemplate = "DebugDialog";
constexpr std::string_view kDebugCameraTemplate = "DebugCamera";
constexpr std::string_view kDebugShootingRangeTemplate = "DebugShootingRange";

// Made uninjected: the scene's injection pass that follows reaches them with the rest.
void PlaceDebugTemplate(engine::DiContainer& container, std::string_view key,
                        engine::Transform* parent, engine::Scene& scene) {
    // The scene's container is still being filled at this point; asking its parent, when it has
    // one, leaves it untouched.
    engine::DiContainer& project = container.Parent() != nullptr ? *container.Parent() : container;
    // A container without the asset service (the installers' own tests) has nothing to place.
    IAssets* assets = project.TryResolve<IAssets>();
    if (assets == nullptr) {
        return;
    }
    // An unknown key is turned into null before Load is tried, so a missing template and a failed
    // load share the one logged error. Neither stops the scene from installing.
    const auto prefab = assets->Contains(key) ? assets->Load<const engine::Template>(key) : nullptr;
    if (prefab == nullptr) {
        engine::log::Error("SceneMonoInstaller: no debug template \"" + std::string(key) + "\"");
        return;
    }
    engine::InstantiateOptions options;
    options.parent = parent;
    // The camera and the shooting range are placed with a null parent, so the scene given here is
    // what says where they belong.
    options.scene = &scene;
    // Named as in its template, so testers' scripts find it by a fixed path.
    if (engine::GameObject* made = engine::Instantiate(scene.GetWorld(), *prefab, options)) {
        // "DebugDialog(Clone)" has its suffix at index 11, so the first 11 characters,
        // "DebugDialog", are kept. Without a suffix rfind returns npos, and substr then gives back
        // the whole name.
        const std::string name = made->Name();
        made->SetName(name.substr(0, name.rfind("(Clone)")));
    }
}

}  // namespace
#endif

// Testers' tools only: the debug panel under the UI, before the UI manager sets up its
// dialogs, the free camera beside the UI (hiding the UI must leave its overlay shown) and, in
// the camp, the shooting range.
void SceneMonoInstaller::PlaceDebugTools() {
#if ASHCAMP_DEBUG_TOOLS
    UIManager* ui = uiManager.Get();
    if (ui == nullptr) {
        return;
    }
    engine::Scene& scene = *gameObject()->GetScene();
    PlaceDebugTemplate(Container(), kDebugDialogTemplate, ui->transform(), scene);
    PlaceDebugTemplate(Container(), kDebugCameraTemplate, nullptr, scene);
    // No scene holds a shooting range: the camp gets one outside its walkable ground.
    if (mapType == MapType::CampHub) {
        PlaceDebugTemplate(Container(), kDebugShootingRangeTemplate, nullptr, scene);
    }
#endif
}

// Also serves the tutorial zone, whose installer inherits this method unchanged.
void HubSceneMonoInstaller::InstallBindings() {
    SceneMonoInstaller::InstallBindings();
    InstallGameplaySet();
    Container().Install<MerchantInstaller>();
    Container().Install<NotificationInstaller>();
    WorldProjectInstaller::BindMapWorldObjectsSave(Container());
}

// Base brings in the five fields described by SceneMonoInstaller; without it the scene's UI
// manager, fade and pools would not be part of this schema.
void ExpeditionSceneMonoInstaller::Describe(engine::Schema<ExpeditionSceneMonoInstaller>& s) {
    s.Base<SceneMonoInstaller>();
    s.Field("expeditionLocationGenerator",
            &ExpeditionSceneMonoInstaller::expeditionLocationGenerator);
}

// The generator is passed on unchecked, since ExpeditionsInstaller tests it. By then the gameplay
// set is already installed.
void ExpeditionSceneMonoInstaller::InstallBindings() {
    SceneMonoInstaller::InstallBindings();
    InstallGameplaySet();
    Container().Install<NotificationInstaller>();
    Container().Install<ExpeditionsInstaller>(expeditionLocationGenerator.Get());
    ExpeditionsProjectInstaller::BindWorldObjectsSave(Container());
}

void ExpeditionsInstaller::InstallBindings() {
    // Tested before the first binding because BindLocationGenerator below takes the generator by
    // reference.
    if (expeditionLocationGenerator_ == nullptr) {
        throw engine::DiError(
            "ExpeditionsInstaller: the scene names no ExpeditionLocationGenerator");
    }
    auto& c = Container();
    ExpeditionsProjectInstaller::BindProgress(c);
    ExpeditionsProjectInstaller::BindBuilder(c);
    ExpeditionsProjectInstaller::BindLocationGenerator(c, *expeditionLocationGenerator_);
    ExpeditionsProjectInstaller::BindReferences(c);
    ExpeditionsProjectInstaller::BindFinisher(c);
    ExpeditionsProjectInstaller::BindFactory(c);
    ExpeditionsProjectInstaller::BindResourceHandle(c);
}

// The save and resource handle bindings are the nests' own, where hub and driving scenes use the
// map's world objects save.
void ZombieNestSceneMonoInstaller::InstallBindings() {
    SceneMonoInstaller::InstallBindings();
    InstallGameplaySet();
    Container().Install<NotificationInstaller>();
    NestsProjectInstaller::BindNestGameplay(Container());
    NestsProjectInstaller::BindNestWorldObjectsSave(Container());
    NestsProjectInstaller::BindNestResourceHandle(Container());
}

// Installs neither the merchant nor the notification installer that the hub scenes add.
void CarGameplaySceneMonoInstaller::InstallBindings() {
    SceneMonoInstaller::InstallBindings();
    InstallGameplaySet();
    WorldProjectInstaller::BindMapWorldObjectsSave(Container());
}

void IntroSceneMonoInstaller::Describe(engine::Schema<IntroSceneMonoInstaller>& s) {
    s.Field("uiManager", &IntroSceneMonoInstaller::uiManager);
}

// This class does not derive from SceneMonoInstaller, so no map type is set and no loot drop
// holder is bound. An empty uiManager throws in ServicesInstaller, before the setters are bound.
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
    // Binding self as well as interfaces lets users ask for DialogsParent by its own type.
    Container().BindInterfacesAndSelfTo<DialogsParent>().FromInstance(*dialogsParent);
}

namespace {

// The caller's name is passed in so that the shared check reports who failed, as in
// "CarGameplayLocationMonoInstaller: the scene names no Map".
void BindSceneMap(engine::DiContainer& container, Map* map, std::string_view installer) {
    if (map == nullptr) {
        throw engine::DiError(std::string(installer) + ": the scene names no Map");
    }
    container.BindInterfacesTo<Map>().FromInstance(*map);
}

// Made when the map screen first asks for it, from its template.
ScreenshotMaker& MakeScreenshotMaker(engine::DiContainer& container) {
    const std::string_view key = Constants::Prefabs::ScreenshotMaker;
    const auto prefab = container.Resolve<IAssets>().Load<const engine::Template>(key);
    engine::GameObject* made =
        prefab != nullptr ? container.Instantiator().InstantiatePrefab(*prefab, {}) : nullptr;
    // A template that does not load, an object that is not made and a missing component all come
    // out as null here, so one test covers the three. The returned reference is to a component on
    // the object just made.
    ScreenshotMaker* maker = made != nullptr ? made->GetComponent<ScreenshotMaker>() : nullptr;
    if (maker == nullptr) {
        throw engine::DiError("GatheringLocationMonoInstaller: the template \"" + std::string(key) +
                              "\" gives no ScreenshotMaker");
    }
    return *maker;
}

}  // namespace

void GatheringLocationMonoInstaller::InstallBindings() {
    BindSceneMap(Container(), map.Get(), "GatheringLocationMonoInstaller");
    // The spawn point is optional, unlike the map: without one the contract stays unbound and
    // installation goes on.
    if (PlayerSpawnPoint* spawnPoint = playerSpawnPoint.Get()) {
        Container().BindInterfacesTo<PlayerSpawnPoint>().FromInstance(*spawnPoint);
    }
    // The return type is spelled out because a lambda without it would deduce a plain
    // ScreenshotMaker and return a copy instead of the component itself.
    Container().BindInterfacesTo<ScreenshotMaker>().FromMethod(
        [](engine::DiContainer& container) -> ScreenshotMaker& {
            return MakeScreenshotMaker(container);
        });
}

void CarGameplayLocationMonoInstaller::InstallBindings() {
    LocationMonoInstaller::InstallBindings();
    // The base call has already bound the dialogs parent. If both references are empty, the
    // message names RoadZombiesSpawner alone, as the conditional tests it first. The map is tested
    // later, inside BindSceneMap.
    if (!roadZombiesSpawner || !shakeHandlerExecutor) {
        throw engine::DiError(
            std::string("CarGameplayLocationMonoInstaller: the scene names no ") +
            (!roadZombiesSpawner ? "RoadZombiesSpawner" : "ShakeHandlerExecutor"));
    }
    Container().BindInterfacesAndSelfTo<RoadZombiesSpawner>().FromInstance(*roadZombiesSpawner);
    BindSceneMap(Container(), map.Get(), "CarGameplayLocationMonoInstaller");
    Container().BindInterfacesAndSelfTo<ShakeHandlerExecutor>().FromInstance(*shakeHandlerExecutor);
}

}  // namespace game

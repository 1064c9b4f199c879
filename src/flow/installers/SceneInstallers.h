#pragma once

#include "audiofx/PendingAudioFxServices.h"
#include "audiofx/camera/ShakeHandlerExecutor.h"
#include "audiofx/vfx/IndicatorsService.h"
#include "economy/merchant/MerchantInstaller.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"
#include "engine/di/MonoInstaller.h"
#include "engine/scene/Ref.h"
#include "engine/sceneload/SceneLoader.h"
#include "engine/schema/Schema.h"
#include "expeditions/generation/ExpeditionLocationGenerator.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/binding/PlainAbstractInstaller.h"
#include "foundation/contracts/world/MapType.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "hub/PendingHubServices.h"
#include "minigames/driving/RoadZombiesSpawner.h"
#include "player/gameplay/PlayerSpawnPoint.h"
#include "ui/PendingUiServices.h"
#include "world/PendingWorldServices.h"
#include "world/map/LockableController.h"
#include "world/map/Map.h"

namespace game {

class DialogsParent;
class FloatingInfoPool;
class GameplayFade;
class Scene;
class UIManager;
class VfxPool;

// The boot scene's installer: binds nothing, and starts loading "Intro" once injected.
class BootSceneMonoInstaller : public engine::MonoInstaller, public engine::IInjectable {
public:
    static void Describe(engine::Schema<BootSceneMonoInstaller>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(engine::SceneLoader& sceneLoader);

protected:
    void InstallBindings() override {}
};

// Sets the current scene's map type on the project-wide provider when it is made, which is
// before the scene's objects are injected.
class MapTypeSetter : public engine::IInitializable {
public:
    using Deps = engine::Deps<MapTypeProvider, MapType>;
    using Contracts = engine::Contracts<engine::IInitializable>;

    MapTypeSetter(MapTypeProvider& mapTypeProvider, MapType mapType) {
        mapTypeProvider.SetMapType(mapType);
    }
    void Initialize() override {}
};

// The scene's UI: its manager and the services around it. A scene without a UI manager
// cannot be played, so it is refused.
class ServicesInstaller : public PlainAbstractInstaller {
public:
    ServicesInstaller(engine::DiContainer& container, UIManager* uiManager)
        : PlainAbstractInstaller(container), uiManager_(uiManager) {}
    void InstallBindings() override;

private:
    UIManager* uiManager_;
};

// The gameplay services of a scene, with the scene's root component when it has one. A scene
// without its gameplay fade cannot run its cinematics, so it is refused.
class GameplayServicesInstaller : public PlainAbstractInstaller {
public:
    GameplayServicesInstaller(engine::DiContainer& container, Scene* scene,
                              GameplayFade* gameplayFade)
        : PlainAbstractInstaller(container), scene_(scene), gameplayFade_(gameplayFade) {}
    void InstallBindings() override;

private:
    Scene* scene_;
    GameplayFade* gameplayFade_;
};

// The scene's pools and factories, with the component pools its scene file places. A pool the
// scene lacks is logged and left unbound, so only what needs it fails.
class GameplayCreationalInstaller : public PlainAbstractInstaller {
public:
    GameplayCreationalInstaller(engine::DiContainer& container, FloatingInfoPool* floatingInfoPool,
                                VfxPool* vfxPool)
        : PlainAbstractInstaller(container),
          floatingInfoPool_(floatingInfoPool),
          vfxPool_(vfxPool) {}
    void InstallBindings() override;

private:
    FloatingInfoPool* floatingInfoPool_;
    VfxPool* vfxPool_;
};

// Creates the scene's in-game notification service at the scene's initialize step.
class NotificationInstaller : public PlainAbstractInstaller, public engine::IInitializable {
public:
    using Contracts = engine::Contracts<engine::IInitializable>;
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
    void Initialize() override;
};

// Base of the gameplay-scene installers: the scene's map type and the providers it fills.
class SceneMonoInstaller : public engine::MonoInstaller {
public:
    game::MapType mapType = game::MapType::CampHub;
    engine::Ref<UIManager> uiManager;  // set in the scene
    engine::Ref<GameplayFade> gameplayFade;
    engine::Ref<FloatingInfoPool> floatingInfoPool;
    engine::Ref<VfxPool> vfxPool;

    static void Describe(engine::Schema<SceneMonoInstaller>& s);
    game::MapType MapType() const { return mapType; }

protected:
    void InstallBindings() override;
    // The gameplay set: services, gameplay services, pools and factories.
    void InstallGameplaySet();
    void PlaceDebugTools();
};

// "CampHub", "AirportHub", "WendriksIslandHub" and "TutorialZone".
class HubSceneMonoInstaller : public SceneMonoInstaller {
public:
    static void Describe(engine::Schema<HubSceneMonoInstaller>& s) { s.Base<SceneMonoInstaller>(); }

protected:
    void InstallBindings() override;
};
class TutorialZoneSceneMonoInstaller : public HubSceneMonoInstaller {
public:
    static void Describe(engine::Schema<TutorialZoneSceneMonoInstaller>& s) {
        s.Base<HubSceneMonoInstaller>();
    }
};

// "Expedition": the gameplay set, notifications and the expedition's own services around the
// scene's location generator.
class ExpeditionSceneMonoInstaller : public SceneMonoInstaller {
public:
    engine::Ref<ExpeditionLocationGenerator> expeditionLocationGenerator;  // set in the scene

    static void Describe(engine::Schema<ExpeditionSceneMonoInstaller>& s);

protected:
    void InstallBindings() override;
};

// The expedition's progress, builder, references, finisher and factories. A scene without its
// location generator cannot build an expedition, so it is refused.
class ExpeditionsInstaller : public PlainAbstractInstaller {
public:
    ExpeditionsInstaller(engine::DiContainer& container,
                         ExpeditionLocationGenerator* expeditionLocationGenerator)
        : PlainAbstractInstaller(container),
          expeditionLocationGenerator_(expeditionLocationGenerator) {}
    void InstallBindings() override;

private:
    ExpeditionLocationGenerator* expeditionLocationGenerator_;
};

// "ZombieNests": the gameplay set, notifications and the nest run's facade with its services in
// a container of their own, made when the facade is first asked for.
class ZombieNestSceneMonoInstaller : public SceneMonoInstaller {
public:
    static void Describe(engine::Schema<ZombieNestSceneMonoInstaller>& s) {
        s.Base<SceneMonoInstaller>();
    }

protected:
    void InstallBindings() override;
};

// The driving scenes.
class CarGameplaySceneMonoInstaller : public SceneMonoInstaller {
public:
    static void Describe(engine::Schema<CarGameplaySceneMonoInstaller>& s) {
        s.Base<SceneMonoInstaller>();
    }

protected:
    void InstallBindings() override;
};

// "Intro": its UI, its UI manager in the provider, and its container as the one states are
// made through, so no state is made from a scene container that is gone.
class IntroSceneMonoInstaller : public engine::MonoInstaller {
public:
    engine::Ref<UIManager> uiManager;  // set in the scene

    static void Describe(engine::Schema<IntroSceneMonoInstaller>& s);

protected:
    void InstallBindings() override;
};

// The scene's own objects: the dialogs parent; the map and spawn point of gathering scenes;
// the map and road spawner of driving scenes.
class LocationMonoInstaller : public engine::MonoInstaller {
public:
    engine::Ref<DialogsParent> dialogsParent;  // set in the scene

    static void Describe(engine::Schema<LocationMonoInstaller>& s);

protected:
    void InstallBindings() override;
};
// Binds the scene's own map; a gameplay scene without one cannot be played, so it is refused.
class GatheringLocationMonoInstaller : public engine::MonoInstaller {
public:
    engine::Ref<Map> map;                            // set in the scene
    engine::Ref<PlayerSpawnPoint> playerSpawnPoint;  // set in the scene; none: no player

    static void Describe(engine::Schema<GatheringLocationMonoInstaller>& s) {
        s.Field("map", &GatheringLocationMonoInstaller::map);
        s.Field("playerSpawnPoint", &GatheringLocationMonoInstaller::playerSpawnPoint);
    }

protected:
    void InstallBindings() override;
};
// Binds the driving scene's road spawner, map and shake executor from the scene; a driving
// scene without any of them cannot be played, so it is refused.
class CarGameplayLocationMonoInstaller : public LocationMonoInstaller {
public:
    engine::Ref<RoadZombiesSpawner> roadZombiesSpawner;      // set in the scene
    engine::Ref<Map> map;                                    // set in the scene
    engine::Ref<ShakeHandlerExecutor> shakeHandlerExecutor;  // set in the scene

    static void Describe(engine::Schema<CarGameplayLocationMonoInstaller>& s) {
        s.Base<LocationMonoInstaller>();
        s.Field("roadZombiesSpawner", &CarGameplayLocationMonoInstaller::roadZombiesSpawner);
        s.Field("map", &CarGameplayLocationMonoInstaller::map);
        s.Field("shakeHandlerExecutor", &CarGameplayLocationMonoInstaller::shakeHandlerExecutor);
    }

protected:
    void InstallBindings() override;
};

// Registers the installer components under their class names, so scene files can name them.
void RegisterInstallerTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game

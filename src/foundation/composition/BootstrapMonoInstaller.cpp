/*
 * Fills the project container with its services and then starts the game flow. InstallBindings
 * makes the instantiator provider and the asset service by hand, then runs the Bind groups in a
 * fixed sequence. A binding made with FromMethod keeps a lambda over this installer, so the
 * matching Create method runs only when the container needs the object, and the installer must
 * still be alive then. Two of those methods also leave a pointer in a curtain field, and
 * Initialize relies on the one for the loading curtain. Features with inner services come from
 * sub-containers, while Install puts an installer's bindings straight into the project container.
 */
#include "foundation/composition/BootstrapMonoInstaller.h"

#include "config/ConfigsService.h"
#include "config/localization/CSVService.h"
#include "config/localization/LocalizationVantrel.h"
#include "config/time/DebugTimeService.h"
#include "config/time/TimeService.h"
#include "engine/scene/World.h"
#include "foundation/curtains/GameplayFadeProvider.h"
#include "foundation/frame/AsyncInitializationService.h"
#include "foundation/frame/BootstrapTickableManager.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/frame/UpdateService.h"
#include "foundation/graphics/GraphicsQualityService.h"
#include "foundation/input/InputService.h"
#include "foundation/logging/ErrorLogs.h"
#include "foundation/neighbours/DiagnosisService.h"
#include "foundation/scenes/SceneService.h"
#include "foundation/states/BootstrapState.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/StateFactory.h"
#include "persistence/autosave/AutoSaveService.h"
#include "persistence/backend/GameKitInstaller.h"
#include "persistence/cloud/CloudSaveService.h"
#include "persistence/cloud/NakamaLinkingService.h"
#include "persistence/legacy/PlayfabCloudSaveService.h"
#include "persistence/legacy/PlayfabSocialService.h"
#include "persistence/migration/MigrationStepFactory.h"
#include "persistence/migration/SaveMigrationService.h"
#include "persistence/neighbours/MapTypeProvider.h"
#include "persistence/save/SaveDataFactory.h"
#include "persistence/save/SaveDataService.h"
#include "persistence/starter/EngineServicesStarter.h"
#include "persistence/starter/VantrelLogger.h"
#include "platform/VantrelWrapper.h"
#include "ui/core/UIManagerProvider.h"

namespace game {

using namespace pending;

// The sequence of calls below is behaviour, not layout: moving a group, or a line within a group,
// changes when its services are created and stepped relative to the others. A new service belongs
// at the point where its lifecycle steps should run.
void BootstrapMonoInstaller::InstallBindings() {
    // Made by hand first, so the factory methods can load and instantiate while the
    // container is being built.
    instantiatorProvider_ = std::make_shared<InstantiatorProvider>(Container().Instantiator());
    // The check stands ahead of the dereference below and of the first binding, so a scene without
    // a registry stops here with a clear error and no binding from this method.
    if (assetRegistry == nullptr) {
        throw engine::DiError("BootstrapMonoInstaller: no asset registry was assigned");
    }
    // Needs the provider made above, since it dereferences that pointer; the two lines can't be
    // swapped. BindAssets later hands this same object to the container.
    assets_ = std::make_shared<Assets>(*instantiatorProvider_, *assetRegistry);

    BindGameKit();
    BindBootstrap();
    BindTimeService();
    BindCoroutineRunner();
    BindSaveServices();
    BindChallenges();
    BindConfigs();
    BindProgress();
    BindCurtains();
    BindSceneService();
    BindShop();
    BindAssets();
    BindDiagnostics();
    BindWorldAndItems();
    BindHub();
    BindPlatformServices();
    BindUpdateService();
    BindObjectives();
    BindSounds();
    BindFeatureFacades();
    BindTrading();
    BindStateMachineServices();
    BindGameplay();
    BindCombat();
    BindScenePresence();
    BindOffers();
    BindNotifications();
    BindWorldChests();
    BindCompass();
    BindZombieNestsCommands();
}

// Runs after the bindings are in place, as it resolves the state machine that
// BindStateMachineServices registers. It also dereferences loadingCurtain_, which stays null until
// CreateLoadingCurtain has run; the NonLazy binding in BindCurtains is what gets the curtain made
// without anyone asking for it.
void BootstrapMonoInstaller::Initialize() {
    Container().Resolve<IGameStateMachine>().Enter<BootstrapState>();
    // CreateLoadingCurtain skips injection, so the curtain's object gets its dependencies here.
    // Whatever Enter runs before it returns still meets the curtain without them.
    Container().Instantiator().InjectGameObject(*loadingCurtain_->gameObject());
}

void BootstrapMonoInstaller::BindGameKit() {
    // With no record assigned, a default-constructed one is passed instead, so a null pointer is
    // never dereferenced. The conditional yields a temporary, and so is the installer itself; both
    // last until the end of this full expression, which covers the InstallBindings call.
    gamekit::GameKitInstaller(
        Container(), serverRecord != nullptr ? *serverRecord : gamekit::ServerRecord{}, appVersion)
        .InstallBindings();
    // Bound after the kit's own installer has run, so it comes behind the kit's bindings in the
    // order. One logger object is made here and handed over ready.
    Container().Bind<gamekit::ILogger>().To<VantrelLogger>().FromInstance(
        std::make_shared<VantrelLogger>());
}

void BootstrapMonoInstaller::BindBootstrap() {
    Container().BindInterfacesTo<BootstrapTickableManager>();
    // Binds this very object, so the container calls Initialize on the installer that holds the
    // curtain pointer and the scene's fields. An installer newly made by the container would have
    // loadingCurtain_ null, and Initialize would fail on it.
    Container().Bind<engine::IInitializable>().To<BootstrapMonoInstaller>().FromInstance(*this);
    Container().BindInterfacesTo<AsyncInitializationService>();
}

void BootstrapMonoInstaller::BindTimeService() {
    Container().BindInterfacesTo<TimeService>();
    Container().BindInterfacesTo<DebugTimeService>();
}

void BootstrapMonoInstaller::BindCoroutineRunner() {
    // A component can't exist without a game object, so one is made for it. NonLazy creates the
    // runner even if no service asks for it. No parent is passed here, unlike for SceneService.
    Container().BindInterfacesTo<CoroutineRunner>().FromNewComponentOnNewGameObject().NonLazy();
}

void BootstrapMonoInstaller::BindSaveServices() {
    Container().BindInterfacesTo<PlayfabSocialService>();
    Container().BindInterfacesTo<AutoSaveService>();
    Container().BindInterfacesTo<SaveDataService>();
    Container().BindInterfacesTo<PlayfabCloudSaveService>();
    Container().BindInterfacesTo<NakamaLinkingService>();
    Container().BindInterfacesTo<SaveMigrationService>();
    Container().BindInterfacesTo<CloudSaveService>();
    Container().BindInterfacesTo<SaveDataFactory>();
}

void BootstrapMonoInstaller::BindChallenges() {
    Container().BindInterfacesTo<ChallengesFacade>();
    Container().BindInterfacesTo<ChallengeFactory>();
}

void BootstrapMonoInstaller::BindConfigs() {
    // Bound under its own class as well as its interfaces, so code may ask for MapTypeProvider
    // directly. With BindInterfacesTo alone, such a request would find no binding.
    Container().BindInterfacesAndSelfTo<MapTypeProvider>();
    Container().BindInterfacesTo<ConfigsService>();
    Container().BindInterfacesTo<EngineServicesStarter>();
}

void BootstrapMonoInstaller::BindProgress() {
    Container().BindInterfacesTo<Inventory>();
    Container().BindInterfacesTo<BattlepassService>();
    Container().BindInterfacesTo<RewardedSkipService>();
}

// The three objects differ in when they appear: the loading curtain and the diagnosis overlay are
// NonLazy, while the progress curtain waits until something resolves it. The lambdas capture this
// and return references to components that live on game objects, so the installer doesn't hand
// over ownership.
void BootstrapMonoInstaller::BindCurtains() {
    Container()
        .BindInterfacesTo<LoadingCurtain>()
        .FromMethod([this]() -> LoadingCurtain& { return CreateLoadingCurtain(); })
        .NonLazy();
    // Without NonLazy, loadingProgressCurtain_ remains null until the first request for the
    // curtain; code added to this class must not assume that it is set.
    Container().BindInterfacesTo<LoadingProgressCurtain>().FromMethod(
        [this]() -> LoadingProgressCurtain& { return CreateLoadingProgressCurtain(); });
    Container()
        .BindInterfacesTo<DiagnosisOverlay>()
        .FromMethod([this]() -> DiagnosisOverlay& { return CreateDiagnosisOverlay(); })
        .NonLazy();
}

void BootstrapMonoInstaller::BindSceneService() {
    // The new object is placed under the installer's own transform, as are the curtains and the
    // sounds.
    Container().BindInterfacesTo<SceneService>().FromNewComponentOnNewGameObject(transform());
    Container().BindInterfacesTo<EquipmentFactory>();
}

void BootstrapMonoInstaller::BindShop() {
    // ShopManagerInstaller fills a sub-container and the facade is resolved from there. The inner
    // services in its list, such as ShopSaveService, are therefore not bound in the project
    // container by this line.
    Container().BindInterfacesTo<ShopManager>().FromSubContainerResolve<ShopManagerInstaller>();
}

void BootstrapMonoInstaller::BindAssets() {
    // Both lines publish the objects made at the top of InstallBindings. Binding them by type
    // instead would give consumers a second provider and a second asset service, separate from
    // those the factory methods use.
    Container().BindInterfacesTo<Assets>().FromInstance(assets_);
    Container().BindInterfacesAndSelfTo<InstantiatorProvider>().FromInstance(instantiatorProvider_);
}

void BootstrapMonoInstaller::BindDiagnostics() {
    // NonLazy because a listener is useful even when no other service asks for it; the two
    // bindings after it wait for a request.
    Container().BindInterfacesTo<ErrorLogs>().NonLazy();
    Container().BindInterfacesTo<DiagnosisService>();
    Container().BindInterfacesTo<DiagnosisRepository>();
}

void BootstrapMonoInstaller::BindWorldAndItems() {
    Container().BindInterfacesTo<ZonesFacade>();
    Container().BindInterfacesTo<ItemsFactory>();
    Container().BindInterfacesTo<RigFactory>();
    // Here NonLazy applies to the facade, so the sub-container has to be set up to create it even
    // if no service has asked for analytics.
    Container()
        .BindInterfacesTo<AnalyticsService>()
        .FromSubContainerResolve<AnalyticsInstaller>()
        .NonLazy();
}

void BootstrapMonoInstaller::BindHub() {
    Container().BindInterfacesTo<HarvestToolUpgrade>();
    Container().BindInterfacesTo<GarageProgressService>();
    Container().BindInterfacesTo<GarageObjectivesService>();
    Container().BindInterfacesTo<NpcService>();
}

void BootstrapMonoInstaller::BindPlatformServices() {
    Container().BindInterfacesTo<WatchedAdsTrackService>();
    Container().BindInterfacesTo<LevelEventsService>();
    Container().BindInterfacesTo<LocalizationVantrel>();
    Container().BindInterfacesTo<CSVService>();
}

void BootstrapMonoInstaller::BindUpdateService() {
    Container().BindInterfacesTo<UpdateService>();
}

void BootstrapMonoInstaller::BindObjectives() {
    Container().BindInterfacesTo<ObjectiveHighlight>();
    Container().BindInterfacesTo<PerkService>();
    Container().BindInterfacesAndSelfTo<UIManagerProvider>();
    Container().BindInterfacesTo<CheckpointService>();
    Container().BindInterfacesTo<CrashReporterService>();
}

void BootstrapMonoInstaller::BindSounds() {
    // The component is made by CreateSounds, which keeps no pointer in the installer, so the
    // container's binding is the way to reach it.
    Container()
        .BindInterfacesTo<Sounds>()
        .FromMethod([this]() -> Sounds& { return CreateSounds(); })
        .NonLazy();
    Container().BindInterfacesTo<RewardService>();
    Container().BindInterfacesTo<ObjectiveSystem>();
}

// Facades with inner services come from sub-containers, and those without are bound directly.
// NonLazy varies from line to line and matters: OfferFacade is created unasked, whereas
// ScavengersFacade waits until something resolves it. Keep each line's choice when editing the
// list.
void BootstrapMonoInstaller::BindFeatureFacades() {
    auto& c = Container();
    c.BindInterfacesTo<ScavengersFacade>().FromSubContainerResolve<ScavengersInstaller>();
    c.BindInterfacesTo<PlayerCoreFacade>().FromSubContainerResolve<PlayerCoreFacadeInstaller>();
    c.BindInterfacesTo<OfferFacade>().FromSubContainerResolve<OffersInstaller>().NonLazy();
    c.BindInterfacesTo<GameStartOffersService>();
    c.BindInterfacesTo<SkinsBattlepassFacade>()
        .FromSubContainerResolve<SkinsBattlepassInstaller>()
        .NonLazy();
    c.BindInterfacesTo<SkinsFacade>().FromSubContainerResolve<SkinsInstaller>().NonLazy();
    c.BindInterfacesTo<PremiumFacade>().FromSubContainerResolve<PremiumInstaller>().NonLazy();
    c.BindInterfacesTo<TrinketsFacade>().FromSubContainerResolve<TrinketsInstaller>();
    c.BindInterfacesTo<BossFacade>().FromSubContainerResolve<BossFacadeInstaller>();
    c.BindInterfacesTo<PaidProductsFacade>();
    c.BindInterfacesTo<RepairableFacade>();
    c.BindInterfacesTo<PlayerCalculatorFacade>()
        .FromSubContainerResolve<PlayerCalculatorInstaller>();
    c.BindInterfacesTo<EquipmentRefundFacade>().FromSubContainerResolve<EquipmentRefundInstaller>();
    c.BindInterfacesTo<FeatureUnlockService>();
    c.BindInterfacesTo<InventoryCollectingTrackerFactory>();
    c.BindInterfacesTo<RaceEventFacade>().FromSubContainerResolve<RaceEventInstaller>().NonLazy();
    c.BindInterfacesTo<ShowRaceEventOfferCommand>();
    c.BindInterfacesTo<StoreFacade>().FromSubContainerResolve<StoreInstaller>().NonLazy();
    c.BindInterfacesTo<IndicatorsPool>();
}

void BootstrapMonoInstaller::BindTrading() {
    // Install runs the installer on this container, so its trade services become project bindings
    // at this point, ahead of IndicatorsService. FromSubContainerResolve would instead expose a
    // single facade and keep the rest inside.
    Container().Install<TradingInstaller>();
    Container().BindInterfacesTo<IndicatorsService>();
    Container().BindInterfacesTo<MigrationStepFactory>();
}

void BootstrapMonoInstaller::BindStateMachineServices() {
    // Initialize resolves IGameStateMachine from this binding. It may stand this far down the list
    // because the resolve happens only once the whole list has been installed.
    Container().BindInterfacesTo<GameStateMachine>();
    Container().BindInterfacesTo<StateFactory>();
    Container().BindInterfacesTo<VantrelWrapper>();
}

void BootstrapMonoInstaller::BindGameplay() {
    auto& c = Container();
    c.BindInterfacesTo<ZombieNestsCoreFacade>().FromSubContainerResolve<ZombieNestsCoreInstaller>();
    c.BindInterfacesTo<TutorialService>();
    c.BindInterfacesTo<InfoPopupService>();
    c.BindInterfacesTo<MiniGamesFacade>().FromSubContainerResolve<MiniGamesInstaller>().NonLazy();
    c.BindInterfacesTo<ParticleBurstService>().FromSubContainerResolve<ParticleBurstInstaller>();
    c.BindInterfacesTo<EaseService>();
    c.BindInterfacesTo<InputService>();
    c.BindInterfacesTo<GraphicsQualityService>();
}

void BootstrapMonoInstaller::BindCombat() {
    auto& c = Container();
    c.BindInterfacesTo<StatusFacade>().FromSubContainerResolve<StatusesInstaller>().NonLazy();
    c.BindInterfacesTo<DamageFacade>().FromSubContainerResolve<DamagingInstaller>().NonLazy();
    c.BindInterfacesTo<ActorRepositoryService>();
    c.BindInterfacesTo<ArtifactsFacade>().FromSubContainerResolve<ArtifactsInstaller>().NonLazy();
    c.BindInterfacesTo<EnemyFacade>().FromSubContainerResolve<EnemyInstaller>().NonLazy();
    c.BindInterfacesTo<RicochetService>();
    c.BindInterfacesTo<LightService>();
    c.BindInterfacesTo<ActorsService>();
    c.BindInterfacesTo<AstarService>();
    c.BindInterfacesTo<LootDropService>();
    c.BindInterfacesTo<AlertService>();
    c.BindInterfacesTo<EffectAreaFactory>();
    c.BindInterfacesTo<ShakeHandlerService>();
    c.BindInterfacesTo<PlayerGameplayFacade>()
        .FromSubContainerResolve<PlayerGameplayInstaller>()
        .NonLazy();
}

void BootstrapMonoInstaller::BindScenePresence() {
    Container().BindInterfacesTo<BuildingVisibilityService>();
    Container().BindInterfacesAndSelfTo<WaypointManagerProvider>();
    Container().BindInterfacesAndSelfTo<MapProvider>();
    Container().BindInterfacesTo<CinematicsService>();
    Container().BindInterfacesAndSelfTo<GameplayFadeProvider>();
    Container().BindInterfacesTo<ProjectilePool>();
}

void BootstrapMonoInstaller::BindOffers() {
    Container()
        .BindInterfacesTo<SandwichOfferFacade>()
        .FromSubContainerResolve<SandwichOfferInstaller>();
    Container().BindInterfacesTo<ShowSandwichOfferCommand>();
}

void BootstrapMonoInstaller::BindNotifications() {
    // The notification services, each with a tick, take their places here, before BoostsService,
    // which ticks as well. Swapping the two lines would put the boosts ahead of them.
    Container().Install<NotificationServicesInstaller>();
    Container().BindInterfacesTo<BoostsService>();
}

void BootstrapMonoInstaller::BindWorldChests() {
    Container().BindInterfacesTo<WorldGambleChestRepository>();
    Container().BindInterfacesTo<WorldChestsService>();
    Container().BindInterfacesTo<WorldChestFactory>();
}

void BootstrapMonoInstaller::BindCompass() {
    Container().Install<CompassInstaller>();
}

void BootstrapMonoInstaller::BindZombieNestsCommands() {
    // The one transient binding in this installer: each request gets a new command object, so no
    // state carries over from one use to the next. ShowRaceEventOfferCommand and
    // ShowSandwichOfferCommand keep the default scope.
    Container().BindInterfacesTo<OpenGetMoreGasMasksCommand>().AsTransient();
}

// Makes a named object under the installer, adds one T to it and, if asked, injects the whole
// object. With injected set to false the caller takes on the duty of injecting it later; only the
// loading curtain does so, in Initialize.
template <typename T>
T& BootstrapMonoInstaller::CreateUnderInstaller(const std::string& name, bool injected) {
    // Held in a named local so that it lasts until the function returns. The object's creation,
    // AddComponent and the injection all fall within its lifetime, and ending it sooner would let
    // its release come before the dependencies are in.
    auto dormant = GetWorld().Dormant();
    engine::GameObject* object = GetWorld().CreateGameObject(name, *transform());
    T* component = object->AddComponent<T>();
    if (injected) {
        // Goes through the provider made at the start of InstallBindings, which is why that
        // provider has to exist before the first factory method is called.
        instantiatorProvider_->Instantiator().InjectGameObject(*object);
    }
    return *component;
}

// The shipped data has no templates "Loading Curtain", "LoadingProgressCurtain",
// "DiagnosisOverlay" and "Audio" yet, so these objects are built in place.
LoadingCurtain& BootstrapMonoInstaller::CreateLoadingCurtain() {
    // The pointer is kept for Initialize, which needs the curtain's object. It doesn't own the
    // component, and nothing in this class deletes it.
    loadingCurtain_ = &CreateUnderInstaller<LoadingCurtain>("Loading Curtain", false);
    return *loadingCurtain_;
}

LoadingProgressCurtain& BootstrapMonoInstaller::CreateLoadingProgressCurtain() {
    loadingProgressCurtain_ =
        &CreateUnderInstaller<LoadingProgressCurtain>("LoadingProgressCurtain", true);
    return *loadingProgressCurtain_;
}

DiagnosisOverlay& BootstrapMonoInstaller::CreateDiagnosisOverlay() {
    diagnosisOverlay_ = &CreateUnderInstaller<DiagnosisOverlay>("DiagnosisOverlay", true);
    return *diagnosisOverlay_;
}

Sounds& BootstrapMonoInstaller::CreateSounds() {
    return CreateUnderInstaller<Sounds>("Audio", true);
}

}  // namespace game

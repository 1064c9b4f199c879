/*
 * Fills the project container and starts the game flow. InstallBindings first makes the
 * instantiator provider and the asset service by hand, then runs groups of binds in a fixed order,
 * most of which hand the container to the feature installers. The curtains, the diagnosis overlay
 * and the sounds are bound to factory methods instead, which load a template by key, copy it under
 * the installer and hand back the component found on the copy. Those factories read the two
 * hand-made members directly, so both must be set before the container calls them. Initialize runs
 * later, through the container, and enters the first state.
 */
#include "flow/composition/BootstrapMonoInstaller.h"
#include "flow/composition/RunReviveDialogs.h"

#include "assets/AssetsProjectInstaller.h"
#include "audiofx/AudioFxProjectInstaller.h"
#include "combat/CombatProjectInstaller.h"
#include "config/ConfigProjectInstaller.h"
#include "debug/DebugProjectInstaller.h"
#include "debug/diagnosis/DiagnosisOverlay.h"
#include "economy/EconomyProjectInstaller.h"
#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Instantiate.h"
#include "expeditions/ExpeditionsProjectInstaller.h"
#include "flow/states/BootstrapState.h"
#include "flow/states/DrivingStateEntry.h"
#include "flow/states/GameModeEntry.h"
#include "flow/states/GameStateMachine.h"
#include "flow/states/HarvestingStateEntry.h"
#include "flow/states/LoadExpeditionStateEntry.h"
#include "flow/states/LoadZombieNestStateEntry.h"
#include "foundation/FoundationProjectInstaller.h"
#include "hub/HubProjectInstaller.h"
#include "items/ItemsProjectInstaller.h"
#include "liveops/LiveOpsProjectInstaller.h"
#include "minigames/MiniGamesProjectInstaller.h"
#include "nests/NestsProjectInstaller.h"
#include "objectives/ObjectivesProjectInstaller.h"
#include "persistence/PersistenceProjectInstaller.h"
#include "platform/PlatformProjectInstaller.h"
#include "player/PlayerProjectInstaller.h"
#include "shop/ShopProjectInstaller.h"
#include "ui/UiProjectInstaller.h"
#include "world/WorldProjectInstaller.h"

namespace game {

void BootstrapMonoInstaller::InstallBindings() {
    // Made by hand first, so the factory methods can load and instantiate while the
    // container is being built.
    instantiatorProvider_ = std::make_shared<InstantiatorProvider>(Container().Instantiator());
    // The registry is dereferenced just below, so a scene that left it unassigned stops here with
    // a readable error instead of a null dereference.
    if (assetRegistry == nullptr) {
        throw engine::DiError("BootstrapMonoInstaller: no asset registry was assigned");
    }
    // Built from the provider, so the provider has to exist first. BindAssets later binds these
    // same two objects, so the factories here and the services that resolve them share one asset
    // service.
    assets_ = std::make_shared<Assets>(*instantiatorProvider_, *assetRegistry);

    // Moving a call changes the order in which things come to life. For example, BindCurtains
    // stands before BindSounds, and both hold non-lazy rows, so the loading curtain is created
    // before the sounds are.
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

void BootstrapMonoInstaller::Initialize() {
    // Whatever entering the state does before Enter returns meets a loading curtain that has not
    // been injected yet.
    Container().Resolve<IGameStateMachine>().Enter<BootstrapState>();
    // Relies on CreateLoadingCurtain having set the pointer. Its row in BindCurtains is non-lazy,
    // so the curtain is made without anyone having to ask for it. Dropping NonLazy there could
    // leave this pointer null.
    Container().Instantiator().InjectGameObject(*loadingCurtain_->gameObject());
}

void BootstrapMonoInstaller::BindGameKit() {
    // With no record assigned, a default-constructed one is passed. Because one branch is a
    // temporary, the expression yields a temporary copy in both cases, and it lives only until
    // this call returns.
    PersistenceProjectInstaller::BindGameKit(
        Container(), serverRecord != nullptr ? *serverRecord : gamekit::ServerRecord{}, appVersion);
}

void BootstrapMonoInstaller::BindBootstrap() {
    auto& c = Container();
    FoundationProjectInstaller::BindTickablePause(c);
    // Binds this very object rather than letting the container construct another installer. This
    // row is what gets Initialize called, and its place among the rows decides when that happens
    // relative to the other initializables.
    c.Bind<engine::IInitializable>().To<BootstrapMonoInstaller>().FromInstance(*this);
    FoundationProjectInstaller::BindAsyncInitialization(c);
}

void BootstrapMonoInstaller::BindTimeService() {
    ConfigProjectInstaller::BindTime(Container());
}

void BootstrapMonoInstaller::BindCoroutineRunner() {
    FoundationProjectInstaller::BindCoroutineRunner(Container());
}

void BootstrapMonoInstaller::BindSaveServices() {
    PersistenceProjectInstaller::BindSaveServices(Container());
}

void BootstrapMonoInstaller::BindChallenges() {
    LiveOpsProjectInstaller::BindChallenges(Container());
}

void BootstrapMonoInstaller::BindConfigs() {
    auto& c = Container();
    // The small rows around the configs belong to other features but keep their place here: the
    // map type provider goes before the configs and the engine services starter after them.
    WorldProjectInstaller::BindMapTypeProvider(c);
    ConfigProjectInstaller::BindConfigs(c);
    PersistenceProjectInstaller::BindEngineServicesStarter(c);
}

void BootstrapMonoInstaller::BindProgress() {
    auto& c = Container();
    ItemsProjectInstaller::BindInventory(c);
    LiveOpsProjectInstaller::BindBattlepass(c);
    EconomyProjectInstaller::BindRewardedSkip(c);
}

void BootstrapMonoInstaller::BindCurtains() {
    // The factory captures the installer, so the installer must still be alive when the container
    // calls it. NonLazy has the curtain created with the container, which Initialize depends on.
    Container()
        .BindInterfacesTo<LoadingCurtain>()
        .FromMethod([this]() -> LoadingCurtain& { return CreateLoadingCurtain(); })
        .NonLazy();
    // Left lazy, unlike its two neighbours: the template is loaded and copied only once something
    // resolves one of the curtain's interfaces, and a bad template shows up only then.
    Container().BindInterfacesTo<LoadingProgressCurtain>().FromMethod(
        [this]() -> LoadingProgressCurtain& { return CreateLoadingProgressCurtain(); });
    // Non-lazy, so a missing or broken overlay template already fails the build of the container,
    // not the first use of the overlay.
    Container()
        .BindInterfacesTo<DiagnosisOverlay>()
        .FromMethod([this]() -> DiagnosisOverlay& { return CreateDiagnosisOverlay(); })
        .NonLazy();
}

void BootstrapMonoInstaller::BindSceneService() {
    auto& c = Container();
    FoundationProjectInstaller::BindSceneService(c, transform());
    ItemsProjectInstaller::BindEquipmentFactory(c);
}

void BootstrapMonoInstaller::BindShop() {
    ShopProjectInstaller::BindShopManager(Container());
}

void BootstrapMonoInstaller::BindAssets() {
    // The factory methods use the member and not this row, so they do not depend on where it
    // stands. Assets can be resolved through its interfaces only.
    Container().BindInterfacesTo<Assets>().FromInstance(assets_);
    // Bound as itself too, so a service may ask for the concrete InstantiatorProvider as well as
    // for its interfaces.
    Container().BindInterfacesAndSelfTo<InstantiatorProvider>().FromInstance(instantiatorProvider_);
}

void BootstrapMonoInstaller::BindDiagnostics() {
    auto& c = Container();
    FoundationProjectInstaller::BindErrorLogs(c);
    DebugProjectInstaller::BindDiagnosis(c);
}

void BootstrapMonoInstaller::BindWorldAndItems() {
    auto& c = Container();
    ExpeditionsProjectInstaller::BindZones(c);
    ItemsProjectInstaller::BindItemsFactory(c);
    PlayerProjectInstaller::BindRigFactory(c);
    // Analytics is bound apart from the other platform rows, which follow in BindPlatformServices;
    // joining the two would move it behind the hub's services.
    PlatformProjectInstaller::BindAnalytics(c);
}

void BootstrapMonoInstaller::BindHub() {
    HubProjectInstaller::BindHubServices(Container());
}

void BootstrapMonoInstaller::BindPlatformServices() {
    auto& c = Container();
    PlatformProjectInstaller::BindPlatformServices(c);
    WorldProjectInstaller::BindLevelEvents(c);
    PlatformProjectInstaller::BindLocalization(c);
    ConfigProjectInstaller::BindCsv(c);
}

void BootstrapMonoInstaller::BindUpdateService() {
    FoundationProjectInstaller::BindUpdateService(Container());
}

void BootstrapMonoInstaller::BindObjectives() {
    auto& c = Container();
    ObjectivesProjectInstaller::BindObjectiveHighlight(c);
    LiveOpsProjectInstaller::BindPerks(c);
    UiProjectInstaller::BindUiManagerProvider(c);
    ObjectivesProjectInstaller::BindCheckpoints(c);
    PlatformProjectInstaller::BindCrashReporter(c);
}

void BootstrapMonoInstaller::BindSounds() {
    auto& c = Container();
    // Non-lazy and ahead of the rewards and the objective system, so the audio object is created
    // before any non-lazy service those two rows may add.
    c.BindInterfacesTo<Sounds>()
        .FromMethod([this]() -> Sounds& { return CreateSounds(); })
        .NonLazy();
    EconomyProjectInstaller::BindRewards(c);
    ObjectivesProjectInstaller::BindObjectiveSystem(c);
}

// The same feature installer is called several times here with others in between, for example
// LiveOps for the skins battlepass, premium, feature unlocks and the race event. Gathering its
// calls together would look tidier but would reorder the rows.
void BootstrapMonoInstaller::BindFeatureFacades() {
    auto& c = Container();
    HubProjectInstaller::BindScavengers(c);
    PlayerProjectInstaller::BindPlayerCore(c);
    ShopProjectInstaller::BindOffers(c);
    LiveOpsProjectInstaller::BindSkinsBattlepass(c);
    PlayerProjectInstaller::BindSkins(c);
    LiveOpsProjectInstaller::BindPremium(c);
    ItemsProjectInstaller::BindTrinkets(c);
    CombatProjectInstaller::BindBosses(c);
    ShopProjectInstaller::BindPaidProducts(c);
    HubProjectInstaller::BindRepairables(c);
    PlayerProjectInstaller::BindPlayerCalculator(c);
    ItemsProjectInstaller::BindEquipmentRefund(c);
    LiveOpsProjectInstaller::BindFeatureUnlocks(c);
    ItemsProjectInstaller::BindCollectingTrackers(c);
    LiveOpsProjectInstaller::BindRaceEvent(c);
    ShopProjectInstaller::BindStore(c);
    AudioFxProjectInstaller::BindIndicatorsPool(c);
}

void BootstrapMonoInstaller::BindTrading() {
    auto& c = Container();
    EconomyProjectInstaller::BindTrading(c);
    AudioFxProjectInstaller::BindIndicators(c);
    AudioFxProjectInstaller::BindPooledEffects(c);
    PersistenceProjectInstaller::BindMigrationSteps(c);
}

void BootstrapMonoInstaller::BindStateMachineServices() {
    auto& c = Container();
    // Initialize resolves this machine through IGameStateMachine, so the row must stay bound by
    // interface.
    c.BindInterfacesTo<GameStateMachine>();
    c.BindInterfacesTo<HarvestingStateEntry>();
    c.BindInterfacesTo<GameModeEntry>();
    c.BindInterfacesTo<LoadExpeditionStateEntry>();
    c.BindInterfacesTo<LoadZombieNestStateEntry>();
    c.BindInterfacesTo<DrivingStateEntry>();
    FoundationProjectInstaller::BindStatesFactory(c);
    PlatformProjectInstaller::BindSdkWrapper(c);
}

void BootstrapMonoInstaller::BindGameplay() {
    auto& c = Container();
    NestsProjectInstaller::BindZombieNestsCore(c);
    ObjectivesProjectInstaller::BindTutorial(c);
    PersistenceProjectInstaller::BindInfoPopups(c);
    MiniGamesProjectInstaller::BindMiniGames(c);
    AudioFxProjectInstaller::BindParticlesAndEasing(c);
    UiProjectInstaller::BindInput(c);
    FoundationProjectInstaller::BindGraphicsQuality(c);
}

void BootstrapMonoInstaller::BindCombat() {
    auto& c = Container();
    CombatProjectInstaller::BindStatusesAndDamage(c);
    ItemsProjectInstaller::BindArtifacts(c);
    CombatProjectInstaller::BindEnemies(c);
    WorldProjectInstaller::BindLights(c);
    CombatProjectInstaller::BindActorsAndNavigation(c);
    EconomyProjectInstaller::BindLootDrops(c);
    CombatProjectInstaller::BindAlerts(c);
    CombatProjectInstaller::BindEffectAreaFactory(c);
    AudioFxProjectInstaller::BindCameraShake(c);
    // Bound directly in the middle of the feature calls to hold its place between the camera shake
    // and the player's gameplay rows.
    c.BindInterfacesTo<RunReviveDialogs>();
    PlayerProjectInstaller::BindPlayerGameplay(c);
}

void BootstrapMonoInstaller::BindScenePresence() {
    auto& c = Container();
    WorldProjectInstaller::BindScenePresence(c);
    ObjectivesProjectInstaller::BindCinematics(c);
    FoundationProjectInstaller::BindGameplayFadeProvider(c);
    CombatProjectInstaller::BindProjectilePool(c);
}

void BootstrapMonoInstaller::BindOffers() {
    ShopProjectInstaller::BindSandwichOffer(Container());
}

void BootstrapMonoInstaller::BindNotifications() {
    auto& c = Container();
    PlatformProjectInstaller::BindNotifications(c);
    LiveOpsProjectInstaller::BindBoosts(c);
}

void BootstrapMonoInstaller::BindWorldChests() {
    ExpeditionsProjectInstaller::BindWorldChests(Container());
}

void BootstrapMonoInstaller::BindCompass() {
    WorldProjectInstaller::BindCompass(Container());
}

// The nests screens' command is sold by the shop, bound where the nests' rows stand.
void BootstrapMonoInstaller::BindZombieNestsCommands() {
    ShopProjectInstaller::BindGetMoreGasMasksCommand(Container());
}

// Returns a shared pointer that each factory keeps in a local, so the template stays loaded while
// it is being copied. The result is never null, as a failed load throws.
std::shared_ptr<const engine::Template> BootstrapMonoInstaller::LoadProjectTemplate(
    std::string_view key) {
    // A missing key is only logged here and the load is still tried; the null check below does the
    // throwing. An absent "Audio" thus gives a log line about the catalog, and the exception then
    // names the same key.
    if (!assets_->Contains(key)) {
        engine::log::Error("[BootstrapMonoInstaller] No template \"" + std::string(key) +
                           "\" in the catalog");
    }
    auto prefab = assets_->Load<const engine::Template>(key);
    if (prefab == nullptr) {
        // The asset service logged why a catalogued one did not load.
        throw engine::DiError("BootstrapMonoInstaller: the template \"" + std::string(key) +
                              "\" could not be loaded");
    }
    return prefab;
}

// A copy without the component is destroyed, so nothing half-made is left under the installer.
template <typename T>
T& BootstrapMonoInstaller::ComponentOf(engine::GameObject* copy, std::string_view key) {
    // A null copy counts as a copy without the component, so a failed instantiation ends in the
    // same error as a wrong template.
    T* component = copy != nullptr ? copy->GetComponent<T>() : nullptr;
    if (component == nullptr) {
        if (copy != nullptr) {
            // Destroyed before the throw, since after it nobody holds a pointer to the copy.
            copy->Destroy();
        }
        // Uses only the key and the type, never the copy, which may be gone by now. The same text
        // goes to the log and into the exception.
        const std::string problem = "the template \"" + std::string(key) + "\" has no " +
                                    engine::ShortName(engine::TypeName<T>());
        engine::log::Error("[BootstrapMonoInstaller] " + problem);
        throw engine::DiError("BootstrapMonoInstaller: " + problem);
    }
    return *component;
}

// Sets the placement explicitly. CreateLoadingProgressCurtain does not use this helper: it sets
// the parent alone and leaves position and rotation at the options' defaults.
engine::InstantiateOptions BootstrapMonoInstaller::AtOriginUnderInstaller() {
    engine::InstantiateOptions options;
    options.parent = transform();
    options.position = engine::Vector3::zero;
    options.rotation = engine::Quaternion::identity;
    return options;
}

// Injected only in Initialize, after BootstrapState has been entered.
LoadingCurtain& BootstrapMonoInstaller::CreateLoadingCurtain() {
    const auto prefab = LoadProjectTemplate(kLoadingCurtainKey);
    // Uses the engine's own Instantiate and not the container's instantiator, so the components
    // get no services at this point. The member is assigned only after the component was found,
    // and it is what Initialize injects.
    loadingCurtain_ = &ComponentOf<LoadingCurtain>(
        engine::Instantiate(GetWorld(), *prefab, AtOriginUnderInstaller()), kLoadingCurtainKey);
    return *loadingCurtain_;
}

LoadingProgressCurtain& BootstrapMonoInstaller::CreateLoadingProgressCurtain() {
    const auto prefab = LoadProjectTemplate(kLoadingProgressCurtainKey);
    engine::InstantiateOptions options;
    options.parent = transform();
    // Goes through the container's instantiator, so unlike the loading curtain it needs no later
    // injection step in Initialize.
    loadingProgressCurtain_ = &ComponentOf<LoadingProgressCurtain>(
        instantiatorProvider_->Instantiator().InstantiatePrefab(*prefab, std::move(options)),
        kLoadingProgressCurtainKey);
    return *loadingProgressCurtain_;
}

DiagnosisOverlay& BootstrapMonoInstaller::CreateDiagnosisOverlay() {
    const auto prefab = LoadProjectTemplate(kDiagnosisOverlayKey);
    // Made through the instantiator like the progress curtain, but with the explicit placement of
    // the loading curtain.
    diagnosisOverlay_ = &ComponentOf<DiagnosisOverlay>(
        instantiatorProvider_->Instantiator().InstantiatePrefab(*prefab, AtOriginUnderInstaller()),
        kDiagnosisOverlayKey);
    return *diagnosisOverlay_;
}

Sounds& BootstrapMonoInstaller::CreateSounds() {
    const auto prefab = LoadProjectTemplate(kAudioKey);
    // Copied through the asset service, and not kept in a member: the installer has no further use
    // for the sounds once the container has them.
    return ComponentOf<Sounds>(
        assets_->Instantiate(*prefab, engine::Vector3::zero, engine::Vector3::zero, transform()),
        kAudioKey);
}

}  // namespace game

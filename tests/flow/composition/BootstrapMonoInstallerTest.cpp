/*
 * Builds the project container the way a run does, below the platform's container, and compares it
 * with tables of expected bindings. The tables fix the order, source, scope and contracts of the
 * bindings, and which of them initialize, tick or start asynchronously. Further tests run the
 * container's kernel to check the entry into the bootstrap state, the paused project ticks beside
 * a ticking scene container, and which requests give a new object. The fixture stops after Build,
 * so a test that needs initialized services calls Initialize on the kernel itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/FrameLoopHook.h"
#include "engine/di/Injectable.h"
#include "engine/di/TypeName.h"
#include "engine/loop/FrameLoop.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "flow/composition/BootstrapMonoInstaller.h"
#include "flow/composition/GameSession.h"
#include "flow/composition/PlatformHost.h"
#include "foundation/contracts/shop/IOpenGetMoreGasMasksCommand.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/frame/AsyncInitializationService.h"
#include "foundation/frame/IBootstrapTickableManager.h"
#include "foundation/frame/IUpdateService.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/flow/composition/ShippedSessionOptions.h"

namespace game {
namespace {

using engine::BindingSource;
using ::testing::ElementsAreArray;

// The complete list of project bindings by short concrete name, in the order the installer makes
// them. The comparison is exact in both order and length, so a binding that is added, removed or
// moved in the installer needs the same change here. The lists of initializing, ticking and
// asynchronous services further down follow this order too, so a move can affect them as well.
const std::vector<std::string> kBindingOrder = {"CancellationTokenSource",
                                                "CancellationToken",
                                                "BackendClient",
                                                "KitStore",
                                                "KitSettings",
                                                "AuthService",
                                                "AccountLinkingService",
                                                "IAuthProvider",
                                                "RpcService",
                                                "SessionService",
                                                "CloudStorageService",
                                                "UserService",
                                                "VantrelLogger",
                                                "BootstrapTickableManager",
                                                "BootstrapMonoInstaller",
                                                "AsyncInitializationService",
                                                "TimeService",
                                                "DebugTimeService",
                                                "CoroutineRunner",
                                                "PlayfabSocialService",
                                                "AutoSaveService",
                                                "SaveDataService",
                                                "PlayfabCloudSaveService",
                                                "NakamaLinkingService",
                                                "SaveMigrationService",
                                                "CloudSaveService",
                                                "SaveDataFactory",
                                                "ChallengesFacade",
                                                "ChallengeFactory",
                                                "MapTypeProvider",
                                                "ConfigsService",
                                                "EngineServicesStarter",
                                                "Inventory",
                                                "ResourceStock",
                                                "BattlepassService",
                                                "RewardedSkipService",
                                                "LoadingCurtain",
                                                "LoadingProgressCurtain",
                                                "DiagnosisOverlay",
                                                "SceneService",
                                                "EquipmentFactory",
                                                "ShopManager",
                                                "Assets",
                                                "InstantiatorProvider",
                                                "ErrorLogs",
                                                "DiagnosisService",
                                                "DiagnosisRepository",
                                                "ZonesFacade",
                                                "IEnemyExpeditionTrackerService",
                                                "ExpeditionMapTransition",
                                                "ExpeditionEntryFee",
                                                "ItemsFactory",
                                                "RigFactory",
                                                "AnalyticsService",
                                                "AnalyticsSenderService",
                                                "ResourceMovementAnalyticsService",
                                                "EquipmentStateAnalyticsService",
                                                "ResourceStateAnalyticsService",
                                                "HarvestToolUpgrade",
                                                "GarageProgressService",
                                                "GarageObjectivesService",
                                                "GarageDialogs",
                                                "NpcService",
                                                "MapsService",
                                                "WatchedAdsTrackService",
                                                "LevelEventsService",
                                                "LocalizationVantrel",
                                                "CSVService",
                                                "UpdateService",
                                                "ObjectiveHighlight",
                                                "PerkService",
                                                "UIManagerProvider",
                                                "CheckpointService",
                                                "CrashReporterService",
                                                "Sounds",
                                                "RewardService",
                                                "ObjectiveSystem",
                                                "TreasureDigs",
                                                "ScavengersFacade",
                                                "PlayerCoreFacade",
                                                "OfferFacade",
                                                "GameStartOffersService",
                                                "SkinsBattlepassPreviews",
                                                "SkinsBattlepassFacade",
                                                "SkinsFacade",
                                                "PremiumFacade",
                                                "TrinketsFacade",
                                                "BossFacade",
                                                "PaidProductsFacade",
                                                "RepairableFacade",
                                                "PlayerCalculatorFacade",
                                                "EquipmentRefundFacade",
                                                "EquipmentUpgrade",
                                                "FeatureUnlockService",
                                                "FeatureUnlockDialogOpener",
                                                "InventoryCollectingTrackerFactory",
                                                "RaceEventFacade",
                                                "ShowRaceEventOfferCommand",
                                                "StoreFacade",
                                                "IndicatorsPool",
                                                "TradeOffersCreator",
                                                "TradeService",
                                                "TradeDataConverter",
                                                "GatherObjectiveNeed",
                                                "ScavengerUpgradeNeeds",
                                                "IndicatorsService",
                                                "PooledEffects",
                                                "MigrationStepFactory",
                                                "GameStateMachine",
                                                "HarvestingStateEntry",
                                                "GameModeEntry",
                                                "LoadExpeditionStateEntry",
                                                "LoadZombieNestStateEntry",
                                                "DrivingStateEntry",
                                                "StateFactory",
                                                "VantrelWrapper",
                                                "SupportDetails",
                                                "ZombieNestsCoreFacade",
                                                "TutorialService",
                                                "GuidanceEventsProvider",
                                                "ObjectivePanelClicks",
                                                "InfoPopupService",
                                                "MiniGamesFacade",
                                                "ParticleBurstService",
                                                "EaseService",
                                                "InputService",
                                                "GraphicsQualityService",
                                                "StatusFacade",
                                                "DamageFacade",
                                                "ActorRepositoryService",
                                                "ArtifactsFacade",
                                                "EnemyFacade",
                                                "ClearHubOnPlayerRespawn",
                                                "RicochetService",
                                                "EnemyExpeditionTrackerFactory",
                                                "LightService",
                                                "ActorsService",
                                                "AstarService",
                                                "LootDropService",
                                                "AlertService",
                                                "EffectAreaFactory",
                                                "ShakeHandlerService",
                                                "RunReviveDialogs",
                                                "PlayerGameplayFacade",
                                                "BuildingVisibilityService",
                                                "WaypointManagerProvider",
                                                "MapProvider",
                                                "CinematicsService",
                                                "GameplayFadeProvider",
                                                "ProjectilePool",
                                                "SandwichOfferFacade",
                                                "ShowSandwichOfferCommand",
                                                "HarvestToolNotificationService",
                                                "GarageNotificationService",
                                                "TraderNotificationService",
                                                "TrainNotificationService",
                                                "ScavengersNotificationService",
                                                "BoostsService",
                                                "WorldGambleChestRepository",
                                                "WorldChestsService",
                                                "WorldChestFactory",
                                                "CompassService",
                                                "CompassFactory",
                                                "CompassRepository",
                                                "OpenGetMoreGasMasksCommand"};

// The rows that differ from "interfaces, constructed, single, lazy".
struct Row {
    // Where the container gets the object from: it constructs it, takes a given instance, calls a
    // method, adds a component or asks a sub-container.
    BindingSource source = BindingSource::New;
    // True for bindings that are marked to be created without waiting for a first request.
    bool nonLazy = false;
    // True when the concrete type is itself among the binding's contracts, so the object can be
    // requested by its own type and not just through interfaces.
    bool self = false;
    // Single hands the same object to every request, Transient makes a new one each time.
    engine::Scope scope = engine::Scope::Single;
};
// Expected values for the bindings that leave the defaults of Row, keyed by short name. The values
// follow the order of Row's fields and omitted ones keep their defaults: {BindingSource::Method}
// alone still means lazy, not bound to itself and single. OpenGetMoreGasMasksCommand spells out
// both false values just to reach the scope in fourth place. A name without an entry is checked
// against the plain defaults, so a key takes effect only while it is spelled as in kBindingOrder.
const std::map<std::string, Row> kSpecialRows = {
    {"CancellationTokenSource", {BindingSource::Instance, false, true}},
    {"CancellationToken", {BindingSource::Instance, false, true}},
    {"BackendClient", {BindingSource::Method}},
    {"KitStore", {BindingSource::Method, false, true}},
    {"KitSettings", {BindingSource::Method, false, true}},
    {"AuthService", {BindingSource::New, false, true}},
    {"AccountLinkingService", {BindingSource::New, false, true}},
    {"IAuthProvider", {BindingSource::Method, false, true}},
    {"IEnemyExpeditionTrackerService", {BindingSource::Method, false, true}},
    {"SessionService", {BindingSource::New, false, true}},
    {"CloudStorageService", {BindingSource::New, false, true}},
    {"UserService", {BindingSource::New, true, true}},
    {"VantrelLogger", {BindingSource::Instance}},
    {"BootstrapMonoInstaller", {BindingSource::Instance}},
    {"CoroutineRunner", {BindingSource::NewComponent, true}},
    {"MapTypeProvider", {BindingSource::New, false, true}},
    {"ChallengesFacade", {BindingSource::New, true}},
    {"ChallengeFactory", {BindingSource::New, true}},
    {"LoadingCurtain", {BindingSource::Method, true}},
    {"LoadingProgressCurtain", {BindingSource::Method}},
    {"DiagnosisOverlay", {BindingSource::Method, true}},
    {"SceneService", {BindingSource::NewComponent}},
    {"Assets", {BindingSource::Instance}},
    {"InstantiatorProvider", {BindingSource::Instance, false, true}},
    {"ErrorLogs", {BindingSource::New, true}},
    {"UIManagerProvider", {BindingSource::New, false, true}},
    {"Sounds", {BindingSource::Method, true}},
    {"WaypointManagerProvider", {BindingSource::New, false, true}},
    {"MapProvider", {BindingSource::New, false, true}},
    {"GameplayFadeProvider", {BindingSource::New, false, true}},
    {"OpenGetMoreGasMasksCommand", {BindingSource::New, false, false, engine::Scope::Transient}},
    {"ShopManager", {BindingSource::SubContainer}},
    {"AnalyticsService", {BindingSource::New, false, true}},
    {"AnalyticsSenderService", {BindingSource::New, true, true}},
    {"ResourceMovementAnalyticsService", {BindingSource::New, true, true}},
    {"EquipmentStateAnalyticsService", {BindingSource::New, true, true}},
    {"ResourceStateAnalyticsService", {BindingSource::New, true, true}},
    {"ScavengersFacade", {BindingSource::SubContainer}},
    {"PlayerCoreFacade", {BindingSource::SubContainer}},
    {"OfferFacade", {BindingSource::SubContainer, true, true}},
    {"SkinsBattlepassFacade", {BindingSource::SubContainer, true}},
    {"SkinsFacade", {BindingSource::SubContainer, true}},
    {"PremiumFacade", {BindingSource::SubContainer, true}},
    {"TrinketsFacade", {BindingSource::SubContainer}},
    {"BossFacade", {BindingSource::SubContainer}},
    {"PlayerCalculatorFacade", {BindingSource::SubContainer}},
    {"EquipmentRefundFacade", {BindingSource::SubContainer}},
    {"RaceEventFacade", {BindingSource::SubContainer, true}},
    {"StoreFacade", {BindingSource::SubContainer, true}},
    {"ZombieNestsCoreFacade", {BindingSource::SubContainer}},
    {"MiniGamesFacade", {BindingSource::SubContainer, true}},
    {"ParticleBurstService", {BindingSource::SubContainer}},
    {"StatusFacade", {BindingSource::SubContainer, true}},
    {"DamageFacade", {BindingSource::SubContainer, true}},
    {"ArtifactsFacade", {BindingSource::SubContainer, true}},
    {"EnemyFacade", {BindingSource::SubContainer, true}},
    {"ClearHubOnPlayerRespawn", {BindingSource::New, true, true}},
    {"GuidanceEventsProvider", {BindingSource::New, false, true}},
    {"ObjectivePanelClicks", {BindingSource::New, false, true}},
    {"PlayerGameplayFacade", {BindingSource::SubContainer, true}},
    {"SandwichOfferFacade", {BindingSource::SubContainer}},
};

// The services that take part in asynchronous initialization, in the order in which the
// initialization service holds them. They follow kBindingOrder, from TimeService to
// ScavengersNotificationService, so a new asynchronous service belongs at the place its binding
// has there.
const std::vector<std::string> kAsyncInitialize = {"TimeService",
                                                   "DebugTimeService",
                                                   "Inventory",
                                                   "BattlepassService",
                                                   "ShopManager",
                                                   "AnalyticsSenderService",
                                                   "HarvestToolUpgrade",
                                                   "WatchedAdsTrackService",
                                                   "LocalizationVantrel",
                                                   "ScavengersFacade",
                                                   "PlayerCoreFacade",
                                                   "OfferFacade",
                                                   "GameStartOffersService",
                                                   "PremiumFacade",
                                                   "TrinketsFacade",
                                                   "BossFacade",
                                                   "RaceEventFacade",
                                                   "StoreFacade",
                                                   "TradeService",
                                                   "ZombieNestsCoreFacade",
                                                   "DamageFacade",
                                                   "EnemyFacade",
                                                   "PlayerGameplayFacade",
                                                   "SandwichOfferFacade",
                                                   "ScavengersNotificationService"};
// The bindings that list engine::IInitializable among their contracts, in binding order. A service
// can be here and not in kAsyncInitialize, as UserService is: the two lists describe separate
// contracts.
const std::vector<std::string> kInitialize = {"UserService",
                                              "BootstrapTickableManager",
                                              "BootstrapMonoInstaller",
                                              "SaveDataFactory",
                                              "LoadingProgressCurtain",
                                              "ItemsFactory",
                                              "IndicatorsPool",
                                              "EffectAreaFactory",
                                              "ProjectilePool",
                                              "WorldChestFactory",
                                              "CompassFactory"};
// The debug clock applies its offset once the maker's values enable debugging.
const std::vector<std::string> kTick = {"DebugTimeService",
                                        "CoroutineRunner",
                                        "ChallengesFacade",
                                        "LoadingCurtain",
                                        "SceneService",
                                        "UpdateService",
                                        "PlayerCoreFacade",
                                        "RaceEventFacade",
                                        "TradeService",
                                        "GameStateMachine",
                                        "MiniGamesFacade",
                                        "InputService",
                                        "LightService",
                                        "ActorsService",
                                        "BuildingVisibilityService",
                                        "HarvestToolNotificationService",
                                        "GarageNotificationService",
                                        "TraderNotificationService",
                                        "TrainNotificationService",
                                        "ScavengersNotificationService",
                                        "BoostsService",
                                        "CompassService"};

// The container reports qualified type names while the tables hold bare ones, so names pass
// through here before they are compared.
std::string Short(const std::string& qualified) {
    return engine::ShortName(qualified);
}

// Lists the short names of the bindings that offer a contract, in binding order. The contract is
// compared as a whole string and needs its namespace, as in "engine::ITickable", although the
// names returned have none. A contract that nothing offers gives an empty list.
std::vector<std::string> BoundTo(const engine::DiContainer& container,
                                 const std::string& contract) {
    std::vector<std::string> names;
    for (const auto& binding : container.Bindings()) {
        // Testing for more than zero adds a binding once, even if it named the contract twice.
        if (std::count(binding.contracts.begin(), binding.contracts.end(), contract) > 0) {
            names.push_back(Short(binding.concrete));
        }
    }
    return names;
}

// An updatable to register with the project's IUpdateService. Its count shows whether a frame got
// through the project's tick manager and the update service to a listener.
struct Counter : IUpdatable {
    void Tick() override { ++ticks; }
    int ticks = 0;
};
// Bound in a container that plays the scene, where that container's own kernel drives it. Its
// count rises independently of the project's pause, which is what sets it apart from Counter.
struct SceneTicker : engine::ITickable {
    using Contracts = engine::Contracts<engine::ITickable>;
    void Tick() override { ++ticks; }
    int ticks = 0;
};

// Tells whether its object was injected.
struct InjectionProbe : engine::Component, engine::IInjectable {
    // The instantiator is ignored: that the call happened is all the probe records.
    void InjectFrom(engine::IInstantiator&) override { injected = true; }
    bool injected = false;
};

// A save folder of its own for every test.
struct SaveFolder {
    // The folder is created with the object and removed with everything in it at the end, so saves
    // written by one test cannot reach the next.
    SaveFolder() : path(MakeFreshFolder("ashcamp-project-")) {}
    ~SaveFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// The project container under the platform's, as a run builds it.
class ProjectComposition : public ::testing::Test {
protected:
    // The members are already constructed when this body runs, so the world, the platform and the
    // empty project container are there to be filled. The body then goes through install and build
    // but not through initialization.
    ProjectComposition() {
        // Engine time is shared by the whole process, so it is reset to keep an earlier test's
        // clock out of this one.
        engine::Time::ResetForTests();
        // The project's objects are made from templates naming these types.
        GameSession::RegisterTypes();
        // The installer is a component, so it needs an object to sit on. This one also becomes the
        // parent of the loading curtain, which a test below checks.
        host = world.CreateGameObject("ProjectContext");
        installer = host->AddComponent<BootstrapMonoInstaller>();
        // The registry belongs to the platform and is handed over before InstallInto, so it is in
        // place while the bindings are made.
        installer->assetRegistry = &platform.Registry();
        installer->InstallInto(project);
        // Build ends the binding phase. The loading curtain, for one, exists from here on, though
        // it has not been injected yet.
        project.Build();
    }
    // The routine runner and the task scheduler are reached through Current and outlast the
    // fixture. The destructor's body runs before the members are destroyed, so pending work is
    // dropped while the world and the containers it may refer to are still alive.
    ~ProjectComposition() override {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
    }

    // The order of these members matters, as they are constructed from top to bottom and destroyed
    // in reverse. The log capture comes first, so it is already listening while the platform and
    // the project are built and hears their teardown too.
    engine::LogCapture log;
    // Declared before the platform, whose options are made from its path. The folder is therefore
    // removed only after the platform is gone.
    SaveFolder saves;
    engine::World world;
    engine::FrameLoop loop{world};
    PlatformHost platform{world, ShippedSessionOptions(saves.path)};
    // Both pointers stay null until the constructor's body fills them. The world creates the
    // object and the object its component, so the fixture does not delete either.
    engine::GameObject* host = nullptr;
    BootstrapMonoInstaller* installer = nullptr;
    // A child of the platform's container, so project services can resolve what the platform
    // binds. Being declared after the platform, it is destroyed before it.
    std::unique_ptr<engine::DiContainer> projectContainer =
        platform.Container().CreateSubContainer();
    // A shorthand for the container owned just above. It must stay below that member, because it
    // is bound by dereferencing it.
    engine::DiContainer& project = *projectContainer;
};

// One pass over the bindings checks each row's properties and collects the names. The order is
// compared after the loop, so a misplaced binding does not hide wrong properties in others: the
// checks are all EXPECT and the loop runs to its end.
TEST_F(ProjectComposition, BindingsComeInTheListedOrderWithTheirSourcesAndScopes) {
    std::vector<std::string> order;
    for (const auto& binding : project.Bindings()) {
        const std::string name = Short(binding.concrete);
        order.push_back(name);
        // Adds the binding's name to any failure inside this round, since the values compared
        // below would not tell which row is wrong.
        SCOPED_TRACE(name);
        const auto special = kSpecialRows.find(name);
        // UserService, for example, finds {New, true, true} and must be non-lazy and bound to
        // itself. Inventory has no entry and must match the defaults: constructed, lazy,
        // interfaces only and single.
        const Row row = special != kSpecialRows.end() ? special->second : Row{};
        EXPECT_EQ(binding.source, row.source);
        EXPECT_EQ(binding.nonLazy, row.nonLazy);
        EXPECT_EQ(binding.scope, row.scope);
        // A binding is bound to itself when its concrete name appears among its own contracts.
        // Both are qualified names here, so the short name is not used.
        EXPECT_EQ(
            std::count(binding.contracts.begin(), binding.contracts.end(), binding.concrete) > 0,
            row.self);
    }
    EXPECT_THAT(order, ElementsAreArray(kBindingOrder));
    // These lists come from the same bindings as the order above, so their entries must keep the
    // same relative order. A service that gains or loses one of these contracts shows up here even
    // if its binding stays where it was.
    EXPECT_THAT(BoundTo(project, "engine::IInitializable"), ElementsAreArray(kInitialize));
    EXPECT_THAT(BoundTo(project, "engine::ITickable"), ElementsAreArray(kTick));
    EXPECT_THAT(BoundTo(project, "engine::ILateTickable"), ElementsAreArray({"BattlepassService"}));
    EXPECT_THAT(BoundTo(project, "engine::IFixedTickable"),
                ElementsAreArray({"ActorsService", "AstarService"}));
    EXPECT_THAT(BoundTo(project, "engine::IInitializable").size(), 11u);
    // Index 14, counted from 0, is BootstrapMonoInstaller in kBindingOrder. Comparing its whole
    // contract list shows that it is offered as an initializable and as nothing else. Adding a
    // binding ahead of it shifts the index.
    EXPECT_EQ(project.Bindings()[14].contracts, std::vector<std::string>{"engine::IInitializable"});
}

TEST_F(ProjectComposition, TheAsyncListHasTheTwentyFiveProjectServicesInOrder) {
    // The list of initializables is read from the concrete service, so the resolved interface is
    // cast down. The ASSERT ends the test if another implementation is bound, before the pointer
    // is used.
    auto* service =
        dynamic_cast<AsyncInitializationService*>(&project.Resolve<IAsyncInitializationService>());
    ASSERT_NE(service, nullptr);
    std::vector<std::string> names;
    for (const auto& info : service->AsyncInitializables()) {
        // The name comes from the object waiting to be initialized, not from its binding, so this
        // checks what the service really received.
        names.push_back(engine::ShortTypeNameOf(*info.AsyncInitializable));
    }
    EXPECT_THAT(names, ElementsAreArray(kAsyncInitialize));
    // The hub and its four senders are project rows of their own, in this order.
    const auto bindings = project.Bindings();
    std::vector<std::string> analytics;
    for (const auto& binding : bindings) {
        const std::string name = Short(binding.concrete);
        // The filter is a plain search for "Analytics" in the short name. Any new binding with
        // that word in its name joins the list and has to be added to the expected five.
        if (name.find("Analytics") != std::string::npos) {
            // A null sub-container shows that the binding stands in the project itself and is not
            // served from a nested container, as the SubContainer rows of kSpecialRows are.
            EXPECT_EQ(binding.subContainer, nullptr) << name;
            analytics.push_back(name);
        }
    }
    EXPECT_THAT(analytics, ElementsAreArray({"AnalyticsService", "AnalyticsSenderService",
                                             "ResourceMovementAnalyticsService",
                                             "EquipmentStateAnalyticsService",
                                             "ResourceStateAnalyticsService"}));
}

// Checks the state before and after a single call to Initialize. The curtain is already there
// after Build, so a probe can be attached to it in between and show that injection comes with
// initialization.
TEST_F(ProjectComposition, InitializeEntersBootstrapStateThenInjectsTheCurtain) {
    auto* loadingCurtain = dynamic_cast<LoadingCurtain*>(&project.Resolve<ILoadingCurtain>());
    ASSERT_NE(loadingCurtain, nullptr);
    // The curtain must hang below the object that carries the installer and not stand at the root
    // of the world.
    EXPECT_EQ(loadingCurtain->transform()->Parent(), host->transform());
    // The probe is put on the curtain's own object, so it is reached when the components of that
    // object are injected.
    auto* probe = loadingCurtain->gameObject()->AddComponent<InjectionProbe>();
    EXPECT_FALSE(probe->injected);  // made at build, not injected yet

    project.Kernel().Initialize();
    // The state change is read from the captured log. The text is matched with its colour and bold
    // markup, so a change to the wording or the markup of the state machine's message fails here.
    EXPECT_TRUE(
        log.Contains("<b>[State]</b> <color=green>GameStateMachine</color> switched to "
                     "<color=cyan>BootstrapState</color>"));
    EXPECT_TRUE(probe->injected);
    // Project ticks start out paused. The next test relies on this and has to lift the pause
    // itself.
    EXPECT_TRUE(project.Resolve<IBootstrapTickableManager>().IsPaused());
}

// Two kernels share one frame loop, the project's and that of a child container in the role of a
// scene. Each has a counter behind it, which shows that the pause holds back the project's ticks
// and leaves the scene's alone.
TEST_F(ProjectComposition, PausedProjectTicksLeaveSceneContainersTicking) {
    project.Kernel().Initialize();
    auto scene = project.CreateSubContainer();
    // Bound both as a tickable and as its own type: the first lets the kernel drive it, the second
    // lets the test resolve it and read its count.
    scene->Bind<engine::ITickable, SceneTicker>().To<SceneTicker>();
    scene->Build();
    scene->Kernel().Initialize();
    // The hooks connect the kernels to the loop, so a single Step reaches both. They are local to
    // the test and are destroyed before the fixture's loop and project container, and before the
    // scene container declared above them.
    engine::FrameLoopHook projectHook(loop, project.Kernel());
    engine::FrameLoopHook sceneHook(loop, scene->Kernel());
    Counter counter;
    // The service is given the address of a local variable, and the service outlives it. That is
    // why the counter is removed again at the end of the test.
    project.Resolve<IUpdateService>().Add(&counter);

    loop.Step(0.02f);
    // The step reaches the project's kernel, but the pause left by Initialize stops it short of
    // the update service. The scene's ticker has counted the same step.
    EXPECT_EQ(counter.ticks, 0);
    EXPECT_EQ(scene->Resolve<SceneTicker>().ticks, 1);

    auto& bootstrap = project.Resolve<IBootstrapTickableManager>();
    bootstrap.SetIsPaused(false);
    // Lifting the pause a second time must change nothing. If it registered the ticks again, the
    // next step would raise the counter to 2 and not to 1.
    bootstrap.SetIsPaused(false);
    loop.Step(0.02f);
    // The counter saw one of the two steps and the scene's ticker both, so the step taken during
    // the pause is not made up for later.
    EXPECT_EQ(counter.ticks, 1);
    EXPECT_EQ(scene->Resolve<SceneTicker>().ticks, 2);
    // Must come before the counter goes out of scope, or the service would keep a pointer to a
    // destroyed object.
    project.Resolve<IUpdateService>().Remove(&counter);
}

// Compares addresses from two requests in a row. The transient command must give two different
// objects, while the store facade, bound as single, must give the same one twice.
TEST_F(ProjectComposition, OnlyTheGasMasksCommandIsMadeAgainOnEveryRequest) {
    EXPECT_NE(&project.Resolve<IOpenGetMoreGasMasksCommand>(),
              &project.Resolve<IOpenGetMoreGasMasksCommand>());
    EXPECT_EQ(&project.Resolve<IStoreFacade>(), &project.Resolve<IStoreFacade>());
    // The provider must hand out the project container's own instantiator. One from the platform's
    // container above it would not know the project's bindings.
    EXPECT_EQ(&project.Resolve<InstantiatorProvider>().Instantiator(), &project.Instantiator());
}

}  // namespace
}  // namespace game

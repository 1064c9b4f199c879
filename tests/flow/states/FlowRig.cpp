/*
 * Assembles a game state machine whose neighbours are recording fakes, and gives those fakes the
 * bodies too long for the header. The fixture's constructor resets engine time, loads the configs,
 * binds the collaborators into one container, builds it and resolves the machine. From then on the
 * fakes and a log observer append to one journal, so a test can compare the order of service calls
 * and state switches in a single list. The destructor unhooks the observer and resets the shared
 * engine state that the next test would otherwise inherit.
 */
#include "tests/flow/states/FlowRig.h"

#include "persistence/backend/GameKitServices.h"
#include "persistence/cloud/ICloudSaveService.h"
#include "persistence/cloud/INakamaLinkingService.h"
#include "persistence/migration/ISaveMigrationService.h"
#include "support/NoCloudRecords.h"

namespace game::states_test {

namespace {

// The machine logs each switch as "switched to <color=cyan>Name</color>".
void JournalStateSwitch(Journal& journal, std::string_view line) {
    const auto at = line.find("switched to <color=cyan>");
    if (at != std::string_view::npos) {
        // The searched text is 24 characters long, so the name starts 24 past the match and ends
        // at the next '<'. A line with "switched to <color=cyan>HarvestingState</color>" gives "->
        // HarvestingState". With no '<' after the name, the rest of the line is taken.
        std::string_view name = line.substr(at + 24);
        journal.push_back("-> " + std::string(name.substr(0, name.find('<'))));
    }
}

}  // namespace

// std::to_string prints six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5", while 2
// becomes "2." and then loses its point. The point also stops the trimming: 100 gives "100", not
// "1". Values that round to zero at six decimals come out as "0".
std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// On ABIs with key functions, defining the destructor here makes the compiler emit the class's
// vtable in this file only; the other fakes below follow the same pattern.
ProgressCurtain::~ProgressCurtain() = default;

void ProgressCurtain::SetProgress(float value, float duration) {
    Write("progress " + Number(value) + " over " + Number(duration) + " s");
}

engine::Task<void> ProgressCurtain::HideWithDelay(float delay) {
    return Written("progress curtain hidden after " + Number(delay) + " s");
}

Curtain::~Curtain() = default;

// The callback is not run, so the journal entry is the only effect of a hide.
void Curtain::Hide(float fade, Callback) {
    Write("curtain hidden over " + Number(fade) + " s");
}

Tickables::~Tickables() = default;

void Tickables::SetIsPaused(bool value) {
    paused = value;
    Write(value ? "tickables paused" : "tickables released");
}

EntryFee::~EntryFee() = default;

// The entry is written before the answer is given and also when payable is false. It proves that
// payment was asked for, not that it succeeded.
bool EntryFee::Pay(ExpeditionZoneName zone, int levelIndex) {
    Write("gas paid for " + EnumText(zone) + " level " + std::to_string(levelIndex));
    return payable;
}

Boot::~Boot() = default;

// The cloud side of a start whose backend session could not be restored.
class Cloud : public Recorder,
              public gamekit::ISessionService,
              public gamekit::IAccountLinkingService,
              public test_support::NoCloudRecords,
              public INakamaLinkingService,
              public ISaveMigrationService {
public:
    using Recorder::Recorder;
    ~Cloud() override;
    engine::Task<gamekit::Response<>> Logout() override { return Answer(); }
    engine::Task<gamekit::Response<>> RefreshAccount() override { return Answer(); }
    // Restoring leaves the session and account members as they were, and writes nothing; only
    // AttemptRestoreSession leaves a trace in the journal.
    engine::Task<gamekit::Response<>> RestoreSession(gamekit::RestoreReason) override {
        return Answer();
    }
    engine::Task<void> AttemptRestoreSession() override { return Written("session restore"); }
    bool Initialized() const override { return true; }
    const gamekit::SessionPtr& Session() const override { return session; }
    const std::optional<gamekit::ApiAccount>& Account() const override { return account; }
    gamekit::RestoreReason LastRestoreReason() const override {
        return gamekit::RestoreReason::StartUp;
    }
    engine::Event<>& OnSessionChange() override { return sessionChange; }
    engine::Event<>& OnInitialized() override { return initialized; }
    engine::Task<gamekit::Response<>> LinkAsync() override { return Answer(); }
    engine::Task<gamekit::Response<bool>> IsAccountLinked() override;
    engine::Task<void> Download() override { return Written("cloud download"); }
    engine::Task<void> Upload() override { return Written("upload"); }
    engine::Task<void> LinkAccount(Completion onComplete) override;
    void Migrate() override { Write("migrated"); }

    gamekit::SessionPtr session;
    std::optional<gamekit::ApiAccount> account;
    engine::Event<> sessionChange;
    engine::Event<> initialized;

private:
    static engine::Task<gamekit::Response<>> Answer();
};

Cloud::~Cloud() = default;

// The task is already finished and holds false, so the flow sees an account that is not linked.
engine::Task<gamekit::Response<bool>> Cloud::IsAccountLinked() {
    return engine::Task<gamekit::Response<bool>>::FromResult(gamekit::Response<bool>(false));
}

// The completion runs inside this call, before the task is returned, so the caller must be ready
// for the failed result by then.
engine::Task<void> Cloud::LinkAccount(Completion onComplete) {
    onComplete(AccountLinkResult::Failed);
    return engine::CompletedTask();
}

// Shared by the calls whose response carries no value: a finished task around a
// default-constructed response, without a journal entry.
engine::Task<gamekit::Response<>> Cloud::Answer() {
    return engine::Task<gamekit::Response<>>::FromResult(gamekit::Response<>());
}

Assets::~Assets() = default;

CrashReporter::~CrashReporter() = default;

EngineServices::~EngineServices() = default;

engine::Task<void> EngineServices::Initialize() {
    if (!failure.empty()) {
        // A set failure comes back inside the task instead of being thrown from the call, so it
        // surfaces where the task's result is observed. With failure = "offline", that is a
        // runtime_error saying "offline", and "engine services" is not journaled.
        return engine::Task<void>::FromException(
            std::make_exception_ptr(std::runtime_error(failure)));
    }
    return Written("engine services");
}

World::~World() = default;

const ExpeditionLevelConfigEditor* World::GetZoneLevelConfig(ExpeditionZoneName zone, int level) {
    // Every known pair shares the one knownLevel object, so changing it changes them all. If only
    // level 3 of a zone was inserted, level 3 yields its address and level 4 yields null.
    return knownLevels.contains({zone, level}) ? &knownLevel : nullptr;
}

void World::SetCurrentMap(std::shared_ptr<const MapConfig> config) {
    // Only the presence of a config is recorded; the config is not kept, and GetCurrentMap goes on
    // answering with its fixed value.
    Write(config ? "current map set" : "current map set to none");
}

void World::SetMapLocation(MapLocation location) {
    Write(location == MapLocation::Hub        ? "map location Hub"
          : location == MapLocation::Tutorial ? "map location Tutorial"
                                              : "map location other");
}

void World::KeepStrategy(std::unique_ptr<IPlayerSpawnStrategy> strategy) {
    // The name is read before the move below, which leaves the parameter empty. The strategy must
    // not be null, since it is dereferenced here.
    Write("spawn strategy " + engine::ShortTypeNameOf(*strategy));
    spawnStrategy = std::move(strategy);
}

// A test that lets a state create strategies must first set strategyInstantiator; otherwise the
// call throws.
engine::IInstantiator& World::Instantiator() {
    if (strategyInstantiator == nullptr) {
        throw std::logic_error("unused");
    }
    return *strategyInstantiator;
}

void World::SetIsActive(bool active) {
    updatesActive = active;
    Write(active ? "updates on" : "updates off");
}

Input::~Input() = default;

void Input::Toggle(bool value) {
    // Only the flag and the journal change: the toggled event is not raised, so its listeners hear
    // nothing.
    enabled = value;
    Write(value ? "input on" : "input off");
}

Dialogs::Dialogs(engine::Canvas& canvas, Journal& journal)
    : FakeUiManager(canvas), journal_(journal) {}

Dialogs::~Dialogs() = default;

// Neither opening nor closing calls the base class or runs the callback; the request is just
// journaled.
void Dialogs::OpenDialog(std::type_index type, Callback) {
    journal_.push_back("open " + engine::ShortName(NameOf(type)));
}

void Dialogs::CloseDialog(std::type_index type, Callback) {
    journal_.push_back("close " + engine::ShortName(NameOf(type)));
}

// Turns the runtime type back into the dialog's registered name by comparing it with the listed
// dialogs. Others fall back to type.name(), whose text depends on the compiler, so a dialog whose
// journal entry must read the same everywhere belongs in this list.
std::string Dialogs::NameOf(std::type_index type) {
    for (const DialogTypeId& id :
         {DialogTypeId::Of<ObjectiveDialog>(), DialogTypeId::Of<GameplayDialog>(),
          DialogTypeId::Of<OverlayDialog>(), DialogTypeId::Of<ActionCompletedNotificationDialog>(),
          DialogTypeId::Of<InterstitialDialog>()}) {
        if (id.type == type) {
            return id.name;
        }
    }
    return type.name();
}

FixedRemote::~FixedRemote() = default;

FlowRig::FlowRig() : cloud(std::make_unique<Cloud>(journal)) {
    engine::Time::ResetForTests();
    RegisterConfigTypes();
    registry.Initialize();
    // The flow starts without a connection; a test that needs one sets this before it runs the
    // machine.
    clock.hasConnection = false;
    auto& c = container;
    c.BindInterfacesAndSelfTo<InstantiatorProvider>().FromInstance(provider);
    c.BindInterfacesTo<StateFactory>();
    c.BindInterfacesTo<GameStateMachine>();
    c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs);
    c.Bind<IDiagnosisService>().To<DiagnosisService>().FromInstance(diagnosis);
    c.Bind<ILoadingProgressCurtain>().To<ProgressCurtain>().FromInstance(progress);
    c.Bind<ILoadingCurtain>().To<Curtain>().FromInstance(curtain);
    c.Bind<IBootstrapTickableManager>().To<Tickables>().FromInstance(tickables);
    c.Bind<IExpeditionEntryFee>().To<EntryFee>().FromInstance(entryFee);
    // One object stands behind these six interfaces, so their steps share a recorder and keep
    // their relative order in the journal.
    c.Bind<IAnalyticsService, IGraphicsQualityService, IDiagnosisOverlay, IVantrelWrapper,
           IAsyncInitializationService, IAutoSaveService>()
        .To<Boot>()
        .FromInstance(boot);
    c.Bind<IAssets>().To<Assets>().FromInstance(assets);
    c.Bind<gamekit::ISessionService, gamekit::IAccountLinkingService, ICloudSaveService,
           INakamaLinkingService, ISaveMigrationService>()
        .To<Cloud>()
        .FromInstance(*cloud);
    c.Bind<ICrashReporterService>().To<CrashReporter>().FromInstance(crashReporter);
    c.Bind<IEngineServicesStarter>().To<EngineServices>().FromInstance(engineServices);
    c.Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(clock);
    c.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(saves);
    c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
    c.Bind<IStartupFailure>().To<StartupFailure>().FromInstance(startupFailure);
    c.Bind<MapTypeProvider>().FromInstance(mapType);
    // The maps, combat, spawner and revive services are not bound here. They are reached through
    // the facades, whose accessors return this same World.
    c.Bind<IZonesFacade, IZombieNestsCoreFacade, ILevelEventsService, IMap, INavigationService,
           IPlayerGameplayFacade, IInfoPopupService, IPremiumFacade, IUpdateService>()
        .To<World>()
        .FromInstance(world);
    c.BindInterfacesTo<ObjectiveSystem>();
    c.Bind<IInputService>().To<Input>().FromInstance(input);
    c.Bind<IUIManager>().To<Dialogs>().FromInstance(dialogs);
    c.Bind<ISounds>().To<testing::FakeSounds>().FromInstance(sounds);
    c.Build();
    // Resolving has to follow Build, and Build the last binding.
    machine = &c.Resolve<IGameStateMachine>();
    scenes.sceneName = "Intro";
    // Added last, so switches logged during the setup above do not reach the journal. The lambda
    // holds this, which is why the destructor must remove it.
    logObserver = engine::log::AddObserver(
        [this](engine::LogLevel, std::string_view line) { JournalStateSwitch(journal, line); });
}

FlowRig::~FlowRig() {
    // The body runs before the members are destroyed. The observer goes first, so no log line
    // written during teardown can reach a journal that is gone; routines and tasks are then
    // dropped while the objects they may refer to still exist.
    engine::log::RemoveObserver(logObserver);
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::Time::ResetForTests();
}

void FlowRig::CompleteAnObjective() {
    auto* objective = engineWorld.CreateGameObject("Objective")->AddComponent<Objective>();
    // The event is raised directly with a newly made objective, so a test needs neither a real
    // goal nor any progress towards it.
    container.Resolve<IObjectiveSystem>().OnObjectiveCompleted().Raise(*objective);
}

void FlowRig::FinishSceneChange(std::string sceneName, MapType type) {
    // Scene name and map type are set before the event is raised, because listeners that run
    // inside Raise may read both.
    scenes.sceneName = std::move(sceneName);
    mapType.SetMapType(type);
    scenes.finished.Raise();
}

std::string FlowRig::ActiveState() const {
    // Gives the short name of the state's runtime type. The machine must already have an active
    // state, since the result is dereferenced.
    return engine::ShortTypeNameOf(*machine->ActiveState());
}

std::shared_ptr<GameSaveDataV2> FlowRig::MainSave() {
    return saves.LoadData<GameSaveDataV2>();
}

}  // namespace game::states_test

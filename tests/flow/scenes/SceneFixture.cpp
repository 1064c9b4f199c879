/*
 * Builds the project container the scene tests run on and writes what a scene change does into one
 * shared journal. The recording doubles add a line when the scene service calls them, and a log
 * observer adds the service's own messages, so calls and log lines end up in one sequence. The
 * loader calls back for each scene it sets up, and that scene gets a child container before its
 * root objects are injected. The destructor takes the hooks and pending work out of the engine's
 * shared state so the next test starts fresh.
 */
#include "tests/flow/scenes/SceneFixture.h"

#include "foundation/scenes/Scene.h"

namespace game::scenes_test {

RecordingCurtain::~RecordingCurtain() = default;

void RecordingCurtain::Show(float fadeDuration, Callback onComplete, bool showLoadingIndicator) {
    // std::to_string prints six decimals, so 0.3 becomes "0.300000" and the first three characters
    // leave "0.3". Durations below ten seconds therefore read as one digit and one decimal, cut
    // and not rounded.
    journal_.push_back("curtain " + std::to_string(fadeDuration).substr(0, 3) +
                       (showLoadingIndicator ? " with indicator" : ""));
    // The callback is kept and not run here, so a change stays at its fade until the test calls
    // CompleteFade.
    pending = std::move(onComplete);
}

RecordingRunner::~RecordingRunner() = default;

void RecordingRunner::KillRunningCoroutines() {
    journal_.push_back("stoppable routines stopped");
}

RecordingDiagnosis::~RecordingDiagnosis() = default;

DiagnosisBlock RecordingDiagnosis::Start(std::string_view sampleName) {
    journal_.push_back("scope " + std::string(sampleName));
    return {};
}

RecordingAnalytics::~RecordingAnalytics() = default;

void RecordingAnalytics::SendResourceStateChanged() {
    journal_.push_back("resource state sent");
}

void RecordingAnalytics::SendGameLoadTime() {
    journal_.push_back("load time sent");
}

CountingUiManager::~CountingUiManager() = default;

SceneServiceFixture::SceneServiceFixture() {
    // Time is shared by the whole process, so a scale or clock left by an earlier test is cleared
    // before anything reads it.
    engine::Time::ResetForTests();
    GameSession::RegisterTypes();
    registry.Initialize();
    engine::GameObject* canvasObject = world.CreateGameObject("Canvas");
    // The UI manager built on this canvas serves every scene, so the canvas has to survive
    // single-mode loads that destroy the old scene's objects.
    world.DontDestroyOnLoad(*canvasObject);
    ui = std::make_unique<CountingUiManager>(*canvasObject->AddComponent<engine::Canvas>());

    container.Bind<ILoadingCurtain>().To<RecordingCurtain>().FromInstance(curtain);
    container.Bind<ICoroutineRunner>().To<RecordingRunner>().FromInstance(runner);
    container.Bind<IDiagnosisService>().To<RecordingDiagnosis>().FromInstance(diagnosis);
    container.Bind<IAnalyticsService>().To<RecordingAnalytics>().FromInstance(analytics);
    container.Bind<ITimeService>().To<TimeServiceStub>().FromInstance(time);
    container.Bind<engine::SceneLoader>().FromInstance(loader);
    container.Bind<UIManagerProvider>().FromInstance(uiManagerProvider);
    container.Bind<IAssets>().To<NoAssets>().FromInstance(assets);
    container.BindInterfacesTo<UiInfoService>();
    container.BindInterfacesTo<UiFactory>();
    container.Bind<ISounds>().To<testing::FakeSounds>().FromInstance(sounds);
    container.Bind<IInputService>().To<test_support::JoystickInput>().FromInstance(input);
    container.Bind<ILocalizationService>().To<KeyTexts>().FromInstance(texts);
    // The camp's start-up check asks for these.
    container.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(saves);
    container.Bind<IInventory>().To<test_support::FakeInventory>().FromInstance(inventory);
    container.Bind<IEquipmentFactory>().To<test_support::NoEquipmentFactory>().FromInstance(
        equipmentFactory);
    container.BindInterfacesAndSelfTo<SceneService>().FromNewComponentOnNewGameObject();
    container.Build();
    service = &container.Resolve<SceneService>();
    // The service is a component on its own object. Without this, the load it is running would
    // destroy it together with the old scene.
    world.DontDestroyOnLoad(*service->gameObject());

    // Both hooks must be in place before the first LoadScene: the setup creates the scene's
    // container, and the unload handler drops it by the same scene address.
    loader.SetSceneSetup([this](engine::Scene& scene) { BuildSceneContainer(scene); });
    loader.SceneUnloaded.Subscribe([this](engine::Scene& scene) { sceneContainers.erase(&scene); });
    // Only two kinds of log line reach the journal, such as "Scene was changed to CampHub" and
    // "Initialized CampHubScene". Other messages would break the exact journal comparisons.
    logObserver = engine::log::AddObserver([this](engine::LogLevel, std::string_view line) {
        if (line.find("Scene was changed") != std::string_view::npos ||
            line.find("Initialized") != std::string_view::npos) {
            journal.push_back(std::string(line));
        }
    });
}

SceneServiceFixture::~SceneServiceFixture() {
    // The observer captures this fixture, so it goes first: a line logged during the later
    // teardown must not reach a journal that is being destroyed.
    engine::log::RemoveObserver(logObserver);
    engine::TweenManager::Current().KillAll();
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::Time::ResetForTests();
}

void SceneServiceFixture::BuildSceneContainer(engine::Scene& scene) {
    journal.push_back("container " + scene.Name());
    // The map owns the child container, and the reference names that entry, so the container lives
    // until the scene is unloaded or the fixture ends.
    auto& sceneContainer = sceneContainers[&scene] = container.CreateSubContainer();
    sceneContainer->Bind<IUIManager>().To<CountingUiManager>().FromInstance(*ui);
    sceneContainer->Build();
    // Only the scene-root objects: the scenes' UI asks for the whole game's services,
    // which the scene service's tests do not need.
    for (engine::GameObject* root : scene.RootObjects()) {
        if (root->GetComponent<Scene>() != nullptr) {
            sceneContainer->Instantiator().InjectGameObject(*root);
        }
    }
}

bool SceneServiceFixture::FinishChange() {
    // At 0.1 s a frame, 30 frames give a change three seconds of game time.
    return loop.RunUntil([this] { return !service->ChangingScene(); }, 30, 0.1F);
}

}  // namespace game::scenes_test

/*
 * Builds the scene, the service container and the panel's widget tree for the tests, and gives
 * buildings and the garage jobs that run on a clock set by hand. The container is filled and built
 * in the constructor, mostly from fixture members, so a test changes a service's answers by
 * changing the member. Objects are then added, the panel is opened, and frames are stepped;
 * LeaveScene clears the placed objects for another round. Engine-wide runners and time are reset
 * around each fixture because they outlive it.
 */
#include "tests/objectives/hud/PanelFixture.h"
#include "support/RecordingCompass.h"
#include "world/waypoints/WaypointManagerProvider.h"

namespace objectives_test {

StubObjective::~StubObjective() = default;

ClockBuilding::~ClockBuilding() = default;

// Copies the job's state into the building, which keeps it until the next call. While offline
// nothing is copied, so the old values stay even after the job has run out.
void ClockBuilding::Sync() {
    if (online) {
        SetActionProgress(job.Progress());
        StoreSecondsLeft(job.SecondsLeft());
    }
}

ClockCamp::~ClockCamp() = default;

ClockRepairSite::~ClockRepairSite() = default;

ClockGarage::~ClockGarage() = default;

// Level 0 is the one level with objectives. With two configs, (0, 1) gives the second, while (0,
// 2), (0, -1) and (1, 0) give null. The pointer leads into the vector, so resizing configs
// invalidates it.
const CarLevelObjectivesConfig* ClockGarage::GetLevelObjectiveConfig(int l, int o) {
    return l == 0 && o >= 0 && o < static_cast<int>(configs.size())
               ? &configs[static_cast<std::size_t>(o)]
               : nullptr;
}

// Counted in whole seconds, a running job is either in progress or completed: 1 second left is
// still in progress and 0 is completed. An objective for which Runs is false is neither.
bool ClockGarage::IsObjectiveInProgress(int l, int o) {
    return Runs(l, o) && job.SecondsLeft() > 0;
}

bool ClockGarage::IsObjectiveCompleted(int l, int o) {
    return Runs(l, o) && job.SecondsLeft() < 1;
}

// 0 comes back both for a finished job and for one that does not run, so it takes
// IsObjectiveCompleted to tell them apart.
int ClockGarage::GetObjectiveSecondsLeft(int l, int o) {
    return Runs(l, o) ? job.SecondsLeft() : 0;
}

// Null once the current index has moved past the last config.
const CarLevelObjectivesConfig* ClockGarage::GetCurrentObjectiveConfig() {
    return GetLevelObjectiveConfig(0, GetCurrentObjectiveIndex());
}

Taps::~Taps() = default;

Cinematics::~Cinematics() = default;

Guidance::~Guidance() = default;

PanelFixture::PanelFixture() : ui(scene.RootCanvas()) {
    // Engine time is shared by the whole process, so it has to start from a known point before
    // anything is built on it.
    engine::Time::ResetForTests();
    auto& c = container;
    c.Bind<ISaveDataService>().To<MapSaves>().FromInstance(saves);
    c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
    c.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(texts);
    c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
    c.Bind<IHarvestToolUpgrade>().To<FakeTool>().FromInstance(tool);
    c.Bind<IVantrelWrapper, ILevelEventsService>().To<RecordingSdk>().FromInstance(sdk);
    c.BindInterfacesAndSelfTo<test_support::RecordingCompass>();
    c.BindInterfacesTo<WaypointManagerProvider>();
    c.Bind<IInputService>().To<test_support::JoystickInput>().FromInstance(input);
    c.Bind<ICinematicsService>().To<Cinematics>().FromInstance(cinematics);
    c.Bind<ICinematicEvents>().To<test_support::QuietCinematics>().FromInstance(intro);
    c.Bind<IInventory>().To<test_support::FakeInventory>().FromInstance(inventory);
    c.Bind<ITapAnimationService>().To<Taps>().FromInstance(taps);
    c.Bind<MapTypeProvider>().FromInstance(mapType);
    c.Bind<GuidanceEventsProvider>().FromInstance(guidanceProvider);
    c.Bind<ObjectivePanelClicks>().FromInstance(panelClicks);
    c.Bind<ISounds>().To<game::testing::FakeSounds>().FromInstance(sounds);
    c.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
    c.Bind<IGarageObjectivesService>().To<ClockGarage>().FromInstance(garage);
    c.Bind<IGarageProgressService>().To<Truck>().FromInstance(truck);
    c.Bind<IGarageDialogs>().To<GarageOpenings>().FromInstance(garageDialogs);
    c.Bind<IItemsFactory>().To<test_support::QuietItemsFactory>().FromInstance(itemsFactory);
    c.Bind<IAnalyticsService>().To<test_support::QuietAnalytics>().FromInstance(analytics);
    c.Bind<UIManagerProvider>().FromInstance(uiProvider);
    // These two are bound by type and have no fixture member, so tests reach them through
    // highlight() and system().
    c.BindInterfacesTo<ObjectiveHighlight>();
    c.BindInterfacesTo<ObjectiveSystem>();
    c.BindInterfacesAndSelfTo<CoroutineRunner>().FromNewComponentOnNewGameObject().NonLazy();
    c.Build();
    uiProvider.UIManager = &ui;
    // The job reads the time through this pointer, so moving the fixture's clock moves the garage
    // along with the buildings.
    garage.job.clock = &clock;
    guidanceProvider.Current = &guidance;
    // The panel stays hidden until this tutorial is done, so it is completed here for all tests of
    // the fixture.
    Completed("MovementTutorial");
}

PanelFixture::~PanelFixture() {
    // The objects go first, while the container and the fakes they may still call are alive as
    // members. The shared runner, scheduler and tweens are then emptied, so that no leftover work
    // reaches the next test.
    test_support::DestroyAllObjects(scene.GetWorld());
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::TweenManager::Current().KillAll();
    engine::Time::ResetForTests();
}

void PanelFixture::Completed(const std::string& tutorial) {
    saves.LoadData<GameSaveDataV2>()->completedTutorials.push_back(tutorial);
}

void PanelFixture::LeaveScene() {
    // Raised before the objects are destroyed, so that listeners among them can still react to the
    // change of scene.
    scenes.started.Raise();
    for (engine::GameObject* object : placed_) {
        object->Destroy();
    }
    // Cleared before the frame runs, so no destroyed object stays listed and a second call has
    // nothing to destroy twice.
    placed_.clear();
    Frames(1);
}

// The name is both the object's name and the title that the panel is expected to show. The
// returned reference is good as long as the scene keeps the object.
StubObjective& PanelFixture::AddObjective(const std::string& name, const std::string& id) {
    engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
    placing_.push_back(object);
    auto* objective = object->AddComponent<StubObjective>();
    objective->id = id;
    objective->objectiveName = name;
    return *objective;
}

void PanelFixture::AddRegistry(const std::vector<Objective*>& objectives) {
    engine::GameObject* object = scene.GetWorld().CreateGameObject("Registry");
    placing_.push_back(object);
    auto* registry = object->AddComponent<ObjectiveRegistry>();
    for (Objective* objective : objectives) {
        registry->objectives.emplace_back(objective);
    }
}

ObjectiveDialog& PanelFixture::AddPanel(int chips) {
    engine::RectTransform& root = scene.AddRect("ObjectiveDialog");
    placing_.push_back(root.gameObject());
    engine::GameObject& object = *root.gameObject();
    // Starts invisible, so a test that finds alpha 1 knows that the panel faded itself in.
    object.AddComponent<engine::CanvasGroup>()->SetAlpha(0.0F);
    auto* panel = object.AddComponent<ObjectiveDialog>();
    panel->canvasGroup = object.GetComponent<engine::CanvasGroup>();
    panel->currentObjectiveTitle = Text("Title", root);
    panel->progressBarText = Text("Progress", root);
    panel->debugEventLabelText = Text("DebugLabel", root);
    panel->toolRequirementText = Text("ToolText", root);
    panel->progressBar = scene.AddRect("Bar", &root).gameObject()->AddComponent<ProgressBar>();
    panel->showObjectiveButton = scene.AddRect("Press", &root).gameObject()->AddComponent<Button>();
    engine::RectTransform& badge = scene.AddRect("ToolBadge", &root);
    panel->toolRequirement = badge.gameObject();
    panel->toolRequirementImage =
        scene.AddRect("ToolImage", &badge).gameObject()->AddComponent<engine::Image>();
    // A child of the root and not of the badge, so hiding the badge does not hide the tick; the
    // panel has to switch it off itself.
    panel->toolCheckmark = scene.AddRect("ToolTick", &root).gameObject();
    engine::RectTransform& timed = scene.AddRect("TimedRow", &root);
    panel->progressInfo = timed.gameObject();
    panel->objectiveProgressText = Text("TimedText", timed);
    panel->objectiveProgressBar =
        scene.AddRect("TimedBar", &timed).gameObject()->AddComponent<ProgressBar>();
    engine::RectTransform& rows = scene.AddRect("Requirements", &root);
    panel->requirementTransform = &rows;
    panel->requirementsCanvasGroup = rows.gameObject()->AddComponent<engine::CanvasGroup>();
    engine::RectTransform& pool = scene.AddRect("Pool", &rows);
    panel->requirementPool = pool.gameObject()->AddComponent<GameObjectPool>();
    // The chips are made in advance under the pool, and their number limits how many rows can use
    // a ready one.
    for (int i = 0; i < chips; ++i) {
        engine::RectTransform& chip = scene.AddRect("Chip", &pool);
        auto* preview = chip.gameObject()->AddComponent<SmallResourcePreview>();
        preview->countText = Text("Count", chip);
        preview->completeIcon = scene.AddRect("Tick", &chip).gameObject();
        preview->countHolder = scene.AddRect("CountHolder", &chip).gameObject();
        // Off from the start, so a visible tick must have been set by the panel.
        preview->completeIcon->SetActive(false);
    }
    auto* player = object.AddComponent<engine::AnimationPlayer>();
    player->updateMode = engine::AnimationUpdateMode::Unscaled;
    panel->showObjectiveAnimation = player;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->id = "ObjectiveRefresh";
    clip->length = kClipLength;
    // The event in the middle of the clip moves the panel to the next objective. The tests time
    // their steps around kClipLength / 2, so moving the event shifts those checks.
    clip->events.push_back({kClipLength / 2, ObjectiveDialog::kUpdateObjectiveEvent, ""});
    panel->showObjective.clip = engine::AssetRef<engine::AnimationClip>("refresh", clip);
    panel->showObjective.fadeDuration = 0.0F;
    // Plain names for the sounds, under which the tests count how often one was played.
    panel->objectiveShow = "objectiveShow";
    panel->objectiveDone = "objectiveDone";
    panel->objectiveNew = "objectiveNew";
    // Remembered for OpenPanel; adding another panel replaces it.
    panel_ = panel;
    return *panel;
}

// Needs an earlier AddPanel, as panel_ is dereferenced without a check. The panel is registered
// with the UI manager before it opens, and one frame then lets the opening take effect.
void PanelFixture::OpenPanel() {
    ui.Register(*panel_);
    panel_->Open();
    Frames(1);
}

void PanelFixture::Frames(int count) {
    test_support::RunWorldFrames(scene.GetWorld(), count, kFrame);
}

engine::Text* PanelFixture::Text(const std::string& name, engine::RectTransform& parent) {
    return scene.AddRect(name, &parent).gameObject()->AddComponent<engine::Text>();
}

IObjectiveSystem& PanelFixture::system() {
    return container.Resolve<IObjectiveSystem>();
}

IObjectiveHighlight& PanelFixture::highlight() {
    return container.Resolve<IObjectiveHighlight>();
}

}  // namespace objectives_test

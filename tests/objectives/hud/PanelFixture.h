#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/records/WeaponConfig.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/hub/ICampBuilding.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/objectives/GuidanceEventsProvider.h"
#include "foundation/contracts/objectives/ObjectivePanelClicks.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/CoroutineRunner.h"
#include "objectives/ObjectiveRegistry.h"
#include "objectives/ObjectiveSceneFixture.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "objectives/hud/ObjectiveHighlight.h"
#include "objectives/popups/SmallResourcePreview.h"
#include "support/FakeInventory.h"
#include "support/FakeRepairableBuilding.h"
#include "support/QuietAnalytics.h"
#include "support/QuietCinematics.h"
#include "support/QuietItemsFactory.h"
#include "support/WorldFrames.h"
#include "tests/objectives/GarageFakes.h"
#include "ui/UiFixture.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"

namespace objectives_test {

using namespace game;

// An objective whose needs the test sets; a press counts instead of panning the camera.
class StubObjective : public Objective {
public:
    int GetPointsRequirement() override { return required; }
    std::vector<ObjectiveResourcePack> GetObjectiveRequirements() override { return rows; }
    int GetToolLevelRequirement() override { return toolLevel; }
    void OnObjectiveClicked() override { ++shown; }

    int required = 1;
    std::vector<ObjectiveResourcePack> rows;
    int toolLevel = 0;
    int shown = 0;
};

// A timed job on the tests' clock, which moves only when a test moves it: started at a
// moment for a duration, then claimed.
struct ClockJob {
    const double* clock = nullptr;
    double startedAt = 0.0;
    int duration = 0;
    bool started = false;

    void Start(int seconds) {
        startedAt = *clock;
        duration = seconds;
        started = true;
    }
    int SecondsLeft() const {
        return started ? std::max(0, static_cast<int>(std::ceil(startedAt + duration - *clock)))
                       : 0;
    }
    // As a building's timer: 0 until started, then 0.01 to 1.
    float Progress() const {
        if (!started) {
            return 0.0F;
        }
        const double share = duration > 0 ? (*clock - startedAt) / duration : 1.0;
        return static_cast<float>(std::clamp(share, 0.01, 1.0));
    }
};

// A building whose timer runs on the tests' clock. As a real building's, its progress and
// seconds are what its last timer step stored (0 before the first): Sync is that step, and
// does nothing offline, as the real step does not.
class ClockBuilding : public BuildingBehaviour {
public:
    void Sync() {
        if (online) {
            SetActionProgress(job.Progress());
            StoreSecondsLeft(job.SecondsLeft());
        }
    }
    ClockJob job;
    bool online = true;
};

// The camp with its tool upgrade.
class ClockCamp : public ClockBuilding, public ICampBuilding {
public:
    bool CampNeedsUpgrade() const override { return needsUpgrade; }
    bool IsToolUpgradeInProgress() const override {
        return ActionProgress() > 0.0F && ActionProgress() < 1.0F;
    }
    bool IsToolUpgradeCompleted() const override { return ActionProgress() >= 1.0F; }
    bool needsUpgrade = false;
};

// A building whose repair is held from its start; the claim assembles it. Whatever is asked,
// it holds the placed amount the test gives.
class ClockRepairSite : public ClockBuilding, public test_support::FakeRepairableBuilding {
public:
    int PlacedAmountOf(const std::string&) const override { return placedAmount; }
    engine::Transform* BuildingTransform() const override { return transform(); }
    bool IsRepairInProgress() const override { return job.started && !assembled; }
    int placedAmount = 0;
};

// The garage's first objective of level 0 runs on the tests' clock; once claimed, the second
// is the current one.
class ClockGarage : public Garage {
public:
    const CarLevelObjectivesConfig* GetLevelObjectiveConfig(int l, int o) override {
        return l == 0 && o >= 0 && o < static_cast<int>(configs.size())
                   ? &configs[static_cast<std::size_t>(o)]
                   : nullptr;
    }
    int GetCurrentObjectiveIndex() override { return IsObjectiveClaimed(0, 0) ? 1 : 0; }
    bool IsObjectiveInProgress(int l, int o) override {
        return Runs(l, o) && job.SecondsLeft() > 0;
    }
    bool IsObjectiveCompleted(int l, int o) override { return Runs(l, o) && job.SecondsLeft() < 1; }
    int GetObjectiveSecondsLeft(int l, int o) override {
        return Runs(l, o) ? job.SecondsLeft() : 0;
    }
    const CarLevelObjectivesConfig* GetCurrentObjectiveConfig() override {
        return GetLevelObjectiveConfig(0, GetCurrentObjectiveIndex());
    }
    ClockJob job;
    std::vector<CarLevelObjectivesConfig> configs;

private:
    bool Runs(int l, int o) const { return l == 0 && o == 0 && job.started; }
};

class Taps : public ITapAnimationService {
public:
    bool IsEnabled() const override { return enabled; }
    bool IsDecreasingProgress() const override { return false; }
    void SetDecreasingProgress(bool) override {}
    float CurrentProgress() const override { return 0.0F; }
    engine::Event<>& OnTapAnimationCompleted() override { return completed; }
    void Start(const engine::AnimationCurve&, float, float, float) override { enabled = true; }
    void Stop() override { enabled = false; }
    void AddProgress() override {}
    bool enabled = false;
    engine::Event<> completed;
};

class Cinematics : public test_support::QuietCinematics {
public:
    bool IsShowingCinematic() const override { return showing; }
    bool IsCameraPanning() const override { return panning; }
    bool showing = false;
    bool panning = false;
};

class Guidance : public IGuidanceEvents {
public:
    engine::Event<const std::string&>& OnGuidanceStart() override { return start; }
    engine::Event<const std::string&>& OnGuidanceEnd() override { return end; }
    bool GuidanceInProgress() const override { return inProgress; }
    engine::Event<const std::string&> start;
    engine::Event<const std::string&> end;
    bool inProgress = false;
};

// The objective panel as its template builds it, over the project's objective system and
// recording neighbours, on a headless canvas. Frames step the world with the real clock.
class PanelFixture : public ::testing::Test {
protected:
    static constexpr float kClipLength = 1.0F;  // the refresh clip; its event at the middle
    static constexpr float kFrame = 0.05F;

    PanelFixture() : ui(scene.RootCanvas()) {
        engine::Time::ResetForTests();
        auto& c = container;
        c.Bind<ISaveDataService>().To<MapSaves>().FromInstance(saves);
        c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        c.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(texts);
        c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        c.Bind<IHarvestToolUpgrade>().To<FakeTool>().FromInstance(tool);
        c.Bind<IVantrelWrapper, ILevelEventsService>().To<RecordingSdk>().FromInstance(sdk);
        c.BindInterfacesAndSelfTo<pending::CompassService>();
        c.BindInterfacesTo<pending::WaypointManagerProvider>();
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
        c.BindInterfacesTo<ObjectiveHighlight>();
        c.BindInterfacesTo<ObjectiveSystem>();
        c.BindInterfacesAndSelfTo<CoroutineRunner>().FromNewComponentOnNewGameObject().NonLazy();
        c.Build();
        uiProvider.UIManager = &ui;
        garage.job.clock = &clock;
        guidanceProvider.Current = &guidance;
        Completed("MovementTutorial");
    }
    ~PanelFixture() override {
        test_support::DestroyAllObjects(scene.GetWorld());
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::TweenManager::Current().KillAll();
        engine::Time::ResetForTests();
    }

    void Completed(const std::string& tutorial) {
        saves.LoadData<GameSaveDataV2>()->completedTutorials.push_back(tutorial);
    }

    // Objects made in `place` are injected while the world is dormant and wake together, as
    // a loaded scene's objects do.
    template <typename Place>
    void Construct(Place place) {
        {
            auto dormant = scene.GetWorld().Dormant();
            placing_.clear();
            place();
            for (engine::GameObject* object : placing_) {
                container.Instantiator().InjectGameObject(*object);
            }
        }
        placed_.insert(placed_.end(), placing_.begin(), placing_.end());
        Frames(1);
    }
    // The next scene: this one's change starts and its objects go; the project's stay.
    void LeaveScene() {
        scenes.started.Raise();
        for (engine::GameObject* object : placed_) {
            object->Destroy();
        }
        placed_.clear();
        Frames(1);
    }
    // Only inside Construct.
    StubObjective& AddObjective(const std::string& name, const std::string& id) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        placing_.push_back(object);
        auto* objective = object->AddComponent<StubObjective>();
        objective->id = id;
        objective->objectiveName = name;
        return *objective;
    }
    // Only inside Construct: a scene object with its component.
    template <typename T>
    T& Add(const std::string& name) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        placing_.push_back(object);
        return *object->AddComponent<T>();
    }
    void AddRegistry(const std::vector<Objective*>& objectives) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Registry");
        placing_.push_back(object);
        auto* registry = object->AddComponent<ObjectiveRegistry>();
        for (Objective* objective : objectives) {
            registry->objectives.emplace_back(objective);
        }
    }
    ObjectiveDialog& AddPanel(int chips = 2) {
        engine::RectTransform& root = scene.AddRect("ObjectiveDialog");
        placing_.push_back(root.gameObject());
        engine::GameObject& object = *root.gameObject();
        object.AddComponent<engine::CanvasGroup>()->SetAlpha(0.0F);
        auto* panel = object.AddComponent<ObjectiveDialog>();
        panel->canvasGroup = object.GetComponent<engine::CanvasGroup>();
        panel->currentObjectiveTitle = Text("Title", root);
        panel->progressBarText = Text("Progress", root);
        panel->debugEventLabelText = Text("DebugLabel", root);
        panel->toolRequirementText = Text("ToolText", root);
        panel->progressBar = scene.AddRect("Bar", &root).gameObject()->AddComponent<ProgressBar>();
        panel->showObjectiveButton =
            scene.AddRect("Press", &root).gameObject()->AddComponent<Button>();
        engine::RectTransform& badge = scene.AddRect("ToolBadge", &root);
        panel->toolRequirement = badge.gameObject();
        panel->toolRequirementImage =
            scene.AddRect("ToolImage", &badge).gameObject()->AddComponent<engine::Image>();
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
        for (int i = 0; i < chips; ++i) {
            engine::RectTransform& chip = scene.AddRect("Chip", &pool);
            auto* preview = chip.gameObject()->AddComponent<SmallResourcePreview>();
            preview->countText = Text("Count", chip);
            preview->completeIcon = scene.AddRect("Tick", &chip).gameObject();
            preview->countHolder = scene.AddRect("CountHolder", &chip).gameObject();
            preview->completeIcon->SetActive(false);
        }
        auto* player = object.AddComponent<engine::AnimationPlayer>();
        player->updateMode = engine::AnimationUpdateMode::Unscaled;
        panel->showObjectiveAnimation = player;
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->id = "ObjectiveRefresh";
        clip->length = kClipLength;
        clip->events.push_back({kClipLength / 2, ObjectiveDialog::kUpdateObjectiveEvent, ""});
        panel->showObjective.clip = engine::AssetRef<engine::AnimationClip>("refresh", clip);
        panel->showObjective.fadeDuration = 0.0F;
        panel->objectiveShow = "objectiveShow";
        panel->objectiveDone = "objectiveDone";
        panel->objectiveNew = "objectiveNew";
        panel_ = panel;
        return *panel;
    }
    // The panel registered and open, as the hub play state leaves it.
    void OpenPanel() {
        ui.Register(*panel_);
        panel_->Open();
        Frames(1);
    }

    void Frames(int count) { test_support::RunWorldFrames(scene.GetWorld(), count, kFrame); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5F)); }

    std::string Shown(const engine::Ref<engine::Text>& text) const { return text->GetText(); }
    float Alpha() const { return panel_->canvasGroup->Alpha(); }
    IObjectiveSystem& system() { return container.Resolve<IObjectiveSystem>(); }
    IObjectiveHighlight& highlight() { return container.Resolve<IObjectiveHighlight>(); }

    engine::LogCapture log;
    engine::UiTestScene scene;
    MapSaves saves;
    test_support::FakeSceneService scenes;
    test_support::FakeLocalization texts;
    config_test::ServiceRig configs;
    FakeTool tool;
    RecordingSdk sdk;
    test_support::JoystickInput input;
    Cinematics cinematics;
    test_support::QuietCinematics intro;
    test_support::FakeInventory inventory;
    Taps taps;
    MapTypeProvider mapType;
    Guidance guidance;
    GuidanceEventsProvider guidanceProvider;
    ObjectivePanelClicks panelClicks;
    game::testing::FakeSounds sounds;
    game::testing::FakeUiManager ui;
    double clock = 0.0;  // the server's seconds, for the timed jobs
    ClockGarage garage;
    Truck truck;
    GarageOpenings garageDialogs;
    test_support::QuietItemsFactory itemsFactory;
    test_support::QuietAnalytics analytics;
    UIManagerProvider uiProvider;
    engine::DiContainer container{scene.GetWorld()};

private:
    engine::Text* Text(const std::string& name, engine::RectTransform& parent) {
        return scene.AddRect(name, &parent).gameObject()->AddComponent<engine::Text>();
    }

    std::vector<engine::GameObject*> placing_;
    std::vector<engine::GameObject*> placed_;
    ObjectiveDialog* panel_ = nullptr;
};

}  // namespace objectives_test

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"
#include "foundation/contracts/objectives/GuidanceEventsProvider.h"
#include "foundation/contracts/objectives/ObjectivePanelClicks.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/CoroutineRunner.h"
#include "objectives/ObjectiveRegistry.h"
#include "objectives/ObjectiveSceneFixture.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "objectives/hud/ObjectiveHighlight.h"
#include "objectives/popups/SmallResourcePreview.h"
#include "support/FakeInventory.h"
#include "support/QuietCinematics.h"
#include "support/WorldFrames.h"
#include "tests/support/ToolLevelStub.h"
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

class ToolAt : public test_support::ToolLevelStub {
public:
    int GetToolLevel() override { return level; }
    bool IsMaxLevel() override { return false; }
    int level = 1;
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
        c.Bind<IHarvestToolUpgrade>().To<ToolAt>().FromInstance(tool);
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
        c.BindInterfacesTo<ObjectiveHighlight>();
        c.BindInterfacesTo<ObjectiveSystem>();
        c.BindInterfacesAndSelfTo<CoroutineRunner>().FromNewComponentOnNewGameObject().NonLazy();
        c.Build();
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
        panel->toolRequirement = scene.AddRect("ToolBadge", &root).gameObject();
        panel->toolCheckmark = scene.AddRect("ToolTick", &root).gameObject();
        panel->progressInfo = scene.AddRect("TimedRow", &root).gameObject();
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
    ToolAt tool;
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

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
    ~StubObjective() override;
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
    ~ClockBuilding() override;
    void Sync();
    ClockJob job;
    bool online = true;
};

// The camp with its tool upgrade.
class ClockCamp : public ClockBuilding, public ICampBuilding {
public:
    ~ClockCamp() override;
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
    ~ClockRepairSite() override;
    int PlacedAmountOf(const std::string&) const override { return placedAmount; }
    engine::Transform* BuildingTransform() const override { return transform(); }
    bool IsRepairInProgress() const override { return job.started && !assembled; }
    int placedAmount = 0;
};

// The garage's first objective of level 0 runs on the tests' clock; once claimed, the second
// is the current one.
class ClockGarage : public Garage {
public:
    ~ClockGarage() override;
    const CarLevelObjectivesConfig* GetLevelObjectiveConfig(int l, int o) override;
    int GetCurrentObjectiveIndex() override { return IsObjectiveClaimed(0, 0) ? 1 : 0; }
    bool IsObjectiveInProgress(int l, int o) override;
    bool IsObjectiveCompleted(int l, int o) override;
    int GetObjectiveSecondsLeft(int l, int o) override;
    const CarLevelObjectivesConfig* GetCurrentObjectiveConfig() override;
    ClockJob job;
    std::vector<CarLevelObjectivesConfig> configs;

private:
    bool Runs(int l, int o) const { return l == 0 && o == 0 && job.started; }
};

class Taps : public ITapAnimationService {
public:
    ~Taps() override;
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
    ~Cinematics() override;
    bool IsShowingCinematic() const override { return showing; }
    bool IsCameraPanning() const override { return panning; }
    bool showing = false;
    bool panning = false;
};

class Guidance : public IGuidanceEvents {
public:
    ~Guidance() override;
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

    PanelFixture();
    ~PanelFixture() override;

    void Completed(const std::string& tutorial);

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
    void LeaveScene();
    // Only inside Construct.
    StubObjective& AddObjective(const std::string& name, const std::string& id);
    // Only inside Construct: a scene object with its component.
    template <typename T>
    T& Add(const std::string& name) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        placing_.push_back(object);
        return *object->AddComponent<T>();
    }
    void AddRegistry(const std::vector<Objective*>& objectives);
    ObjectiveDialog& AddPanel(int chips = 2);
    // The panel registered and open, as the hub play state leaves it.
    void OpenPanel();

    void Frames(int count);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5F)); }

    std::string Shown(const engine::Ref<engine::Text>& text) const { return text->GetText(); }
    float Alpha() const { return panel_->canvasGroup->Alpha(); }
    IObjectiveSystem& system();
    IObjectiveHighlight& highlight();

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
    engine::Text* Text(const std::string& name, engine::RectTransform& parent);

    std::vector<engine::GameObject*> placing_;
    std::vector<engine::GameObject*> placed_;
    ObjectiveDialog* panel_ = nullptr;
};

}  // namespace objectives_test

/*
 * Declares the doubles and the fixture shared by the scene service tests. The curtain, runner,
 * diagnosis and analytics doubles hold a reference to the fixture's journal and append to it, so a
 * test can compare the order of calls across services. Calls that do not matter to that order do
 * nothing or return empty values. The fixture owns all of it as members, and their declaration
 * order decides what is built first and destroyed last.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/IAssets.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/sceneload/SceneLoader.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "flow/composition/GameSession.h"
#include "flow/factories/UiFactory.h"
#include "flow/installers/SceneInstallers.h"
#include "flow/installers/SceneUiTypes.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/SceneService.h"
#include "foundation/scenes/SceneTypes.h"
#include "support/FakeInventory.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeTimeService.h"
#include "support/JoystickInput.h"
#include "support/NoAssets.h"
#include "support/QuietAnalytics.h"
#include "ui/UiFixture.h"
#include "ui/core/UiInfoService.h"
#include "ui/localization/LocalizationTypes.h"

namespace game::scenes_test {

using Journal = std::vector<std::string>;

using TimeServiceStub = test_support::FakeTimeService;

// Keeps the fade's completion for the test to run.
class RecordingCurtain : public ILoadingCurtain {
public:
    explicit RecordingCurtain(Journal& journal) : journal_(journal) {}
    ~RecordingCurtain() override;
    // A zero duration together with the empty ShowCutout and Hide means that only Show takes part
    // in a test; callbacks given to the other two are dropped.
    float GetCutoutTransitionDuration() const override { return 0.0F; }
    void ShowCutout(Callback) override {}
    void Show(float fadeDuration, Callback onComplete, bool showLoadingIndicator) override;
    void Hide(float, Callback) override {}
    bool IsVisible() const override { return false; }

    // Empties pending before running the callback, so a Show made from inside the callback can
    // store a new one without losing it. Call it only after Show has stored a callback.
    void CompleteFade() { std::exchange(pending, nullptr)(); }
    // Public so a test can also check that it is null, which shows that no fade was asked for or
    // that the last one was completed.
    Callback pending;

private:
    Journal& journal_;
};

// Records only the request to stop running coroutines. Routines, delays and waits are accepted but
// never started, and their callbacks never run, so code under test must not depend on one of them
// to finish.
class RecordingRunner : public ICoroutineRunner {
public:
    explicit RecordingRunner(Journal& journal) : journal_(journal) {}
    ~RecordingRunner() override;
    void Stop(const engine::RoutineHandle&) override {}
    void KillRunningCoroutines() override;
    engine::RoutineHandle StartCoroutine(engine::Routine, bool) override { return {}; }
    engine::RoutineHandle Delay(float, std::function<void()>) override { return {}; }
    engine::RoutineHandle DelayScaled(float, std::function<void()>) override { return {}; }
    engine::RoutineHandle SkipFrame(std::function<void()>) override { return {}; }
    engine::RoutineHandle SkipFixedFrame(std::function<void()>) override { return {}; }
    bool IsValid() const override { return true; }
    engine::RoutineHandle WaitUntil(std::function<bool()>, std::function<void()>) override {
        return {};
    }

private:
    Journal& journal_;
};

// Records the name of each sample when it starts. The returned block is empty, so the end of a
// sample leaves no trace in the journal.
class RecordingDiagnosis : public IDiagnosisService {
public:
    explicit RecordingDiagnosis(Journal& journal) : journal_(journal) {}
    ~RecordingDiagnosis() override;
    DiagnosisBlock Start(std::string_view sampleName) override;
    void TrackLoadingTime() override {}
    void StopTracking() override {}
    engine::TimeSpan GetLoadingTime() const override { return {}; }

private:
    Journal& journal_;
};

// Overrides only the two events a scene change is expected to send; the rest of the interface is
// left to the base class.
class RecordingAnalytics : public test_support::QuietAnalytics {
public:
    explicit RecordingAnalytics(Journal& journal) : journal_(journal) {}
    ~RecordingAnalytics() override;
    void SendResourceStateChanged() override;
    void SendGameLoadTime() override;

private:
    Journal& journal_;
};

// The scenes' own UI asks for these; no scene change under test loads or reads anything.
using NoAssets = test_support::NoAssets;
using KeyTexts = test_support::FakeLocalization;

class CountingUiManager : public testing::FakeUiManager {
public:
    using FakeUiManager::FakeUiManager;
    ~CountingUiManager() override;
    // Counts the frames passed on and does no UI work, so a test can tell whether the current
    // scene received a tick.
    void Process(float) override { ++processed; }
    int processed = 0;
};

// The project container with the scene service over the shipped scene files; each loaded scene
// gets a child container (recorded in the journal) that injects its scene-root objects before
// they wake.
class SceneServiceFixture : public ::testing::Test {
protected:
    SceneServiceFixture();
    ~SceneServiceFixture() override;

    void BuildSceneContainer(engine::Scene& scene);

    // Runs frames until no change runs; false when one is still running after 30 frames.
    bool FinishChange();

    // The services outlive the world, whose objects detach from them as they die.
    Journal journal;
    // The doubles bind to the journal by reference, so the journal has to stay declared above
    // them: it is then built earlier and destroyed later.
    RecordingCurtain curtain{journal};
    RecordingRunner runner{journal};
    RecordingDiagnosis diagnosis{journal};
    RecordingAnalytics analytics{journal};
    TimeServiceStub time;
    UIManagerProvider uiManagerProvider;
    NoAssets assets;
    testing::FakeSounds sounds;
    test_support::JoystickInput input;
    KeyTexts texts;
    test_support::FakeSaveDataService saves;
    test_support::FakeInventory inventory;
    test_support::NoEquipmentFactory equipmentFactory;
    engine::World world;
    // The loop, the loader and the container below take the world by reference and so must be
    // declared after it; the loader also needs the registry.
    engine::FrameLoop loop{world};
    engine::AssetRegistry registry{ASHCAMP_SOURCE_DIR "/data"};
    engine::SceneLoader loader{world, registry};
    // Made in the constructor body, since it needs a canvas that exists only once the world does.
    // It is declared before the containers that are bound to it, so it outlives them.
    std::unique_ptr<CountingUiManager> ui;
    engine::DiContainer container{world};
    // Declared after the project container so that the child containers are destroyed before their
    // parent.
    std::map<engine::Scene*, std::unique_ptr<engine::DiContainer>> sceneContainers;
    // Not owned here; the constructor sets it from the container, so it is valid in every test
    // body.
    SceneService* service = nullptr;
    // The handle the destructor needs to remove the observer again.
    int logObserver = 0;
};

}  // namespace game::scenes_test

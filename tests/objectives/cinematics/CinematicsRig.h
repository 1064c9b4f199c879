/*
 * Surrounds a cinematics service with fakes that log to one ordered list, and offers the result as
 * a test fixture. The fakes hold that list by reference or pointer, so it has to outlive them.
 * States such as paused and active are public, so a test can set them before a play and read them
 * afterwards. Calls with empty bodies leave no trace in the list. A test derives from the fixture,
 * adds what it needs, plays through the service, steps frames and compares the steps.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/audiofx/IMusicController.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/curtains/GameplayFadeProvider.h"
#include "foundation/curtains/IGameplayFade.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/frame/IUpdateService.h"
#include "objectives/ObjectiveSystem.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/CinematicsService.h"
#include "support/FakeGameCamera.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/JoystickInput.h"
#include "support/QuietMap.h"
#include "support/StandingPlayer.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "ui/UiFixture.h"
#include "ui/dialogs/FadeDialog.h"
#include "ui/input/JoystickDialog.h"
#include "world/IBuildingVisibilityService.h"
#include "world/ICompassService.h"
#include "world/map/MapProvider.h"

namespace cinematics_test {

using namespace game;
using Steps = std::vector<std::string>;

// Both overrides log without calling the base, so whatever state the base keeps does not follow
// them.
class Input : public test_support::JoystickInput {
public:
    explicit Input(Steps& steps) : steps_(steps) {}
    ~Input() override;
    void Toggle(bool value) override { steps_.push_back(value ? "input on" : "input off"); }
    void ResetInput() override { steps_.push_back("input reset"); }

private:
    Steps& steps_;
};

// Writing `paused` directly puts the game into that state without logging a step, while PauseGame
// and ResumeGame change it and log. A logged "pause" therefore comes from a caller and not from
// the test's setup.
class Clock : public test_support::FakeTimeService {
public:
    explicit Clock(Steps& steps) : steps_(steps) {}
    ~Clock() override;
    bool GameIsPaused() const override { return paused; }
    void PauseGame(float, std::function<void()>) override;
    void ResumeGame(float, std::function<void()>) override;
    bool paused = false;

private:
    Steps& steps_;
};

// Add and Remove keep nothing, so an object registered here is not updated through this fake. Only
// the active switch is tracked, and it starts on.
class Updates : public IUpdateService {
public:
    explicit Updates(Steps& steps) : steps_(steps) {}
    ~Updates() override;
    void Add(IUpdatable*) override {}
    void Remove(IUpdatable*) override {}
    bool IsActive() const override { return active; }
    void SetIsActive(bool value) override;
    bool active = true;

private:
    Steps& steps_;
};

// Only Pause and Resume leave a step; displaying or disabling a marker passes silently.
class Compass : public ICompassService {
public:
    explicit Compass(Steps& steps) : steps_(steps) {}
    ~Compass() override;
    engine::Task<std::string> Display(engine::Vector3) override;
    void Disable(const std::string&) override {}
    void DisableAll() override {}
    void Restart() override {}
    void Pause() override { steps_.push_back("compass pause"); }
    void Resume() override { steps_.push_back("compass resume"); }

private:
    Steps& steps_;
};

// Only the start and end of a cinematic are logged. Their flags and durations are dropped, so a
// step list shows when the music was told, not with what values.
class Music : public IMusicController {
public:
    explicit Music(Steps& steps) : steps_(steps) {}
    ~Music() override;
    void Init() override {}
    void ForceMusicStateExplore() override {}
    void HandleDefeat() override {}
    void HandlePlayerRevive(bool) override {}
    void HandleEnemyAmbush() override {}
    void HandleTruckHitGates() override {}
    void HandleExpeditionResultsLeaveClick() override {}
    void HandleCinematicStart(bool, bool, float, float) override;
    void HandleCinematicEnd(bool, bool, float, float) override { steps_.push_back("music end"); }
    void HandleEnterNest() override {}
    void HandleExitNest() override {}
    void CameraFocusMode(bool) override {}
    void Muffle(float, const void*) override {}
    void UnMuffle(const void*) override {}
    void Mute(const void*) override {}
    void UnMute(const void*) override {}
    void Duck(float, const void*) override {}
    void UnDuck(const void*) override {}
    void EnsureUnMuffledState() override {}
    void UpdateMusicVolumeByDistance(const engine::Vector3&, const engine::Vector3&) override {}
    void ResetMusicVolumeExternal() override {}

private:
    Steps& steps_;
};

class Sounds : public game::testing::FakeSounds {
public:
    explicit Sounds(Steps& steps) : music(steps) {}
    ~Sounds() override;
    // The controller is a member, so the pointer stays valid for as long as this object lives, and
    // its steps land in the same list.
    IMusicController* MusicController() override { return &music; }
    Music music;
};

// Show, Hide and SetUiInteractable log without calling the base, and the flag given to Show and
// Hide is not recorded.
class Ui : public game::testing::FakeUiManager {
public:
    Ui(engine::Canvas& canvas, Steps& steps) : FakeUiManager(canvas), steps_(steps) {}
    ~Ui() override;
    void Show(bool) override { steps_.push_back("hud show"); }
    void Hide(bool) override { steps_.push_back("hud hide"); }
    void SetUiInteractable(bool value) override;

private:
    Steps& steps_;
};

// Targets are kept in the order they were set, repeats included. They are borrowed pointers, not
// to be followed once their objects are destroyed.
class Visibility : public IBuildingVisibilityService {
public:
    ~Visibility() override;
    void SetTargetTransform(engine::Transform& target) override { targets.push_back(&target); }
    bool IsInBuilding(const engine::Transform&) override { return false; }
    bool IsPlayerInBuilding() override { return false; }
    std::vector<engine::Transform*> targets;
};

// The gameplay cover, recording its shows and hides with their durations.
class Cover : public engine::Component, public IGameplayFade {
public:
    ~Cover() override;
    float GetCutoutTransitionDuration() const override { return 0.0f; }
    void ShowCutout(Callback) override {}
    // Only the duration is kept. The callback is not called, so code that waits for this cover to
    // finish its fade gets no answer.
    void Show(float duration, Callback, bool) override { shows.push_back(duration); }
    void Hide(float duration, Callback) override { hides.push_back(duration); }
    std::vector<float> shows;
    std::vector<float> hides;
};

// Logs its object's switches.
class Probe : public engine::Component {
public:
    ~Probe() override;
    // Borrowed, not owned. It must still be alive at the object's last switch, which can come
    // during the rig's teardown.
    Steps* steps = nullptr;
    std::string name;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The cinematics service over recording neighbours, a fake game camera and a headless
// canvas; frames of 20 ms on the shared runner make the clock.
class CinematicsRig : public ::testing::Test {
protected:
    // Fifty frames make one second, so Frames(200) covers 4 s.
    static constexpr float kFrame = 0.02f;

    CinematicsRig();
    ~CinematicsRig() override;

    engine::World& world() { return scene.GetWorld(); }
    void Frames(int count);
    // Frames until `done`, at most `limit` seconds; the seconds it took.
    float SecondsUntil(const std::function<bool()>& done, float limit = 30.0f);
    // The name doubles as the clip's id and the reference's key, so clips that must be told apart
    // need different names.
    engine::AssetRef<engine::AnimationClip> Clip(const std::string& name, float length);
    // A cinematic whose animation players each play one clip of these lengths; a negative
    // length leaves a missing entry.
    Cinematic& AddCinematic(const std::vector<float>& lengths, bool probe = true);
    void ProbeCameraRig();
    JoystickDialog& AddJoystick();
    FadeDialog& AddFadeDialog(float fadeIn);

    // Members are constructed in the order written and destroyed in reverse. The scene comes first
    // because `ui` takes its root canvas and the world holds the objects that the pointers below
    // refer to.
    engine::UiTestScene scene;
    engine::LogCapture log;
    // Stands above the fakes that keep a reference to it, so it is built before them and destroyed
    // after them.
    Steps steps;
    Input input{steps};
    Clock clock{steps};
    Updates updates{steps};
    Compass compass{steps};
    Sounds sounds{steps};
    Ui ui{scene.RootCanvas(), steps};
    Visibility visibility;
    UIManagerProvider uiProvider;
    GameplayFadeProvider fadeProvider;
    test_support::QuietMap map;
    MapProvider maps;
    test_support::FakeSceneService scenes;
    test_support::FakeSaveDataService saves;
    // Built from `saves` and `scenes`, so both have to stay above it.
    ObjectiveSystem objectives{saves, scenes};
    config_test::ServiceRig configs;
    // This pointer and the next three are set by the constructor and belong to the scene's world.
    // They dangle once the destructor has destroyed its objects.
    engine::Transform* view = nullptr;
    test_support::FakeGameCamera* camera = nullptr;
    Cover* cover = nullptr;
    engine::GameObject* playerObject = nullptr;
    // Owned here, while the gameplay fake is handed only a raw pointer to it. Being declared
    // first, it is destroyed after that fake.
    std::unique_ptr<test_support::StandingPlayer> standing;
    test_support::PlayerOnlyGameplay gameplay;
    // Held by pointer so that it can be built after the constructor has filled the providers, and
    // released by the destructor while the fakes it was given still exist.
    std::unique_ptr<CinematicsService> service;
};

}  // namespace cinematics_test

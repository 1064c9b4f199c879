/*
 * Stands in for the services around the road, so that tests can see what the driving code asks of
 * them. The doubles write the calls that matter into public fields, in the order they come, and
 * answer the rest with nothing or null. The gates' music is reached through the sounds: RoadSounds
 * owns a GatesMusic and hands out its address, so a test reads the counter on the same object the
 * gates called. Nothing clears the records, so a count holds for the life of the double.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ISoundEventSource.h"
#include "engine/audio/SoundEventLibrary.h"
#include "foundation/contracts/audiofx/IMusicController.h"
#include "foundation/states/IGameModeEntry.h"
#include "foundation/states/IGameStateMachine.h"
#include "tests/support/QuietAnalytics.h"
#include "tests/ui/UiFixture.h"

namespace game::driving_test {

// Counts the gates' switch of the music; everything else does nothing.
class GatesMusic final : public IMusicController {
public:
    void Init() override {}
    void ForceMusicStateExplore() override {}
    void HandleDefeat() override {}
    void HandlePlayerRevive(bool) override {}
    void HandleEnemyAmbush() override {}
    void HandleTruckHitGates() override { ++drivingThemes; }
    void HandleExpeditionResultsLeaveClick() override {}
    void HandleCinematicStart(bool, bool, float, float) override {}
    void HandleCinematicEnd(bool, bool, float, float) override {}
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

    int drivingThemes = 0;
};

// Keeps the key of every positioned play too, and hands out the gates' music.
class RoadSounds final : public testing::FakeSounds {
public:
    void PlayAt(std::string_view event, const engine::Vector3&,
                const engine::SoundParameters&) override {
        // An empty event name is dropped, so a sound field left unset does not count as a play.
        if (!event.empty()) {
            played.emplace_back(event);
        }
    }
    IMusicController* MusicController() override { return &music; }
    GatesMusic music;
};

class NoSoundEvents final : public engine::ISoundEventSource {
public:
    // Finding nothing does not stop a library built on this from keeping its records, which is
    // what the road tests read.
    std::shared_ptr<const engine::SoundEvent> FindEvent(std::string_view) override {
        return nullptr;
    }
};

class StepAnalytics final : public test_support::QuietAnalytics {
public:
    // Repeats are kept, so comparing the whole list also shows that a step was sent just once.
    void SendIntroductionStep(int stepId) override { steps.push_back(stepId); }
    std::vector<int> steps;
};

// Keeps every scene load asked of it and the entries into the play-mode states.
class RoadStates final : public IGameStateMachine, public IGameModeEntry {
public:
    IState* ActiveState() const override { return nullptr; }
    engine::Event<IState*>& OnStateEnter() override { return enter_; }
    engine::Event<IState*>& OnStateExit() override { return exit_; }
    void EnterLoadSceneState(LoadSceneParameters parameters) override {
        // The parameters are only stored: their Done callback does not run until a test calls it.
        loads.push_back(std::move(parameters));
    }
    void RebootGame() override {}
    void EnterDecideGameModeState() override { ++decisions; }
    void EnterLoadLevelState() override { ++levelChoices; }

    std::vector<LoadSceneParameters> loads;
    int decisions = 0;
    int levelChoices = 0;

protected:
    // The creator is ignored, so no state is ever built through this double.
    std::shared_ptr<IState> Transition(StateCreator) override { return nullptr; }

private:
    engine::Event<IState*> enter_;
    engine::Event<IState*> exit_;
};

}  // namespace game::driving_test

/*
 * Plays a whole game session inside this process at a fixed 1/60 s step, feeding the input script
 * at the end of each frame. Clock, application, routines and tasks are shared by the process, so
 * they are reset around the session's life and two hubs must not overlap.
 */
#include "bench/support/SteppedHub.h"

#include "bench/support/GameProcess.h"
#include "engine/input/Input.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "flow/composition/GameSession.h"
#include "tests/flow/composition/ShippedSessionOptions.h"

namespace bench {
namespace {

// More than a hub player's boot takes.
constexpr int kBootFrames = 600;

}  // namespace

SteppedHub::SteppedHub(const std::string& script, const std::vector<std::string>& campCompleted)
    : save_(NewHubSave(campCompleted)), input_(engine::InputScript::Parse(script, "bench input")) {
    engine::Time::ResetForTests();
    engine::Application::ResetForTests();
    // The app's headless device: touches only, no mouse hovering at the screen's corner.
    engine::Input::SetMousePresent(false);
    session_ = std::make_unique<game::GameSession>(game::ShippedSessionOptions(save_));
    afterFrame_ = engine::ScopedSubscription(session_->Loop().EndOfFrame, [this] {
        (void)input_.FeedAfterFrame(session_->Loop().FramesStepped(), session_->World());
    });
    // Started only after the subscription, so the script misses no frame.
    session_->Start();
}

SteppedHub::~SteppedHub() {
    // Dropped while the session still lives, since the callback uses it.
    afterFrame_.Reset();
    session_.reset();
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::Application::ResetForTests();
    std::filesystem::remove_all(save_);
}

bool SteppedHub::InHub() {
    return session_->ActiveStateName() == "HarvestingState";
}

bool SteppedHub::StepIntoHub() {
    // Gives up after 600 frames, 10 s of game time.
    return session_->RunUntil([this] { return InHub(); }, kBootFrames, kFrame);
}

void SteppedHub::Step(long long frames) {
    for (long long i = 0; i < frames; ++i) {
        session_->StepFrame(kFrame);
    }
}

}  // namespace bench

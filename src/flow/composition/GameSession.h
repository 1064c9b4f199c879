#pragma once

#include <functional>

#include <memory>
#include <string>

#include "engine/input/InputFrameHook.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "engine/ui/UiFrameHook.h"
#include "flow/composition/PlatformHost.h"
#include "flow/composition/ProjectContext.h"
#include "flow/composition/SceneContexts.h"
#include "foundation/states/IGameStateMachine.h"

namespace game {

// One run of the game: the world and its frame loop, the platform, the project container and
// a container per loaded scene. Start loads the boot scene, whose setup creates the project
// container; from there the game states carry the flow.
class GameSession {
public:
    explicit GameSession(PlatformOptions options);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    void Start();
    // Saves every record at once and makes the stored settings durable.
    void SaveAndQuit();

    engine::FrameLoop& Loop() { return loop_; }
    // One frame of a stepped run. The network answers first (within a bound): loopback answers
    // take wall time, which stepped frames do not spend, so without the wait a loaded machine
    // would let the SDK's time-outs decide the run.
    void StepFrame(float dt);
    // Stepped frames until the predicate holds, at most maxFrames; true when it held.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames, float dt);
    engine::World& World() { return world_; }
    PlatformHost& Host() { return *host_; }
    // Null until the boot scene has been set up.
    engine::DiContainer* Project() { return project_ ? &project_->Container() : nullptr; }
    std::string ActiveSceneName() const { return host_->SceneLoader().ActiveSceneName(); }
    // Empty until the first state is entered.
    std::string ActiveStateName();
    // Why the run cannot start (the boot scene did not load, or a start-up step reported a
    // failure); empty while it can.
    std::string CannotStartReason() const;

    // Raised with the new state's name on every transition of the game's machine.
    engine::Event<const std::string&> OnStateEntered;

    // Every record and component type the shipped data names (done by the constructor).
    static void RegisterTypes();

private:
    void DestroySceneObjects();
    void StepAudio();
    engine::DiContainer& EnsureProject();

    engine::World world_;
    engine::FrameLoop loop_{world_};
    // What was fed to the input since the last frame becomes this frame's, and the screen
    // UI is laid over the screen, so touches reach the scenes' event systems.
    engine::InputFrameHook inputHook_{loop_};
    engine::UiFrameHook uiHook_{loop_};
    // Outlives every service, so colliders leaving with their scenes still find it.
    engine::PhysicsWorld physics_{world_};
    std::unique_ptr<PlatformHost> host_;
    std::unique_ptr<ProjectContext> project_;
    std::unique_ptr<SceneContexts> scenes_;
    engine::ScopedSubscription stateEntered_;
    engine::ScopedSubscription audio_;
    engine::SceneLoadHandle bootLoad_;
};

}  // namespace game

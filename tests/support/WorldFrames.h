#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"

namespace test_support {

// The frame loop's order for a world and the main-loop tasks, for suites that test one engine
// area without linking the loop: fixed steps, updates, task continuations, late updates, the
// frame's end.
inline void StepWorld(engine::World& world, float dt) {
    engine::TaskScheduler& tasks = engine::TaskScheduler::Current();
    engine::Time::BeginFrame(dt);
    while (engine::Time::DueFixedSteps() > 0) {
        engine::Time::BeginFixedStep();
        world.RunFixedUpdate();
        tasks.RunFixedPhase();
        engine::Time::EndFixedStep();
    }
    world.RunStartAndUpdate();
    tasks.RunUpdatePhase();
    world.RunLateUpdate();
    tasks.RunLateUpdatePhase();
    tasks.RunEndOfFramePhase();
    world.EndFrame(engine::Time::DeltaTime());
}

inline void RunWorldFrames(engine::World& world, int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        StepWorld(world, dt);
    }
}

// Destroys every object of the loaded scenes now. A fixture whose collaborators are members
// declared after its world calls this first in its destructor: dying components still reach
// those collaborators, which would otherwise be gone before the world.
inline void DestroyAllObjects(engine::World& world) {
    for (engine::Scene* scene : world.LoadedScenes()) {
        const std::vector<engine::GameObject*> roots = scene->RootObjects();
        for (engine::GameObject* root : roots) {
            root->Destroy();
        }
    }
}

}  // namespace test_support

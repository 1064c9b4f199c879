#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/FrameLoopHook.h"
#include "engine/loop/FrameLoop.h"
#include "engine/sceneload/SceneLoader.h"

namespace game {

// Gives every scene the loader builds a container of its own, a child of the project's: the
// scene's installer components bind into it, then its objects are injected before they wake
// and its kernel runs beside the project's until the scene is unloaded. The project container
// is asked for when the first scene is set up, so the boot scene's setup creates it.
class SceneContexts {
public:
    using ProjectSource = std::function<engine::DiContainer&()>;

    SceneContexts(engine::SceneLoader& loader, engine::FrameLoop& loop, ProjectSource project);
    SceneContexts(const SceneContexts&) = delete;
    SceneContexts& operator=(const SceneContexts&) = delete;
    ~SceneContexts();

private:
    struct Context {
        std::unique_ptr<engine::DiContainer> container;
        std::unique_ptr<engine::FrameLoopHook> hook;
    };

    void Build(engine::Scene& scene);

    engine::SceneLoader& loader_;
    engine::FrameLoop& loop_;
    ProjectSource project_;
    std::map<engine::Scene*, Context> contexts_;
    engine::ScopedSubscription unloading_;
};

}  // namespace game

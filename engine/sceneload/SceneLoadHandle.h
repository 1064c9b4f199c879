#pragma once

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/sceneload/SceneLoadMode.h"

namespace engine {

class Scene;
class SceneLoader;
class Template;

namespace detail {

struct SceneLoadState {
    std::string name;
    SceneLoadMode mode = SceneLoadMode::Single;
    bool done = false;
    bool succeeded = false;
    bool activated = false;
    float progress = 0.0F;
    std::string error;
    Scene* scene = nullptr;
    std::shared_ptr<const Template> file;
    SceneLoader* loader = nullptr;
    LifetimeWatch loaderAlive;
};

}  // namespace detail

// One scene load as its requester follows it; copies share the load. An empty handle (none
// started) reads not done, not succeeded, progress 0.
class SceneLoadHandle {
public:
    SceneLoadHandle() = default;

    bool Valid() const { return state_ != nullptr; }
    // The load has ended: the scene is active (or added), it is read and waits for Activate,
    // or it failed.
    bool IsDone() const { return state_ && state_->done; }
    bool Succeeded() const { return state_ && state_->succeeded; }
    // 0 while the file loads, 0.9 once it is read, 1 once the scene is in place; a load
    // without activation holds at 0.9 until Activate.
    float PercentComplete() const { return state_ ? state_->progress : 0.0F; }
    // Why the load failed; empty otherwise.
    std::string Error() const { return state_ ? state_->error : std::string(); }
    // The requested key until the scene is found, then its address.
    const std::string& SceneName() const;
    // The built scene; null before activation and after a failure.
    Scene* LoadedScene() const { return state_ ? state_->scene : nullptr; }

    // Builds and activates a scene that was read without activation. False (logged) when
    // there is nothing to activate: not read yet, failed, or already activated.
    bool Activate();

private:
    friend class SceneLoader;
    explicit SceneLoadHandle(std::shared_ptr<detail::SceneLoadState> state)
        : state_(std::move(state)) {}

    std::shared_ptr<detail::SceneLoadState> state_;
};

}  // namespace engine

/*
 * Refuses activation unless a finished, successful read is still waiting and its loader is alive,
 * then passes the shared state to that loader to build.
 */
#include "engine/sceneload/SceneLoadHandle.h"

#include "engine/core/Log.h"
#include "engine/sceneload/SceneLoader.h"

namespace engine {

const std::string& SceneLoadHandle::SceneName() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

bool SceneLoadHandle::Activate() {
    if (!state_ || !state_->done || !state_->succeeded || state_->activated) {
        log::Error("[Scenes] Nothing to activate for scene \"" + SceneName() + "\"");
        return false;
    }
    // The state holds the loader as a raw pointer, so the watch has to be checked before it is
    // followed.
    if (state_->loaderAlive.Expired()) {
        log::Error("[Scenes] Scene \"" + SceneName() +
                   "\" cannot be activated: its loader is gone");
        return false;
    }
    return state_->loader->Activate(*state_);
}

}  // namespace engine

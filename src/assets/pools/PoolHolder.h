#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace game {

// The object a pool parks its free copies under. It lives in the pool's scene when the pool
// has one, otherwise in the scene that was active when it was made, and dies with it; the next
// need makes a new one.
class PoolHolder {
public:
    explicit PoolHolder(engine::World& world) : world_(world) {}

    // A scene's pools are made while their scene is set up, before it becomes the active one.
    void SetScene(engine::Scene& scene) { scene_ = &scene; }

    // The holder, made as an active root object named `name` when missing.
    engine::Transform& Get(const std::string& name) {
        if (!holder_) {
            engine::Scene* target = scene_ != nullptr && scene_->IsLoaded() ? scene_ : nullptr;
            holder_ = world_.CreateGameObject(name, target)->transform();
        }
        return *holder_;
    }
    // None until made, or once destroyed.
    engine::Transform* Current() const { return holder_.Get(); }

private:
    engine::World& world_;
    engine::Scene* scene_ = nullptr;
    engine::Ref<engine::Transform> holder_;
};

}  // namespace game

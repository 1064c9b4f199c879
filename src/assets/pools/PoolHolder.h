#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace game {

// The object a pool parks its free copies under. It lives in the scene that was active when it
// was made and dies with it; the next need makes a new one there.
class PoolHolder {
public:
    explicit PoolHolder(engine::World& world) : world_(world) {}

    // The holder, made as an active root object named `name` when missing.
    engine::Transform& Get(const std::string& name) {
        if (!holder_) {
            holder_ = world_.CreateGameObject(name)->transform();
        }
        return *holder_;
    }
    // None until made, or once destroyed.
    engine::Transform* Current() const { return holder_.Get(); }

private:
    engine::World& world_;
    engine::Ref<engine::Transform> holder_;
};

}  // namespace game

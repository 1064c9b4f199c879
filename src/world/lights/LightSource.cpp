#include "world/lights/LightSource.h"

#include "engine/scene/Transform.h"

namespace game {

void LightSource::Enable(engine::Transform* target) {
    if (lit_) {
        return;
    }
    target_ = target;
    Enable();
}

engine::Transform* LightSource::Target() const {
    engine::Transform* target = target_.Get();
    return target != nullptr ? target : transform();
}

void LightSource::OnEnable() {
    Enable(transform());
}

}  // namespace game

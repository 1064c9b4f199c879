#pragma once

#include "engine/math/Vector3.h"

namespace game {

// The boss cannon's shot effect as the combat tasks below the effects layer play it: placed at
// `position` looking along `forward`, it plays once and switches itself off. A template that
// does not load shows nothing.
class IBossShotVfx {
public:
    virtual ~IBossShotVfx() = default;
    virtual void PlayCannonShot(engine::Vector3 position, engine::Vector3 forward) = 0;
};

}  // namespace game

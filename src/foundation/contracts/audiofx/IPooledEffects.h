#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

// One pooled effect copy asked for; the copy may still be loading.
class IPlayingEffect {
public:
    virtual ~IPlayingEffect() = default;
    // Lets live particles finish; a copy still loading never starts.
    virtual void Stop() = 0;
    // Back to the effect pool at once and forgotten here; a copy still loading never starts.
    virtual void Put() = 0;
};

// Effect templates as features below the effects layer play them, by the template's address:
// a pooled copy plays at `position` and switches itself off when its time is up. With
// `follow`, the copy rides on that transform at zero local offset. A template that does not
// load shows nothing.
class IPooledEffects {
public:
    virtual ~IPooledEffects() = default;
    virtual std::shared_ptr<IPlayingEffect> PlayPooled(std::string address,
                                                       engine::Vector3 position,
                                                       engine::Transform* follow) = 0;
};

}  // namespace game

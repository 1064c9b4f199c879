#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace game {

// The effects of struck and destroyed resources, from the scene's pools.
class IResourceVfx {
public:
    virtual ~IResourceVfx() = default;
    // Nothing plays (logged once) when the scene's effect pools hold no spark.
    virtual void PlayHitSparkAt(const engine::Vector3& position) = 0;
    // The effect template of that address, played from the effect pool and switched off when
    // done; a template that does not load is logged and plays nothing.
    virtual void PlayDestroyedAt(const std::string& effectAddress,
                                 const engine::Vector3& position) = 0;
};

}  // namespace game

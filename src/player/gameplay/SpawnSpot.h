#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// Where a spawn transform of the scene stands; one destroyed with its scene is logged and
// reads as the origin.
inline engine::Vector3 SpawnSpotOf(const engine::Ref<engine::Transform>& spot,
                                   std::string_view name) {
    if (!spot) {
        engine::log::Error("[PlayerSpawn] The spawn transform " + std::string(name) + " is gone");
        return engine::Vector3::zero;
    }
    return spot->Position();
}

}  // namespace game

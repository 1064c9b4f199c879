#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class IDamageable;

// One impact of a projectile, handed by value to each of its impact handlers. The object is
// empty where the projectile lands or expires; the damage is the launch's (0 for an expired
// seeker).
struct HitInfo {
    IDamageable* owner = nullptr;
    engine::GameObject* gameObject = nullptr;
    engine::Vector3 position;
    std::int32_t damage = 0;
};

}  // namespace game

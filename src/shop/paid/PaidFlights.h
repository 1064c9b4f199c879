#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector3.h"

namespace game {

class IInventory;
class ResourceBaseConfig;

namespace paid_flights {

inline constexpr int kMaxSprites = 15;

// Flies `count` sprites (1..15) from `from` to `to`; `arrived` runs once, at the first impact,
// or when nothing can fly, so a dialog waiting for it is never left waiting.
void Fly(const std::string& sprite, int count, const engine::Vector3& from,
         const engine::Vector3& to, const std::string& spawnSound, const std::string& countSound,
         std::function<void()> arrived);

void FlyResource(const ResourceBaseConfig& resource, int count, const engine::Vector3& from,
                 const engine::Vector3& to, std::function<void()> arrived);

// Adds the amount with the source "get_more_resource", then flies it from `from` to `to`.
void GrantAndFly(IInventory& inventory, const ResourceBaseConfig& resource, int amount,
                 const engine::Vector3& from, const engine::Vector3& to,
                 std::function<void()> arrived);

}  // namespace paid_flights
}  // namespace game

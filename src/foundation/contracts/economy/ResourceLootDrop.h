#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector3.h"

namespace game {

// Where a collected resource goes: the inventory, or the running zombie nest's storage.
enum class ResourceCollectMethod { Inventory = 0, ZombieNestsStorage = 1 };

// What a resource drop holds and how it is thrown and collected.
struct ResourceLootDropSetup {
    engine::Vector3 position;
    std::string key;
    std::string source;
    int holdsAmount = 1;
    float flyDuration = 0.5F;
    float pickupAfterTime = -1.0F;  // -1: the drop's own default
    bool enableShadow = false;
    ResourceCollectMethod collectMethod = ResourceCollectMethod::Inventory;
    // Run once the amount is credited (may be empty).
    std::function<void()> onCollected;
};

// A pooled resource drop as the items factory sets it up; the economy subsystem implements it.
class IResourceLootDrop {
public:
    virtual ~IResourceLootDrop() = default;
    // The next throw flies along this vector instead of a random one; zero means no override.
    virtual void OverrideForce(const engine::Vector3& force) = 0;
    // Sets the drop up and throws it; false (logged) for an unconfigured key or an amount of
    // 0 or less, and then nothing is thrown.
    virtual bool Setup(const ResourceLootDropSetup& setup) = 0;
};

}  // namespace game

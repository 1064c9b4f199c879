#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/contracts/items/UniqueItemTemplate.h"

#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class EquipmentConfig;
class ResourceBaseConfig;
struct QualityGrade;

// One resource drop to make in the world.
struct ResourceLootDropRequest {
    engine::Vector3 position;
    std::string resourceKey;
    std::string source;
    std::optional<engine::Vector3> dropForce;  // none: the drop's own random throw
    int amount = 0;
    float flyDuration = 0.5F;
    float pickupAfterTime = -1.0F;  // -1: the drop's own default
    bool shadow = false;
    // Run once the amount is credited, or once the drop is refused and nothing will come (may
    // be empty).
    std::function<void()> onCollected;
};

// Makes the pooled pickable drops of the world and takes them back; the items subsystem
// implements it.
class IItemsFactory {
public:
    virtual ~IItemsFactory() = default;
    // Completes when the drop is thrown, or when it was refused (logged).
    virtual engine::Task<void> CreateResourceLootDrop(const ResourceLootDropRequest& request) = 0;
    // One piece whose quality is rolled at setup; no force: the random throw.
    virtual engine::Task<void> CreateEquipmentLootDrop(
        engine::Vector3 position, const EquipmentConfig& equipment, std::string source,
        std::optional<engine::Vector3> dropForce) = 0;
    virtual engine::Task<void> CreateEquipmentLootDrop(
        engine::Vector3 position, const EquipmentConfig& equipment, QualityGrade quality,
        std::string source, std::optional<engine::Vector3> dropForce) = 0;
    // `count` units of a material.
    virtual engine::Task<void> CreateEquipmentLootDrop(
        engine::Vector3 position, const ResourceBaseConfig& material, std::string source, int count,
        std::optional<engine::Vector3> dropForce) = 0;
    // A speed or damage power-up, thrown at random.
    virtual engine::Task<void> CreatePowerupLootDrop(engine::Vector3 position) = 0;
    // A heal for the player, thrown at random.
    virtual engine::Task<void> CreateHealthLootDrop(engine::Vector3 position) = 0;
    // The unique-item templates of the label "unique_items", in the label's order.
    virtual const std::vector<UniqueItemTemplate>& UniqueItemsPrefabs() = 0;
    // A new injected copy of the template with that id, not yet initialized; none (logged
    // "No such unique item with ID: ") for an id no template has.
    virtual engine::GameObject* CreateUniqueItem(const std::string& id, engine::Vector3 at) = 0;
    // The resource of the template with that id; none when there is none.
    virtual std::shared_ptr<const ResourceBaseConfig> GetUniqueItemConfig(
        const std::string& id) = 0;
    // The first template granting that resource; none when there is none.
    virtual const UniqueItemTemplate* GetUniqueItem(const std::string& resourceKey) = 0;
    // A drop gives itself back once its grant is over; it waits inactive for the next take.
    virtual void Put(engine::Component& drop) = 0;
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class Transform;
struct Sprite;
template <typename T>
class AssetRef;
}  // namespace engine

namespace game {

class ResourceBaseConfig;
struct ResourceInfo;
struct ResourcePack;

// A hub building repaired with resources, as the objectives that watch it see it: what it
// requires, what has been placed into it, its timed repair, whether it is assembled
// (claimed), and its moments.
class IRepairableBuilding {
public:
    virtual ~IRepairableBuilding() = default;

    virtual engine::Event<>& AssembleCompleted() = 0;
    virtual engine::Event<>& Initialized() = 0;
    virtual engine::Event<const ResourceBaseConfig&>& ResourcesPlaced() = 0;

    virtual bool IsAssembled() const = 0;
    virtual const std::vector<ResourcePack>& RequiredItems() const = 0;
    // Amount of the first placed entry of the key; 0 without one.
    virtual int PlacedAmountOf(const std::string& key) const = 0;
    virtual engine::Transform* BuildingTransform() const = 0;
    virtual const engine::AssetRef<engine::Sprite>& BuildingSprite() const = 0;

    // A timed repair is held: running, or its time is up and it waits for the claim. Its
    // progress and seconds are the building's (`BuildingBehaviour`), as its last timer step
    // found them: both 0 before the first step (just started, just entered, offline).
    virtual bool IsRepairInProgress() const = 0;

    // What the player still has to place: the required items minus those placed.
    virtual std::vector<ResourceInfo> GetMissingItems() const = 0;
    // Whether the objectives its showing and its interaction wait for are all completed.
    virtual bool ShowObjectivesCompleted() const = 0;
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "foundation/contracts/world/MapType.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class IPlacedLootResource;
class IProduceSource;
class ResourceBehaviour;
struct DestructibleData;

// Where in the current scene the player can get a resource, and which destructibles a weapon
// level breaks. Every query works on the live scene and keys compare as ordinal text.
class IWorldObjectsService {
public:
    virtual ~IWorldObjectsService() = default;
    // Among the resources of unlocked chunks that drop the key: the nearest one the tool can
    // break (the lower level on a tie), else the nearest one it cannot; null when none drops it.
    virtual ResourceBehaviour* TryGetResourceTarget(const std::string& resourceKey) = 0;
    // The nearest active loot of the key lying under the map, or null.
    virtual IPlacedLootResource* TryGetLootDropTarget(const std::string& resourceKey) = 0;
    // The first produce building of an unlocked chunk, inactive ones too, that makes the key.
    virtual IProduceSource* TryGetClosestProduce(const std::string& resourceKey) = 0;
    // Once the trader is met: the first active trader of an unlocked chunk when a trader's trade
    // offers the key. Without one, an offering trade opens the scene's trader dialog if it has
    // one (true, no transform). False when nothing offers the key.
    virtual bool TryGetClosestTrader(const std::string& resourceKey,
                                     engine::Transform*& foundTrader) = 0;
    // The first unlocked converter to the key: true with its building's transform, or true
    // with none for a converter without a building (the courier's dialog opens once the
    // courier is met). False when none converts to it.
    virtual bool TryGetClosestConverter(const std::string& resourceKey,
                                        engine::Transform*& foundConverter) = 0;
    // Where to guide the player for the key, trying resources, lying loot, converters, traders
    // and produce buildings in that order; null when the first that answers has no place (it
    // opened a dialog instead), null (logged) when nothing gives it.
    virtual engine::Transform* FindClosestResourceSource(const std::string& resourceKey) = 0;
    // The map's destructibles of exactly that level, in list order.
    virtual std::vector<const DestructibleData*> GetLocationDestructiblesForLevel(
        MapType mapType, int weaponLevel) = 0;
    // The map's, resp. the whole game's, destructibles up to that level, highest level first
    // and equal levels in reverse list order.
    virtual std::vector<const DestructibleData*> GetLocationDestructibles(MapType mapType,
                                                                          int weaponLevel) = 0;
    virtual std::vector<const DestructibleData*> GetAllDestructibles(int weaponLevel) = 0;
};

// The single target of the 3D waypoint arrow.
class IWaypointArrowService {
public:
    virtual ~IWaypointArrowService() = default;
    virtual void SetTarget(engine::Transform* target) = 0;
    virtual void ResetTarget() = 0;
    // Null when none is set or its object is gone.
    virtual engine::Transform* GetTarget() const = 0;
};

}  // namespace game

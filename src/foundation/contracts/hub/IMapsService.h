#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "foundation/contracts/world/MapType.h"

namespace game {

class MapConfig;

// The hub maps: the current hub (kept in the main record), which hubs are unlocked, the
// badge of hubs not visited yet, and loading the current hub into hub play. Every answer
// reads the record again; nothing is cached.
class IMapsService {
public:
    virtual ~IMapsService();

    // Raised by SetCurrentMap, after the main record was saved.
    virtual engine::Event<const MapConfig&>& OnEnterMap() = 0;
    // False for a map type without configuration.
    virtual bool IsMapUnlocked(MapType mapType) = 0;
    // Any GUID of its unlock list completed on any map; an empty list never unlocks.
    virtual bool IsMapUnlocked(const MapConfig& mapConfig) = 0;
    // The unlock of the first hub, by map type, that lists the zone; false when none does.
    virtual bool IsZoneParentMapUnlocked(ExpeditionZoneName zoneName) = 0;
    // Never for the camp; otherwise while the map's record says it was not entered yet.
    virtual bool IsMapBadgeActive(MapType mapType) = 0;
    // Loads the current hub, enters hub play, then calls onDone when given.
    virtual void LoadCurrentMap(std::function<void()> onDone) = 0;
    // Travels to a hub: highlight off, current hub saved, badge off, its scene loaded.
    virtual void EnterMap(std::shared_ptr<const MapConfig> config) = 0;
    // Makes the map the current hub, saves the main record and raises OnEnterMap. A missing
    // configuration is logged and changes nothing.
    virtual void SetCurrentMap(std::shared_ptr<const MapConfig> mapConfig) = 0;
    // Sets the badge of a map with a record; nothing is saved.
    virtual void SetMapBadgeActive(MapType mapType, bool isActive) = 0;
    // The scene of the current hub; empty (logged) when the saved hub has no scene.
    virtual std::string GetCurrentHubSceneName() = 0;
    virtual MapType GetCurrentMap() = 0;
    // The first configuration, by map type, whose zones hold the zone; null when none does.
    virtual std::shared_ptr<const MapConfig> GetMapConfigByZoneName(
        ExpeditionZoneName zoneName) = 0;
};

}  // namespace game

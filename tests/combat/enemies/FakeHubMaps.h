/*
 * Answers the map queries of the unlock rules from a set that a test fills, while the rest of the
 * interface returns fixed values or does nothing.
 */
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "foundation/contracts/hub/IMapsService.h"

namespace game {

// The hub maps as far as enemy unlocks read them: the listed maps are unlocked.
class FakeHubMaps final : public IMapsService {
public:
    engine::Event<const MapConfig&>& OnEnterMap() override { return enterMap; }
    // Read at each call, so an empty set locks every map. The overload below takes a config and
    // says no whatever the set holds.
    bool IsMapUnlocked(MapType mapType) override { return unlocked.contains(mapType); }
    bool IsMapUnlocked(const MapConfig&) override { return false; }
    bool IsZoneParentMapUnlocked(ExpeditionZoneName) override { return false; }
    bool IsMapBadgeActive(MapType) override { return false; }
    void LoadCurrentMap(std::function<void()>) override {}
    void EnterMap(std::shared_ptr<const MapConfig>) override {}
    void SetCurrentMap(std::shared_ptr<const MapConfig>) override {}
    void SetMapBadgeActive(MapType, bool) override {}
    std::string GetCurrentHubSceneName() override { return "CampHub"; }
    MapType GetCurrentMap() override { return MapType::CampHub; }
    std::shared_ptr<const MapConfig> GetMapConfigByZoneName(ExpeditionZoneName) override {
        return nullptr;
    }

    std::set<MapType> unlocked;
    // EnterMap does not raise this, so listeners hear it only when a test raises it.
    engine::Event<const MapConfig&> enterMap;
};

}  // namespace game

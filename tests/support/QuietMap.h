/*
 * Gives code that needs a map a fixed one: the player is at the hub and there are no objectives or
 * scene object. The public members back the calls that return references, so a test can fill them
 * or raise the events directly.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/contracts/world/IMap.h"

namespace test_support {

// A map without chunks at the hub; doubles override only the calls they record.
class QuietMap : public game::IMap {
public:
    game::MapLocation CurrentPlayerLocation() const override { return game::MapLocation::Hub; }
    // Shows what a test puts into the public list. The by-value queries and the lookup by name do
    // not read that list and stay empty.
    const std::vector<game::MapChunk*>& MapChunks() const override { return chunks; }
    game::ISceneObjectives* ObjectiveSystem() const override { return nullptr; }
    engine::GameObject* GameObject() const override { return nullptr; }
    const std::vector<game::MapBounds>& MapBounds() const override { return bounds; }
    void Init() override {}
    // Neither moves the player nor raises the location event; a test raises it itself.
    void SetMapLocation(game::MapLocation) override {}
    std::vector<game::MapChunk*> GetChunks() const override { return {}; }
    engine::Event<>& OnMapInitialized() override { return initialized; }
    engine::Event<game::MapLocation>& OnMapLocationChange() override { return locationChanged; }
    std::vector<game::MapChunk*> GetUnlockedChunks() const override { return {}; }
    std::vector<game::ResourceBehaviour*> GetResourceBehaviours() const override { return {}; }
    game::MapChunk* GetChunk(const std::string&) const override { return nullptr; }
    engine::Bounds GetCurrentLocationBounds() const override { return locationBounds; }

    std::vector<game::MapChunk*> chunks;
    std::vector<game::MapBounds> bounds;
    engine::Bounds locationBounds;
    engine::Event<> initialized;
    engine::Event<game::MapLocation> locationChanged;
};

}  // namespace test_support

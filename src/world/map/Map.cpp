/*
 * Holds the scene's chunks, the player's location and the box of each location, and raises events
 * when the map is initialised or the location changes. Init fills the cached chunk list that
 * GetChunk and GetResourceBehaviours read, so both find nothing before it. GetChunks and
 * GetUnlockedChunks search the hierarchy again on each call and do not depend on it.
 */
#include "world/map/Map.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/ValueTypeSchemas.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "world/map/MapChunk.h"
#include "world/map/MapProvider.h"

namespace game {

void Describe(engine::Schema<MapBounds>& s) {
    s.Field("location", &MapBounds::location);
    s.Field("center", &MapBounds::center);
    s.Field("extents", &MapBounds::extents);
}

void Map::Describe(engine::Schema<Map>& s) {
    s.Field("mapBounds", &Map::mapBounds);
}

void Map::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Map::Construct);
}

void Map::Construct(MapProvider& mapProvider, IDiagnosisService& diagnosisService,
                    std::vector<ISceneObjectives*> objectiveSystem) {
    diagnosisService_ = &diagnosisService;
    // No objective system gives null; if there are several, the first one is used.
    objectiveSystem_ = objectiveSystem.empty() ? nullptr : objectiveSystem.front();
    mapProvider.Map = this;
}

void Map::Init() {
    // Opened ahead of the check below, so a repeated call starts a block too. It lives until the
    // method returns and so spans the chunks' Init and the event's listeners.
    const DiagnosisBlock scope = diagnosisService_ != nullptr
                                     ? diagnosisService_->Start("Map initialization")
                                     : DiagnosisBlock::Empty();
    if (initialized_) {
        return;
    }
    mapChunks_ = GetChunks();
    for (MapChunk* chunk : mapChunks_) {
        chunk->Init();
    }
    // Set before the event, so a listener that asks IsInitialized gets true.
    initialized_ = true;
    onMapInitialized_.Raise();
}

void Map::SetMapLocation(MapLocation location) {
    // Setting the same location again is silent: from Hub, a call with Hub raises nothing, while
    // one with Bunker raises Bunker.
    if (location == currentPlayerLocation_) {
        return;
    }
    // Stored first, so listeners that read the current location or its bounds see the new one.
    currentPlayerLocation_ = location;
    onMapLocationChange_.Raise(location);
}

std::vector<MapChunk*> Map::GetChunks() const {
    return gameObject()->GetComponentsInChildren<MapChunk>(false);
}

std::vector<MapChunk*> Map::GetUnlockedChunks() const {
    std::vector<MapChunk*> unlocked;
    for (MapChunk* chunk : GetChunks()) {
        if (chunk->Unlocked()) {
            unlocked.push_back(chunk);
        }
    }
    return unlocked;
}

std::vector<ResourceBehaviour*> Map::GetResourceBehaviours() const {
    std::vector<ResourceBehaviour*> resources;
    for (const MapChunk* chunk : mapChunks_) {
        resources.insert(resources.end(), chunk->ResourceBehaviours().begin(),
                         chunk->ResourceBehaviours().end());
    }
    return resources;
}

// Callers must test the result: an unknown guid, or any guid before Init, is logged and gives
// null.
MapChunk* Map::GetChunk(const std::string& guid) const {
    const auto found = std::find_if(mapChunks_.begin(), mapChunks_.end(),
                                    [&](const MapChunk* chunk) { return chunk->Guid == guid; });
    if (found == mapChunks_.end()) {
        engine::log::Error("MapChunk with guid " + guid + " not found!");
        return nullptr;
    }
    return *found;
}

engine::Bounds Map::GetCurrentLocationBounds() const {
    const auto found = std::find_if(
        mapBounds.begin(), mapBounds.end(),
        [this](const game::MapBounds& entry) { return entry.location == currentPlayerLocation_; });
    // The first entry for the location wins; with no entry the result is a default-built box.
    return found != mapBounds.end() ? found->Box() : engine::Bounds();
}

}  // namespace game

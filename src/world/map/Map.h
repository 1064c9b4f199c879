/*
 * Declares the map component that answers IMap's questions about chunks, player location and
 * location bounds. Construct supplies the services, then Init fills the chunk list and raises the
 * initialised event. MapChunks returns that cached list, while GetChunks makes a new search.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/di/Declarations.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/IMap.h"

namespace game {

class IDiagnosisService;
class ISceneObjectives;
class MapProvider;

// The scene's map: its chunks, initialised once in order, and the box of each player location.
class Map : public engine::Component, public engine::IInjectable, public IMap {
public:
    using Contracts = engine::Contracts<IMap>;

    // Searched from the front, so a second entry for the same location has no effect. The type is
    // written with its namespace because the MapBounds method hides the plain name inside this
    // class.
    std::vector<game::MapBounds> mapBounds;

    static void Describe(engine::Schema<Map>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The objective system is optional: a scene without objectives has none.
    void Construct(MapProvider& mapProvider, IDiagnosisService& diagnosisService,
                   std::vector<ISceneObjectives*> objectiveSystem);

    MapLocation CurrentPlayerLocation() const override { return currentPlayerLocation_; }
    // Empty until Init has run. The reference is to the member itself, so it shows the chunks once
    // they are filled in.
    const std::vector<MapChunk*>& MapChunks() const override { return mapChunks_; }
    // Null in a scene without objectives, so callers have to test it.
    ISceneObjectives* ObjectiveSystem() const override { return objectiveSystem_; }
    engine::GameObject* GameObject() const override { return gameObject(); }
    const std::vector<game::MapBounds>& MapBounds() const override { return mapBounds; }
    void Init() override;
    bool IsInitialized() const { return initialized_; }
    void SetMapLocation(MapLocation location) override;
    std::vector<MapChunk*> GetChunks() const override;
    engine::Event<>& OnMapInitialized() override { return onMapInitialized_; }
    engine::Event<MapLocation>& OnMapLocationChange() override { return onMapLocationChange_; }
    std::vector<MapChunk*> GetUnlockedChunks() const override;
    std::vector<ResourceBehaviour*> GetResourceBehaviours() const override;
    MapChunk* GetChunk(const std::string& guid) const override;
    engine::Bounds GetCurrentLocationBounds() const override;

private:
    IDiagnosisService* diagnosisService_ = nullptr;
    ISceneObjectives* objectiveSystem_ = nullptr;
    bool initialized_ = false;
    // Assigned once by Init; chunks added to the hierarchy later do not appear here.
    std::vector<MapChunk*> mapChunks_;
    // The starting value is not announced by an event, so a listener that needs it must read it.
    MapLocation currentPlayerLocation_ = MapLocation::Hub;
    engine::Event<> onMapInitialized_;
    engine::Event<MapLocation> onMapLocationChange_;
};

}  // namespace game

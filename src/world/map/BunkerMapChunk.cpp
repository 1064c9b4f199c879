/*
 * Ties the chunk's light box to the light service: ConstructBunker registers it as an area,
 * location changes switch the light state, and the area is removed on completion of the objective
 * or at a scene change. The handlers use pointers that ConstructBunker stores before it
 * subscribes. Completion is not listened for but tested at Start and whenever a camera focus
 * starts.
 */
#include "world/map/BunkerMapChunk.h"

#include "engine/di/Instantiator.h"
#include "engine/schema/ValueTypeSchemas.h"
#include "foundation/contracts/objectives/ICameraFocusEvents.h"
#include "foundation/contracts/objectives/ISceneObjectives.h"
#include "foundation/contracts/world/ILightService.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

void Describe(engine::Schema<LightBounds>& s) {
    s.Field("center", &LightBounds::center);
    s.Field("extents", &LightBounds::extents);
}

engine::Bounds LightBounds::Box() const {
    engine::Bounds box;
    box.SetCenter(center);
    box.SetExtents(extents);
    return box;
}

void BunkerMapChunk::Describe(engine::Schema<BunkerMapChunk>& s) {
    s.Base<MapChunk>();
    s.Field("lightBounds", &BunkerMapChunk::lightBounds);
}

void BunkerMapChunk::InjectFrom(engine::IInstantiator& instantiator) {
    // The base chunk's services go in first, so both construct methods run for this object.
    MapChunk::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BunkerMapChunk::ConstructBunker);
}

void BunkerMapChunk::ConstructBunker(ILightService& lightService, ISceneService& sceneService,
                                     IMap& map, ISceneObjectives& objectiveSystem,
                                     ICameraFocusEvents& cinematicsService) {
    lightService_ = &lightService;
    objectiveSystem_ = &objectiveSystem;
    lightService.RegisterArea(lightBounds.Box());
    sceneChangeStarted_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(),
                                                     [this] { HandleSceneChangeStarted(); });
    locationChanged_ = engine::ScopedSubscription(
        map.OnMapLocationChange(),
        [this](MapLocation location) { HandleLocationChange(location); });
    cameraFocusStarted_ =
        engine::ScopedSubscription(cinematicsService.OnCameraFocusObjectiveStart(),
                                   [this](engine::Transform&) { RemoveAreaWhenCompleted(); });
}

void BunkerMapChunk::Start() {
    MapChunk::Start();
    RemoveAreaWhenCompleted();
}

bool BunkerMapChunk::BunkerObjectiveCompleted() const {
    return objectiveSystem_->IsObjectiveCompleted(kBunkerObjectiveGuid);
}

// Can run several times, as every later camera focus asks again. The box is rebuilt from the same
// fields, so it equals the registered one as long as lightBounds has not changed since.
void BunkerMapChunk::RemoveAreaWhenCompleted() {
    if (lightService_ != nullptr && BunkerObjectiveCompleted()) {
        lightService_->RemoveArea(lightBounds.Box());
    }
}

void BunkerMapChunk::HandleLocationChange(MapLocation location) {
    // Before completion, a move to Bunker passes true and a move to another location passes false.
    // Afterwards location changes no longer reach the light service.
    if (!BunkerObjectiveCompleted()) {
        lightService_->TurnOn(location == MapLocation::Bunker);
    }
}

void BunkerMapChunk::HandleSceneChangeStarted() {
    lightService_->RemoveArea(lightBounds.Box());
    // With the subscriptions dropped, later location changes and camera focuses do not act on the
    // removed area.
    sceneChangeStarted_.Reset();
    locationChanged_.Reset();
    cameraFocusStarted_.Reset();
}

}  // namespace game

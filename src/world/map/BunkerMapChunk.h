#pragma once

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/schema/Schema.h"
#include "world/map/MapChunk.h"

namespace game {

class ICameraFocusEvents;
class ILightService;
class IMap;
class ISceneObjectives;
class ISceneService;
enum class MapLocation;

// The box of the bunker's darkness, set in the scene.
struct LightBounds {
    engine::Vector3 center;
    engine::Vector3 extents;

    engine::Bounds Box() const;
};

// The chunk of the bunker under the camp: dark while the player is in it, until the bunker's
// light objective is completed; then its dark area goes, at the next start or camera pan to
// an objective.
class BunkerMapChunk : public MapChunk {
public:
    static constexpr const char* kBunkerObjectiveGuid = "a8ddea24-0830-4be7-834e-84c8ef863377";

    LightBounds lightBounds;

    static void Describe(engine::Schema<BunkerMapChunk>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructBunker(ILightService& lightService, ISceneService& sceneService, IMap& map,
                         ISceneObjectives& objectiveSystem, ICameraFocusEvents& cinematicsService);

protected:
    void Start() override;

private:
    bool BunkerObjectiveCompleted() const;
    void RemoveAreaWhenCompleted();
    void HandleLocationChange(MapLocation location);
    void HandleSceneChangeStarted();

    ILightService* lightService_ = nullptr;
    ISceneObjectives* objectiveSystem_ = nullptr;
    engine::ScopedSubscription sceneChangeStarted_;
    engine::ScopedSubscription locationChanged_;
    engine::ScopedSubscription cameraFocusStarted_;
};

}  // namespace game

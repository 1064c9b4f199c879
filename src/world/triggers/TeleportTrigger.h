#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/IMap.h"
#include "world/triggers/PlayerTrigger.h"

namespace engine {
class Transform;
}

namespace game {

class ICompletedObjectives;
class IObjectiveIdEvents;
class IPlayerTeleport;
class ISceneService;

// A volume that sends the player entering it to another place of the map, once its required
// objective (if any) is completed; a player standing in it when that happens goes at once.
class TeleportTrigger : public PlayerTrigger, public engine::IInjectable {
public:
    std::string requiredObjective;
    MapLocation targetMapLocation = MapLocation::Hub;
    engine::Ref<engine::Transform> spawnPosition;

    static void Describe(engine::Schema<TeleportTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICompletedObjectives& completedObjectives, IObjectiveIdEvents& objectives,
                   ISceneService& sceneService, IPlayerTeleport& teleport);

protected:
    void OnEnter(engine::GameObject& triggeringObject) override;

private:
    void OnObjectiveCompleted(const std::string& objectiveId);

    ICompletedObjectives* completedObjectives_ = nullptr;
    IPlayerTeleport* teleport_ = nullptr;
    engine::ScopedSubscription objectiveCompleted_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game

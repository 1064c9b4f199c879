/*
 * Teleports the player to a spawn transform on entry, or later if the required objective was still
 * open on entry. Both routes end in OnEnter: the physical entry calls it directly, and the
 * completion event replays it for a player still inside the volume. OnEnter therefore holds all
 * the conditions, and Construct must run before it can teleport.
 */
#include "world/triggers/TeleportTrigger.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/contracts/player/ScenePlayerHealth.h"
#include "foundation/contracts/world/IPlayerTeleport.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

void TeleportTrigger::Describe(engine::Schema<TeleportTrigger>& s) {
    s.Base<PlayerTrigger>();
    s.Field("requiredObjective", &TeleportTrigger::requiredObjective);
    s.Field("targetMapLocation", &TeleportTrigger::targetMapLocation);
    s.Field("spawnPosition", &TeleportTrigger::spawnPosition);
}

void TeleportTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TeleportTrigger::Construct);
}

void TeleportTrigger::Construct(ICompletedObjectives& completedObjectives,
                                IObjectiveIdEvents& objectives, ISceneService& sceneService,
                                IPlayerTeleport& teleport) {
    completedObjectives_ = &completedObjectives;
    teleport_ = &teleport;
    // With no required objective an entry is enough by itself, so no event is needed. The field
    // has to be filled before injection, because the choice is made once here.
    if (requiredObjective.empty()) {
        return;
    }
    objectiveCompleted_ = engine::ScopedSubscription(
        objectives.OnObjectiveIdCompleted(),
        [this](const std::string& objectiveId) { OnObjectiveCompleted(objectiveId); });
    // Both subscriptions end when a scene change starts, so an objective completed after that no
    // longer moves the player.
    sceneChange_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        objectiveCompleted_.Reset();
        sceneChange_.Reset();
    });
}

void TeleportTrigger::OnEnter(engine::GameObject& triggeringObject) {
    PlayerTrigger::OnEnter(triggeringObject);
    // Construct sets teleport_ and completedObjectives_ together, so this one test also covers the
    // dereference below.
    if (teleport_ == nullptr) {
        return;
    }
    // An empty id skips the lookup. On the replay from OnObjectiveCompleted the service must
    // already report the id as completed, or the call ends here.
    if (!requiredObjective.empty() &&
        !completedObjectives_->IsObjectiveCompleted(requiredObjective)) {
        return;
    }
    engine::Transform* spawn = spawnPosition.Get();
    if (spawn == nullptr) {
        engine::log::Error("TeleportTrigger " + gameObject()->Name() +
                           " has no spawn position; the player stays");
        return;
    }
    teleport_->Teleport(targetMapLocation, *spawn);
}

void TeleportTrigger::OnObjectiveCompleted(const std::string& objectiveId) {
    const IActorHealth* player = ScenePlayerHealth::Get();
    engine::GameObject* body = player != nullptr ? player->GetGameObject() : nullptr;
    // Completions of other objectives are ignored, and so is the right one while the player is
    // outside; a later entry then passes the objective check by itself.
    if (objectiveId == requiredObjective && body != nullptr && GameObjectInTrigger(*body)) {
        OnEnter(*body);
    }
}

}  // namespace game

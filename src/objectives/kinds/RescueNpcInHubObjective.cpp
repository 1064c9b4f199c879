/*
 * Completes when the hub's NPC service says that the configured NPC is saved. Construction covers
 * both cases, a save still to come through the event and one already made through a query, and
 * leads both into NpcSaved. The follow target is worked out on each call instead of being stored.
 */
#include "objectives/kinds/RescueNpcInHubObjective.h"

#include "config/records/NpcConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void RescueNpcInHubObjective::Describe(engine::Schema<RescueNpcInHubObjective>& s) {
    s.Base<Objective>();
    s.Field("npcRescueEncounter", &RescueNpcInHubObjective::npcRescueEncounter);
    s.Field("npcConfig", &RescueNpcInHubObjective::npcConfig);
}

void RescueNpcInHubObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RescueNpcInHubObjective::ConstructRescue);
}

void RescueNpcInHubObjective::ConstructRescue(ISceneService& sceneService,
                                              INpcService& npcService) {
    listeners_.Clear();
    const NpcConfig* npc = npcConfig.Get();
    if (npc == nullptr) {
        engine::log::Error(gameObject()->Name() + ": RescueNpcInHubObjective has no NPC");
        // With no NPC there is no id to compare, so nothing is subscribed.
        return;
    }
    listeners_.Add(npcService.OnNpcSave(), [this](const std::string& id) { NpcSaved(id); });
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
    // Asked after subscribing: a save made earlier raises no new event, so without this query the
    // objective would stay open.
    if (npcService.IsNpcSaved(npc->Id)) {
        NpcSaved(npc->Id);
    }
}

engine::Transform* RescueNpcInHubObjective::FollowTarget() const {
    const INpcRescueEncounter* encounter = npcRescueEncounter.Get();
    // Asked anew each time, so an NPC that the encounter provides later is picked up without any
    // notification.
    return encounter != nullptr ? encounter->NpcTransform() : nullptr;
}

void RescueNpcInHubObjective::NpcSaved(const std::string& npcId) {
    const NpcConfig* npc = npcConfig.Get();
    // The event carries the id of whichever NPC was saved; only the configured one counts.
    if (npc == nullptr || npcId != npc->Id) {
        return;
    }
    pointsCollected = 1;
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
    CompleteObjective();
}

}  // namespace game

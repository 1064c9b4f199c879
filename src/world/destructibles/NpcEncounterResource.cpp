/*
 * Locks a resource against damage until its encounter reports a save or a forced completion. Awake
 * sets the lock and subscribes to both events; either one leads to Release, which ends the hold,
 * plays the save animation and makes the resource damageable.
 */
#include "world/destructibles/NpcEncounterResource.h"

#include <string>

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/hub/NpcEncounter.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

void NpcEncounterResource::Describe(engine::Schema<NpcEncounterResource>& s) {
    s.Field("npcEncounter", &NpcEncounterResource::npcEncounter);
    s.Field("saveAnimation", &NpcEncounterResource::saveAnimation);
}

void NpcEncounterResource::Awake() {
    resourceBehavior_ = GetComponent<ResourceBehaviour>();
    if (ResourceBehaviour* resource = resourceBehavior_.Get()) {
        // Done before the encounter is looked up, so the resource is locked even when no encounter
        // is set.
        resource->SetDamageable(false);
    } else {
        engine::log::Error("[NpcEncounterResource] " + gameObject()->Name() +
                           " has no resource to guard");
    }
    NpcEncounter* encounter = npcEncounter.Get();
    if (encounter == nullptr) {
        engine::log::Error("[NpcEncounterResource] " + gameObject()->Name() +
                           " names no encounter; its resource stays undamageable");
        return;
    }
    saved_ =
        engine::ScopedSubscription(encounter->OnSave(), [this](const std::string&) { Release(); });
    forceCompleted_ =
        engine::ScopedSubscription(encounter->OnForceComplete(), [this] { Release(); });
}

void NpcEncounterResource::Release() {
    // Cleared ahead of the early return and of SetDamageable, so HoldsDamage already answers false
    // to whatever asks while the resource is being opened.
    holding_ = false;
    ResourceBehaviour* resource = resourceBehavior_.Get();
    if (resource == nullptr) {
        return;
    }
    engine::AnimationPlayer* player = resource->animancer.Get();
    // The animation is optional: without a player or a clip the resource is still made damageable
    // below.
    if (player != nullptr && saveAnimation.clip.Get() != nullptr) {
        player->Play(saveAnimation, 0.0F);
    }
    resource->SetDamageable(true);
}

}  // namespace game

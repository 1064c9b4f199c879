/*
 * Places the girl and picks her animation once, when the NPC service is injected. Construct asks
 * whether the configured NPC is saved and chooses both the target and the clip from that one
 * answer. It does not subscribe to later saves, so a rescue after this point changes nothing until
 * Construct runs again.
 */
#include "hub/npcs/ScavengerBeforeRescueHandler.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/hub/INpcService.h"

namespace game {

void ScavengerBeforeRescueHandler::Describe(engine::Schema<ScavengerBeforeRescueHandler>& s) {
    s.Field("npcConfig", &ScavengerBeforeRescueHandler::npcConfig);
    s.Field("scavengerGirlChairTarget", &ScavengerBeforeRescueHandler::scavengerGirlChairTarget);
    s.Field("scavengerGirlTentTarget", &ScavengerBeforeRescueHandler::scavengerGirlTentTarget);
    s.Field("girlScavenger", &ScavengerBeforeRescueHandler::girlScavenger);
    s.Field("girlAnimationPlayer", &ScavengerBeforeRescueHandler::girlAnimationPlayer);
    s.Field("girlCryingAnimationClip", &ScavengerBeforeRescueHandler::girlCryingAnimationClip);
    s.Field("girlSittingAnimationClip", &ScavengerBeforeRescueHandler::girlSittingAnimationClip);
}

void ScavengerBeforeRescueHandler::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ScavengerBeforeRescueHandler::Construct);
}

void ScavengerBeforeRescueHandler::Construct(INpcService& npcs) {
    const NpcConfig* scavenger = npcConfig.Get();
    engine::Transform* girl = girlScavenger.Get();
    // These two are required; the targets, the player and the clips are optional and are checked
    // where they are used.
    if (scavenger == nullptr || girl == nullptr) {
        engine::log::Error("[ScavengerBeforeRescueHandler] " + gameObject()->Name() +
                           " misses its npcConfig or girlScavenger");
        return;
    }
    const bool rescued = npcs.IsNpcSaved(scavenger->Id);
    // A missing target leaves the girl where the scene put her, and the clip is still chosen
    // below.
    if (engine::Transform* place =
            rescued ? scavengerGirlTentTarget.Get() : scavengerGirlChairTarget.Get()) {
        girl->SetPosition(place->Position());
        girl->SetRotation(place->Rotation());
    }
    const engine::ClipTransition& clip =
        rescued ? girlSittingAnimationClip : girlCryingAnimationClip;
    // Both the player and the chosen transition's clip must be set, or no animation is started.
    if (girlAnimationPlayer && clip.clip.Get() != nullptr) {
        girlAnimationPlayer->Play(clip);
    }
}

}  // namespace game

#pragma once

#include "config/records/NpcConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace game {

class INpcService;

// The scavenger girl in the camp: crying on her chair while her friend is missing, sitting at
// the tent once he is rescued.
class ScavengerBeforeRescueHandler final : public engine::Component, public engine::IInjectable {
public:
    engine::AssetRef<NpcConfig> npcConfig;
    engine::Ref<engine::Transform> scavengerGirlChairTarget;
    engine::Ref<engine::Transform> scavengerGirlTentTarget;
    engine::Ref<engine::Transform> girlScavenger;
    engine::Ref<engine::AnimationPlayer> girlAnimationPlayer;
    engine::ClipTransition girlCryingAnimationClip;
    engine::ClipTransition girlSittingAnimationClip;

    static void Describe(engine::Schema<ScavengerBeforeRescueHandler>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(INpcService& npcs);
};

}  // namespace game

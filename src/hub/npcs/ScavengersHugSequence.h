#pragma once

#include "config/records/CameraFollowTargetConfig.h"
#include "config/records/NpcConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"

namespace game {

class ICinematicsService;
class INpcService;
class ISaveDataService;

// The scavengers' meeting in the camp, shown once per save after the scavenger is rescued: the
// camera pans to them, they hug, and their hug figures leave the stage to the seated pair.
class ScavengersHugSequence final : public engine::Component, public engine::IInjectable {
public:
    engine::AssetRef<NpcConfig> npcConfig;
    engine::Ref<engine::AnimationPlayer> boyAnimationPlayer;
    engine::Ref<engine::AnimationPlayer> girlAnimationPlayer;
    engine::ClipTransition girlClip;
    engine::ClipTransition girlPrepClip;
    engine::ClipTransition boyClip;
    engine::ClipTransition boyPrepClip;
    engine::AssetRef<CameraFollowTargetConfig> config;
    float cameraPanDelayAfterSceneStart = 1.0F;
    float animDelayAfterCameraPanStarted = 0.1F;
    float characterDisableDelay = 1.0F;
    engine::Event<> OnHugSequenceOver;

    static void Describe(engine::Schema<ScavengersHugSequence>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICinematicsService& cinematics, INpcService& npcs, ISaveDataService& saves);

private:
    engine::Routine Hug();

    ICinematicsService* cinematics_ = nullptr;
};

}  // namespace game

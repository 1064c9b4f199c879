#pragma once

#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class ISceneService;
class RepairableBuildingBehaviour;

// The looks of a building around its repair: the broken clip while broken; at the claim the
// assembled effect, the fixed clip, then the working effect and the idle clip for good.
class RepairableBuildingAnimation : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<RepairableBuildingBehaviour> repairableBuilding;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition fixedAnimation;
    engine::ClipTransition idleAnimation;
    engine::ClipTransition brokenAnimation;
    engine::Ref<engine::ParticleSystem> assembledEffect;
    engine::Ref<engine::ParticleSystem> workingEffect;
    std::vector<engine::Ref<engine::GameObject>> activateWhenAssembled;

    static void Describe(engine::Schema<RepairableBuildingAnimation>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService);

    bool Idling() const { return idling_; }

private:
    void OnInitialized();
    void OnAssembled();
    void StartIdling();

    engine::SubscriptionBag listeners_;
    bool idling_ = false;
};

}  // namespace game

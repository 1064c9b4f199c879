#pragma once

#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class RepairableBuildingBehaviour;

// The looks of a converter machine around its repair: the broken clip while broken; at the
// claim the assembled effect and the fixed clip, then the working clip; a machine assembled
// earlier works from the start.
class RepairableResourceConverterAnimation : public engine::Component {
public:
    engine::Ref<RepairableBuildingBehaviour> repairableBuilding;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition brokenAnimation;
    engine::ClipTransition fixedAnimation;
    engine::ClipTransition workingAnimation;
    engine::Ref<engine::ParticleSystem> assembledEffect;
    std::vector<engine::Ref<engine::GameObject>> activateWhenAssembled;

    static void Describe(engine::Schema<RepairableResourceConverterAnimation>& s);

protected:
    void OnEnable() override;
    void OnDisable() override { listeners_.Clear(); }

private:
    void OnInitialized();
    void OnAssembled();

    engine::SubscriptionBag listeners_;
};

}  // namespace game

#pragma once

#include <functional>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/hub/IVehicleVisualsChanger.h"

namespace engine {
class AnimationState;
}

namespace game {

// The root of one truck model: its clips, the parts that flash on an update and its particles.
class VehicleVisuals final : public engine::Component, public IVehicleVisuals {
public:
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition visualsUpdatedAnimation;
    engine::ClipTransition objectiveCompletedAnimation;
    engine::ClipTransition arriveToExpeditionAnimation;
    engine::ClipTransition idleAnimation;
    std::vector<engine::Ref<IObjectiveFlash>> newPartsMaterialControllers;
    std::vector<engine::Ref<engine::ParticleSystem>> particlesToPlayOnVisualsUpdate;
    engine::AssetRef<engine::AnimationClip> appearAnimation;

    static void Describe(engine::Schema<VehicleVisuals>& s);

    engine::AnimationPlayer* AnimationPlayer() const { return animationPlayer.Get(); }
    const engine::AnimationClip* AppearAnimation() const { return appearAnimation.Get(); }

    void PlayVisualsUpdateEffects();
    // The playing state, null without a player or clip.
    engine::AnimationState* PlayVisualsUpdatedAnimation();
    engine::AnimationState* PlayObjectiveCompletedAnimation();
    engine::AnimationState* PlayArriveToExpeditionAnimation();
    engine::AnimationState* PlayIdleAnimation();
    // The objective pulse on every flashing part of the model.
    void Flash() override;

    void PlayArriveToExpedition(std::function<void()> onEnd) override;
    void StopAnimation() override;

protected:
    void Awake() override;

private:
    engine::AnimationState* PlayClip(const engine::ClipTransition& clip);

    // Gathered once; a part destroyed since reads empty.
    std::vector<engine::Ref<IObjectiveFlash>> materialControllers_;
};

}  // namespace game

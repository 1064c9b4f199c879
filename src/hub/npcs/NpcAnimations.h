#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "player/behaviour/CharacterAnimation.h"

namespace engine {
class MixerState;
}

namespace game {

class Npc;

// A walking NPC's figure: its locomotion blend follows the NPC's speed with a lag, reaching the
// move cycle at one unit a second and the idle pose at rest.
class NpcAnimations : public CharacterAnimation {
public:
    float animationBlendSpeedMultiplayer = 1.0F;

    static void Describe(engine::Schema<NpcAnimations>& s);

    virtual void Init(Npc& npc) { npc_ = &npc; }
    Npc* OwnerNpc() const { return npc_; }

    void PlayLocomotion(const engine::LinearMixerTransition& overrideLocomotion);
    void SetAnimationBlendMultiplayer(float multiplier) {
        animationBlendSpeedMultiplayer = multiplier;
    }
    // Back to the idle end of the blend.
    void ResetParameter();
    // The frame's blend step toward the NPC's current speed.
    void Process(float deltaTime, float speed);
    engine::MixerState* CurrentLocomotion() const;

private:
    Npc* npc_ = nullptr;
    const engine::LinearMixerTransition* currentLocomotion_ = nullptr;
};

}  // namespace game

#pragma once

#include "engine/physics/CharacterController.h"
#include "player/behaviour/CharacterAnimation.h"
#include "player/behaviour/IPlayerPlugin.h"
#include "player/behaviour/TransitionCheck.h"

namespace game {

// The player's animation plugin: locomotion plays at the ratio of the actual to the base
// movement speed, nothing plays while the player is dead, and a spawn from above lands.
class PlayerAnimation : public CharacterAnimation, public IPlayerPlugin {
public:
    engine::Ref<engine::CharacterController> characterController;  // set in the template
    engine::ClipTransition landingAnimation;

    static void Describe(engine::Schema<PlayerAnimation>& s);

    void Init(PlayerBehaviour& player) override;
    bool BlockAnimations() const override;
    void Tick() override;
    // Only while the player is alive: the controller and combat are off until the landing
    // has played. Combat is switched off only when the landing can play, so a missing clip
    // never leaves the player unable to fight.
    void PlayLandingAnimation();

private:
    engine::Ref<PlayerBehaviour> ownerPlayer_;
    TransitionCheck landingCheck_{"landingAnimation"};
};

}  // namespace game

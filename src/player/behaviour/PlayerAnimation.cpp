/*
 * Ties character animation to its owning player: the player's death blocks new clips, and its
 * movement speed increase sets the locomotion speed. The landing clip switches the controller and
 * combat off, and its end callback switches them on again. Init has to run first, as without an
 * owner the speed stays 1 and no landing plays.
 */
#include "player/behaviour/PlayerAnimation.h"

#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

void PlayerAnimation::Describe(engine::Schema<PlayerAnimation>& s) {
    s.Base<CharacterAnimation>();
    s.Field("characterController", &PlayerAnimation::characterController);
    s.Field("landingAnimation", &PlayerAnimation::landingAnimation);
}

void PlayerAnimation::Init(PlayerBehaviour& player) {
    ownerPlayer_ = &player;
}

bool PlayerAnimation::BlockAnimations() const {
    const PlayerBehaviour* owner = ownerPlayer_.Get();
    return CharacterAnimation::BlockAnimations() || (owner != nullptr && owner->IsDead());
}

void PlayerAnimation::Tick() {
    CharacterAnimation::Tick();
    const PlayerBehaviour* owner = ownerPlayer_.Get();
    const float speed = owner != nullptr ? 1.0F + owner->Movement().SpeedIncrease() : 1.0F;
    SetLocomotionSpeed(speed);
    engine::AnimationState* state = CurrentMainState();
    // PlayLocomotion applies the speed only when it starts, so running locomotion is updated here;
    // one-shots keep their own speed.
    if (PlayingLocomotion() && state != nullptr && state->Speed() != speed) {
        state->SetSpeed(speed);
    }
}

void PlayerAnimation::PlayLandingAnimation() {
    PlayerBehaviour* owner = ownerPlayer_.Get();
    if (owner == nullptr || !owner->Alive() ||
        !landingCheck_.Usable(landingAnimation, gameObject())) {
        return;
    }
    if (engine::CharacterController* controller = characterController.Get()) {
        controller->SetEnabled(false);
    }
    if (auto* combat = owner->GetPlugin<IPlayerCombatPlugin>()) {
        combat->ToggleCombat(false);
    }
    // Also lifts the block of a forced one-shot, which could otherwise turn the landing clip away
    // and leave the controller and combat off.
    StopAllAnimations();
    PlaySingleAnimation(
        landingAnimation,
        [this, alive = Watch()] {
            if (alive.Expired()) {
                return;
            }
            // Controller and player are looked up again, since either may be gone when the clip
            // ends.
            if (engine::CharacterController* controller = characterController.Get()) {
                controller->SetEnabled(true);
            }
            if (PlayerBehaviour* player = ownerPlayer_.Get()) {
                if (auto* combat = player->GetPlugin<IPlayerCombatPlugin>()) {
                    combat->ToggleCombat(true);
                }
            }
        },
        false, 0.0F);
}

}  // namespace game

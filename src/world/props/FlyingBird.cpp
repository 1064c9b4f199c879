/*
 * Plays the flight clip on the bird's animation player, searching the children for one when none
 * was assigned; a bird without a player stays as it is, with no error.
 */
#include "world/props/FlyingBird.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/GameObject.h"

namespace game {

void FlyingBird::Describe(engine::Schema<FlyingBird>& s) {
    s.Field("animancerComponent", &FlyingBird::animancerComponent);
    s.Field("flyingAnimation", &FlyingBird::flyingAnimation);
}

void FlyingBird::Start() {
    if (!animancerComponent) {
        animancerComponent = GetComponentInChildren<engine::AnimationPlayer>(true);
    }
    if (engine::AnimationPlayer* player = animancerComponent.Get()) {
        player->Play(flyingAnimation);
    }
}

}  // namespace game

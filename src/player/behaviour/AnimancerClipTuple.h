#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"

namespace game {

// An animation player and the clip scene scripts play on it, for scripts that play several
// at once.
struct AnimancerClipTuple {
    engine::Ref<engine::AnimationPlayer> AnimationPlayer;
    engine::ClipTransition ClipTransition;

    static void Describe(engine::Schema<AnimancerClipTuple>& s) {
        s.Field("AnimationPlayer", &AnimancerClipTuple::AnimationPlayer);
        s.Field("ClipTransition", &AnimancerClipTuple::ClipTransition);
    }
};

}  // namespace game

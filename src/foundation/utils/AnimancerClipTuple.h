#pragma once

#include <vector>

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

// Plays each pair's clip on its player, in list order; pairs without a player are skipped.
void PlayEach(const std::vector<AnimancerClipTuple>& tuples);

}  // namespace game

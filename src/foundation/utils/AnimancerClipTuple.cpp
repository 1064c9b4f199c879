/*
 * Starts the clips in a single pass over the list, looking up each player just before it is used.
 */
#include "foundation/utils/AnimancerClipTuple.h"

namespace game {

void PlayEach(const std::vector<AnimancerClipTuple>& tuples) {
    for (const AnimancerClipTuple& tuple : tuples) {
        if (engine::AnimationPlayer* player = tuple.AnimationPlayer.Get()) {
            player->Play(tuple.ClipTransition);
        }
    }
}

}  // namespace game

/*
 * Chains clips through end callbacks: Play stores the list and starts index 0, and PlayAt starts
 * one clip and registers a callback that calls PlayAt for the next. The run number ties each
 * callback to the Play call it came from.
 */
#include "foundation/utils/AnimancerSequence.h"

#include <utility>

#include "engine/animation/AnimationState.h"
#include "foundation/utils/AnimationExtensions.h"

namespace game {

void AnimancerSequence::Describe(engine::Schema<AnimancerSequence>& s) {
    s.Field("animationPlayer", &AnimancerSequence::animationPlayer);
    s.Field("clips", &AnimancerSequence::clips);
}

void AnimancerSequence::Play(std::vector<engine::ClipTransition> sequence) {
    playing_ = std::move(sequence);
    // The new number makes callbacks of an earlier sequence fail their check, so they cannot
    // advance this one.
    PlayAt(0, ++run_);
}

void AnimancerSequence::PlayAt(std::size_t index, int run) {
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (player == nullptr || index >= playing_.size()) {
        return;
    }
    engine::AnimationState* state = player->Play(playing_[index]);
    // The last clip gets no callback: with three clips, indices 0 and 1 register one and index 2
    // returns here.
    if (state == nullptr || index + 1 == playing_.size()) {
        return;
    }
    Extensions::OnComplete(*state, [this, watch = Watch(), index, run] {
        // The watch is tested first, because run_ can be read only while this component exists.
        if (!watch.Expired() && run == run_) {
            PlayAt(index + 1, run);
        }
    });
}

}  // namespace game

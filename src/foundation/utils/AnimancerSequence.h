#pragma once

#include <cstddef>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// Plays clip transitions on an animation player one after another; the last one stays.
class AnimancerSequence final : public engine::Component {
public:
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    std::vector<engine::ClipTransition> clips;

    static void Describe(engine::Schema<AnimancerSequence>& s);

    void Play() { Play(clips); }
    // Replaces a sequence still playing.
    void Play(std::vector<engine::ClipTransition> sequence);

private:
    void PlayAt(std::size_t index, int run);

    std::vector<engine::ClipTransition> playing_;
    int run_ = 0;
};

}  // namespace game

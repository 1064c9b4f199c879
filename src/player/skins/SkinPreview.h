#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class AnimancerSequence;

// The animated model of a skin in the shop's offer. Its template's clip events call these, by
// their names ("PlayIdle", "PlaySequence", "DisableBackground").
class SkinPreview final : public engine::Component, public engine::IAnimationEventReceiver {
public:
    engine::Ref<engine::GameObject> background;
    engine::Ref<AnimancerSequence> animancerSequence;
    engine::ClipTransition idleClip;

    static void Describe(engine::Schema<SkinPreview>& s);

    // A sequence of only the idle clip.
    void PlayIdle();
    // The sequence's own clips.
    void PlaySequence();
    void DisableBackground();

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace game

/*
 * Steps the animation graph from the frame callbacks and hands its fired events to the owning
 * object. Both callbacks test updateMode, so a given mode advances the graph from one clock only,
 * and a change of mode takes effect at the next callback.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/time/Time.h"

namespace engine {

AnimationPlayer::AnimationPlayer()
    : AnimationGraph([this](const AnimationEvent& event, const AnimationState& state) {
          // Without an object there is nothing to deliver to, so the event is dropped.
          if (gameObject() != nullptr) {
              DeliverAnimationEvent(*gameObject(), event, state.Clip());
          }
      }) {}

std::string AnimationPlayer::OwnerName() const {
    return gameObject() != nullptr ? gameObject()->Name() : std::string("an animation player");
}

void AnimationPlayer::Describe(Schema<AnimationPlayer>& s) {
    s.Field("updateMode", &AnimationPlayer::updateMode);
}

void AnimationPlayer::FixedUpdate() {
    if (updateMode == AnimationUpdateMode::Fixed) {
        Advance(Time::FixedDeltaTime());
    }
}

void AnimationPlayer::Update() {
    if (updateMode == AnimationUpdateMode::Scaled) {
        Advance(Time::DeltaTime());
    } else if (updateMode == AnimationUpdateMode::Unscaled) {
        Advance(Time::UnscaledDeltaTime());
    }
}

}  // namespace engine

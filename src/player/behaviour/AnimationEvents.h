#pragma once

#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// On a character's model: turns the clips' events into game events ("OnHitEvent" for the
// harvest hit, "OnFootstepEvent", and "Event" with a text such as "BulletShoot").
class AnimationEvents : public engine::Component, public engine::IAnimationEventReceiver {
public:
    engine::Event<> OnHit;
    engine::Event<const std::string&> OnEvent;
    engine::Event<> OnFootstep;

    static void Describe(engine::Schema<AnimationEvents>&) {}

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace game

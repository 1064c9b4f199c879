#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

// One clip for scene events: triggering plays it, completing shows its end pose.
class PlaySingleAnimationAction : public engine::Component {
public:
    engine::ClipTransition clip;
    engine::Ref<engine::AnimationPlayer> animationPlayer;

    static void Describe(engine::Schema<PlaySingleAnimationAction>& s);

    void Trigger();
    void Complete();
};

}  // namespace game

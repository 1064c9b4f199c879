#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class AnimationPlayer;
}  // namespace engine

namespace game {

// A decorative bird that flies up from a tree; its flock takes it from the bird pool and puts
// it back when the flight ends. It flaps its flight clip from its first frame.
class FlyingBird : public engine::Component {
public:
    engine::Ref<engine::AnimationPlayer> animancerComponent;  // found among the children if unset
    engine::ClipTransition flyingAnimation;

    static void Describe(engine::Schema<FlyingBird>& s);

protected:
    void Start() override;
};

}  // namespace game

#pragma once

#include "engine/animation/AnimationGraph.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimationUpdateMode {
    Scaled,    // each frame by the scaled delta
    Fixed,     // each fixed step by the fixed delta
    Unscaled,  // each frame by the real delta (runs on at time scale 0)
};

// The animation player on an object: the graph of AnimationGraph stepped in the frame's
// update, its events handed to the object's IAnimationEventReceiver components.
class AnimationPlayer : public Component, public AnimationGraph {
public:
    AnimationPlayer();

    AnimationUpdateMode updateMode = AnimationUpdateMode::Scaled;

    std::string OwnerName() const override;

    static void Describe(Schema<AnimationPlayer>& s);

protected:
    void FixedUpdate() override;
    void Update() override;
};

}  // namespace engine

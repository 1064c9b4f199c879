#pragma once

#include <vector>

#include "engine/animation/ClipTransition.h"
#include "engine/random/RandomGenerator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class AnimationPlayer;
}  // namespace engine

namespace game {

// A bird perched in the scene: it idles and now and then plays one of its actions, going back
// to idle when the action ends. Its draws come from a generator of its own, seeded by its name,
// so decoration never shifts the gameplay's random sequence.
class BirdAnimations final : public engine::Component {
public:
    engine::ClipTransition idleAnimationClip;
    engine::Ref<engine::AnimationPlayer> animancerComponent;  // its own if unset
    float minActionDelay = 2.5F;
    float maxActionDelay = 8.0F;
    bool playRandomAnimations = true;
    std::vector<engine::ClipTransition> randomAnimations;

    static void Describe(engine::Schema<BirdAnimations>& s);

    // Game time of the next action.
    double NextAnimTime() const { return nextAnimTime_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Begin();
    bool IdlePlaying() const;
    void PlayIdle();
    void PlayRandomAnimation();

    engine::RandomGenerator random_;
    bool ready_ = false;
    double nextAnimTime_ = 0.0;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/animation/LegacyAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// One scene cinematic: the animation players whose objects carry what it shows (its own
// camera among them) and the music change around it. Each player plays its first clip.
class Cinematic : public engine::Component {
public:
    std::vector<engine::Ref<engine::LegacyAnimation>> animationsToPlay;
    // When false the animations' objects are switched off as the cinematic wakes.
    bool doNotDisableCameraAtStart = false;
    bool requestMute = false;
    bool requestMuffle = true;
    float fadeInDuration = 0.25f;  // of the music change at the start
    float fadeOutDuration = 2.0f;  // of the music change at the end

    static void Describe(engine::Schema<Cinematic>& s);

    const std::vector<engine::Ref<engine::LegacyAnimation>>& AnimationsToPlay() const {
        return animationsToPlay;
    }
    bool RequestMute() const { return requestMute; }
    bool RequestMuffle() const { return requestMuffle; }
    float FadeInDuration() const { return fadeInDuration; }
    float FadeOutDuration() const { return fadeOutDuration; }

    // Missing entries are skipped.
    void SetAnimationObjectsActive(bool state);
    // Starts every present player's first clip, in list order.
    void PlayAnimations();
    // The longest first clip among the present players, the earlier of equals; null when
    // there is none (logged for an empty list).
    const engine::AnimationClip* LongestClip() const;

protected:
    void Awake() override;
};

}  // namespace game

#pragma once

#include <functional>

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// An iris-like transition: blocks input while its fade clip plays on the object's animation
// player, then hides itself and calls back.
class CutoutTransition : public engine::Component {
public:
    engine::ClipTransition fadeClip;  // set in the template

    static void Describe(engine::Schema<CutoutTransition>& s) {
        s.Field("fadeClip", &CutoutTransition::fadeClip);
    }

    const engine::ClipTransition& FadeClip() const { return fadeClip; }
    // Seconds one play of the clip takes; 0 without a playable clip.
    float FadeClipLength() const;
    // Plays the clip from its start; onCompleted runs after the clip's length of real time. A
    // Focus during a play restarts the clip, and each Focus calls back after its own delay.
    void Focus(std::function<void()> onCompleted);
};

}  // namespace game

#pragma once

#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class Image;
}

namespace game {

// Covers the whole screen and uncovers it again, on real time so it also runs while the game
// is paused; callers do their work while the screen is covered.
class FadeDialog : public Dialog {
public:
    engine::Ref<engine::Image> fadeImage;  // set in the template
    float fadeInDuration = 0.0f;
    float fadeOutDuration = 0.0f;
    engine::AnimationCurve fadeInCurve;
    engine::AnimationCurve fadeOutCurve;

    static void Describe(engine::Schema<FadeDialog>& s);

    float FadeInDuration() const { return fadeInDuration; }
    // Opens, covers the screen, calls onFadeIn, uncovers, closes and calls onFadeOut; either
    // callback may be empty.
    void StartFade(std::function<void()> onFadeOut, std::function<void()> onFadeIn);
};

}  // namespace game

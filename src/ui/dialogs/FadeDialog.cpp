/*
 * Chains two tweens on one image: its alpha goes to 1, the completion handler runs the caller's
 * work, and a second tween takes it back to 0 before the dialog closes. StartFade sets up the
 * whole sequence, so callers do not open or close the dialog themselves.
 */
#include "ui/dialogs/FadeDialog.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {
namespace {

// An unauthored curve would hold the fade at its start.
engine::Tween& EasedBy(engine::Tween& tween, const engine::AnimationCurve& curve) {
    return curve.Length() > 0 ? tween.SetEase(curve) : tween;
}

}  // namespace

void FadeDialog::Describe(engine::Schema<FadeDialog>& s) {
    s.Field("fadeImage", &FadeDialog::fadeImage);
    s.Field("fadeInDuration", &FadeDialog::fadeInDuration);
    s.Field("fadeOutDuration", &FadeDialog::fadeOutDuration);
    s.Field("fadeInCurve", &FadeDialog::fadeInCurve);
    s.Field("fadeOutCurve", &FadeDialog::fadeOutCurve);
}

// Mind the parameter order: onFadeOut comes first although it runs last.
void FadeDialog::StartFade(std::function<void()> onFadeOut, std::function<void()> onFadeIn) {
    Open();
    engine::Image* image = fadeImage.Get();
    if (image == nullptr) {
        // Without the image nothing covers the screen, but the callers' work still runs.
        engine::log::Error("[FadeDialog] " + Name() + " has no fadeImage set");
        // Keeps the order of a real fade, but both callbacks run before StartFade returns.
        if (onFadeIn) {
            onFadeIn();
        }
        Close();
        if (onFadeOut) {
            onFadeOut();
        }
        return;
    }
    engine::Tween fadeIn = engine::DoFade(*image, 1.0f, fadeInDuration);
    EasedBy(fadeIn, fadeInCurve)
        .SetUpdate(true)
        .SetLink(Watch())
        .OnComplete([this, image, onFadeIn = std::move(onFadeIn),
                     onFadeOut = std::move(onFadeOut)]() mutable {
            // The uncovering tween is created only after onFadeIn returns, so the cover holds
            // during that call. Work it merely starts and leaves running is not waited for.
            if (onFadeIn) {
                onFadeIn();
            }
            engine::Tween fadeOut = engine::DoFade(*image, 0.0f, fadeOutDuration);
            EasedBy(fadeOut, fadeOutCurve)
                .SetUpdate(true)
                .SetLink(Watch())
                .OnComplete([this, onFadeOut = std::move(onFadeOut)] {
                    // Closes before the callback, so that a new fade started from onFadeOut is not
                    // closed by this one.
                    Close();
                    if (onFadeOut) {
                        onFadeOut();
                    }
                });
        });
}

}  // namespace game

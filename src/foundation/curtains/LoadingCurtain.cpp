/*
 * Covers the screen by driving the alpha of one canvas group, which is also what visibility is
 * read from. Show and Hide prepare the content and then pass timed changes to Fade, while
 * ShowCutout sets the alpha at once and leaves the timing to the cutout transition.
 */
#include "foundation/curtains/LoadingCurtain.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

namespace {

constexpr float kIndicatorDegreesPerSecond = -70.0F;
constexpr float kHideDelay = 0.2F;

}  // namespace

void LoadingCurtain::Describe(engine::Schema<LoadingCurtain>& s) {
    s.Field("curtain", &LoadingCurtain::curtain);
    s.Field("curtainContent", &LoadingCurtain::curtainContent);
    s.Field("loadingIndicatorIcon", &LoadingCurtain::loadingIndicatorIcon);
    s.Field("loadingIndicatorHolder", &LoadingCurtain::loadingIndicatorHolder);
    s.Field("cutoutTransition", &LoadingCurtain::cutoutTransition);
    s.Implements<ILoadingCurtain>();
}

void LoadingCurtain::Awake() {
    SetAlpha(0.0F);
}

float LoadingCurtain::GetCutoutTransitionDuration() const {
    const CutoutTransition* transition = cutoutTransition.Get();
    return transition != nullptr ? transition->FadeClipLength() : 0.0F;
}

void LoadingCurtain::ShowCutout(Callback onComplete) {
    CutoutTransition* transition = cutoutTransition.Get();
    if (transition != nullptr) {
        // Activated before Focus because an earlier run of the transition ends by deactivating its
        // object.
        transition->gameObject()->SetActive(true);
    }
    if (engine::GameObject* content = curtainContent.Get()) {
        content->SetActive(false);
    }
    SetAlpha(1.0F);
    if (transition != nullptr) {
        transition->Focus(std::move(onComplete));
    }
}

void LoadingCurtain::Show(float fadeDuration, Callback onComplete, bool showLoadingIndicator) {
    showLoadingIndicator_ = showLoadingIndicator;
    if (fadeDuration != 0.0F) {
        SetAlpha(0.0F);
    }
    ShowContent();
    if (fadeDuration != 0.0F) {
        Fade(1.0F, fadeDuration, 0.0F, std::move(onComplete));
        return;
    }
    // A fade-out still running would otherwise clear the cover again.
    curtainFadeTween_.Kill();
    SetAlpha(1.0F);
    if (onComplete) {
        onComplete();
    }
}

void LoadingCurtain::Hide(float fadeDuration, Callback onComplete) {
    if (Alpha() == 0.0F) {
        return;
    }
    ShowContent();
    // A hide that interrupts a fade-in starts from full cover: at alpha 0.4 the cover jumps to 1
    // and then fades to 0.
    SetAlpha(1.0F);
    // A timed hide holds the full cover first, so a fadeDuration of 0.5 ends after about 0.7 s. A
    // duration of 0 skips the hold.
    const float delay = fadeDuration == 0.0F ? 0.0F : kHideDelay;
    Fade(0.0F, fadeDuration, delay, [this, onComplete = std::move(onComplete)] {
        if (engine::GameObject* content = curtainContent.Get()) {
            content->SetActive(false);
        }
        if (onComplete) {
            onComplete();
        }
    });
}

bool LoadingCurtain::IsVisible() const {
    return Alpha() > 0.0F;
}

void LoadingCurtain::Tick() {
    if (engine::Transform* icon = loadingIndicatorIcon.Get()) {
        icon->Rotate(engine::Vector3::forward,
                     kIndicatorDegreesPerSecond * engine::Time::UnscaledDeltaTime(),
                     engine::Space::Self);
    }
}

float LoadingCurtain::Alpha() const {
    const engine::CanvasGroup* group = curtain.Get();
    // A missing group reads as transparent, so IsVisible returns false and Hide returns early.
    return group != nullptr ? group->Alpha() : 0.0F;
}

void LoadingCurtain::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = curtain.Get()) {
        group->SetAlpha(alpha);
    }
}

void LoadingCurtain::ShowContent() {
    if (engine::CanvasGroup* holder = loadingIndicatorHolder.Get()) {
        // The choice made by the last Show is kept, so a Hide fades out with the indicator as it
        // was.
        holder->SetAlpha(showLoadingIndicator_ ? 1.0F : 0.0F);
    }
    if (engine::GameObject* content = curtainContent.Get()) {
        content->SetActive(true);
    }
}

void LoadingCurtain::Fade(float to, float duration, float delay, Callback onComplete) {
    // Two running tweens would both write the same alpha.
    curtainFadeTween_.Kill();
    curtainFadeTween_ =
        engine::TweenManager::Current()
            .To<float>([this] { return Alpha(); }, [this](const float& alpha) { SetAlpha(alpha); },
                       to, duration)
            .SetEase(engine::Ease::InSine)
            .SetUpdate(true)
            .SetDelay(delay)
            .SetLink(Watch())
            .OnComplete([this, onComplete = std::move(onComplete)] {
                // Cleared before the callback runs, because the callback may start a new fade, and
                // clearing afterwards would lose that fade's handle.
                curtainFadeTween_ = {};
                if (onComplete) {
                    onComplete();
                }
            });
}

}  // namespace game

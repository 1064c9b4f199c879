/*
 * Shows the health of one source at a time on a reusable bar. Setup binds the source and
 * subscribes to its changes; each change goes through UpdateHealth, which refreshes both bars, the
 * number and the lifetime. Update turns the bar to the camera, counts the lifetime down and starts
 * the fade, whose end calls Disable. OnDisable then releases the source, the subscription and the
 * pending work, and tells the owner last, so the bar is ready for another Setup.
 */
#include "ui/world/FloatingHealthbar.h"

#include <utility>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "foundation/utils/Async.h"
#include "foundation/utils/NumberText.h"

namespace game {

void FloatingHealthbar::Describe(engine::Schema<FloatingHealthbar>& s) {
    s.Field("canvasGroup", &FloatingHealthbar::canvasGroup);
    s.Field("healthbar", &FloatingHealthbar::healthbar);
    s.Field("healthbarGhost", &FloatingHealthbar::healthbarGhost);
    s.Field("lifetime", &FloatingHealthbar::lifetime);
    s.Field("mainBarImage", &FloatingHealthbar::mainBarImage);
    s.Field("ghostBarImage", &FloatingHealthbar::ghostBarImage);
    s.Field("healthText", &FloatingHealthbar::healthText);
}

void FloatingHealthbar::Setup(IActorHealth& source, HealthbarRequest request) {
    offset_ = request.offset;
    mainColor_ = request.mainColor;
    secondaryColor_ = request.secondaryColor;
    if (engine::Image* image = mainBarImage.Get()) {
        image->SetColor(mainColor_);
    }
    if (engine::Image* image = ghostBarImage.Get()) {
        image->SetColor(secondaryColor_);
    }
    constantLifetime_ = request.constantLifetime;
    source_ = engine::Ref<IActorHealth>(&source);
    onHide_ = std::move(request.onHide);
    followParent_ = request.followTarget;
    // The callback holds a bare this, which is why OnDisable has to reset the subscription.
    healthChanged_ =
        engine::ScopedSubscription(source.OnHealthChanged(), [this] { UpdateHealth(); });
    lifetimeTimer_ = lifetime;
    fraction_ = FractionOf(source);
    shownHealth_ = source.CurrentHealth();
    trailingHealth_ = shownHealth_;
    // Both bars are put straight at the starting fraction, so that nothing is left of the former
    // source when UpdateHealth sets the same value below.
    for (const engine::Ref<ProgressBar>& bar : {healthbar, healthbarGhost}) {
        if (ProgressBar* shown = bar.Get()) {
            shown->DirectValue(fraction_);
        }
    }
    // Needed even when the bar does not follow its target, as this is then the only time Setup
    // places it.
    UpdatePosition();
    UpdateHealth();
}

// Both values become float before the division, so 30 of 120 gives 0.25 and not an integer 0.
float FloatingHealthbar::FractionOf(const IActorHealth& source) const {
    // No maximum shows an empty bar rather than a division by zero.
    return source.MaxHealth() > 0
               ? static_cast<float>(source.CurrentHealth()) / static_cast<float>(source.MaxHealth())
               : 0.0F;
}

void FloatingHealthbar::UpdateHealth() {
    // Comes before the source check, so a bar whose source is gone is made fully visible and its
    // time restarted too.
    RefreshLifetime();
    IActorHealth* source = source_.Get();
    if (source == nullptr) {
        return;
    }
    const float before = fraction_;
    fraction_ = FractionOf(*source);
    // Takes the old value before it is overwritten: a drop from 80 to 50 leaves 80 trailing and 50
    // shown.
    trailingHealth_ = shownHealth_;
    shownHealth_ = source->CurrentHealth();
    shownMaxHealth_ = source->MaxHealth();
    for (const engine::Ref<ProgressBar>& bar : {healthbar, healthbarGhost}) {
        if (ProgressBar* shown = bar.Get()) {
            shown->SetValue(fraction_);
        }
    }
    if (engine::Text* text = healthText.Get()) {
        // A neutral source gets an empty text, while its bars still move.
        text->SetText(source->Team() == Team::Neutral ? std::string()
                                                      : Extensions::ToPrettyNumber(shownHealth_));
    }
    if (before <= 0.0F) {
        constantLifetime_ = false;
        // A delay already running is replaced, so at most one is pending. The reference and the
        // source check cover a bar destroyed or hidden in the meantime.
        Async::Stop(emptyEnd_);
        emptyEnd_ = Async::Delay(kEmptyEndDelay, [self = engine::Ref<FloatingHealthbar>(this)] {
            if (FloatingHealthbar* bar = self.Get(); bar != nullptr && bar->Source() != nullptr) {
                bar->EndLifetime();
            }
        });
    }
}

void FloatingHealthbar::UpdatePosition() {
    const IActorHealth* source = source_.Get();
    const engine::Transform* target = source != nullptr ? source->GetTransform() : nullptr;
    // With no source or transform the bar stays where it was.
    if (target != nullptr) {
        transform()->SetPosition(target->Position() + offset_);
    }
}

void FloatingHealthbar::UpdateRotation() {
    if (const engine::Camera* camera = engine::Camera::Main()) {
        transform()->SetRotation(camera->transform()->Rotation());
    }
}

// Also undoes a fade under way: a change in the middle of it brings the bar back to full alpha for
// a whole lifetime.
void FloatingHealthbar::RefreshLifetime() {
    SetAlpha(1.0F);
    lifetimeTimer_ = lifetime;
    hideTween_.Kill();
    hideTween_ = {};
}

void FloatingHealthbar::EndLifetime() {
    constantLifetime_ = false;
    hideTween_.Kill();
    const engine::Ref<FloatingHealthbar> self(this);
    // Fades from the present alpha, so a bar at 0.5 does not jump back to 1 first. The callbacks
    // go through a reference that turns null with the bar.
    hideTween_ =
        engine::TweenManager::Current()
            .To<float>([self] { return self.Get() != nullptr ? self.Get()->alpha_ : 0.0F; },
                       [self](const float& alpha) {
                           if (FloatingHealthbar* bar = self.Get()) {
                               bar->SetAlpha(alpha);
                           }
                       },
                       0.0F, kFadeSeconds)
            .SetEase(engine::Ease::InSine)
            .SetTarget(*this)
            .OnComplete([self] {
                if (FloatingHealthbar* bar = self.Get()) {
                    bar->Disable();
                }
            });
}

void FloatingHealthbar::Update() {
    UpdateRotation();
    // A constant bar does not count down. Another with the default lifetime of 2 s starts to fade
    // 2 s after the last change and is gone about 0.2 s later.
    if (!constantLifetime_) {
        if (lifetimeTimer_ > 0.0F) {
            lifetimeTimer_ -= engine::Time::DeltaTime();
        }
        // The Fading check keeps the fade from being started again in every frame while the timer
        // stays at or below zero.
        if (lifetimeTimer_ <= 0.0F && !Fading()) {
            EndLifetime();
        }
    }
    if (followParent_) {
        UpdatePosition();
    }
}

// Reached from the completed fade, whose handle is simply dropped here. Switching the object off
// leads to OnDisable, where the rest is released.
void FloatingHealthbar::Disable() {
    hideTween_ = {};
    followParent_ = false;
    gameObject()->SetActive(false);
}

void FloatingHealthbar::OnDisable() {
    hideTween_.Kill();
    hideTween_ = {};
    Async::Stop(emptyEnd_);
    emptyEnd_ = {};
    followParent_ = false;
    constantLifetime_ = false;
    // Let go before the callback runs: a Setup made inside it would otherwise lose its new source
    // and subscription.
    healthChanged_.Reset();
    source_.Reset();
    // Taken: the callback may show this bar again at once.
    if (auto onHide = std::exchange(onHide_, nullptr)) {
        onHide();
    }
}

void FloatingHealthbar::OnDestroy() {
    // Ends the tweens that were given this bar by SetTarget.
    engine::TweenManager::Current().KillTarget(this);
}

void FloatingHealthbar::SetAlpha(float alpha) {
    alpha_ = alpha;
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

}  // namespace game

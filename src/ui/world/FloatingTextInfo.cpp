/*
 * Places a text above an object and animates it with tweens that end by deactivating it. Init is
 * the entry: it stores the text, sets position and rotation, then calls the virtual Animate, which
 * subclasses replace along with the start offset. Every tween is targeted at the component,
 * directly or through its sequence, and that target is how StopAnimations and OnDestroy find them.
 */
#include "ui/world/FloatingTextInfo.h"

#include <random>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void FloatingTextInfo::Describe(engine::Schema<FloatingTextInfo>& s) {
    s.Field("infoText", &FloatingTextInfo::infoText);
    s.Field("canvasGroup", &FloatingTextInfo::canvasGroup);
    s.Field("duration", &FloatingTextInfo::duration);
}

void FloatingTextInfo::Init(std::string text, const engine::Transform* attachToObject,
                            float overrideLifetime) {
    // The sentinel is exactly -1, so the equality test is reliable; any other value, zero
    // included, is used as given.
    lifetime_ = overrideLifetime == kUseDuration ? duration : overrideLifetime;
    text_ = std::move(text);
    if (engine::Text* shown = infoText.Get()) {
        shown->SetText(text_);
    }
    const engine::Vector3 origin =
        attachToObject != nullptr ? attachToObject->Position() : engine::Vector3::zero;
    // Has to precede Animate, which works out the end of the move from the current position.
    transform()->SetPosition(origin + StartOffset());
    RotateToCamera();
    Animate(lifetime_);
}

// Copies the camera's rotation instead of aiming at its position, so texts across the screen stay
// parallel. Without a main camera the old rotation stays.
void FloatingTextInfo::RotateToCamera() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    transform()->SetRotation(camera->transform()->Rotation());
}

engine::Vector3 FloatingTextInfo::StartOffset() const {
    // One generator per thread, seeded on first use. The random x between -0.6 and 0.6 keeps texts
    // shown together from covering each other.
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_real_distribution<float> spread(-kSpreadX, kSpreadX);
    return {spread(random), kStartHeight, 0.0F};
}

// The result is a world position, not an offset: a text starting at height 1.8 gets an end height
// of 3.0.
engine::Vector3 FloatingTextInfo::AnimationMoveOffset() const {
    return transform()->Position() + engine::Vector3{0.0F, kRise, 0.0F};
}

void FloatingTextInfo::SetAlpha(float alpha) {
    alpha_ = alpha;
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

engine::Tween FloatingTextInfo::FadeTo(float end, float seconds) {
    // The tween holds a Ref and not a bare pointer, so if the component is gone the getter yields
    // 0 and the setter does nothing.
    const engine::Ref<FloatingTextInfo> self(this);
    return engine::TweenManager::Current().To<float>(
        [self] { return self.Get() != nullptr ? self.Get()->alpha_ : 0.0F; },
        [self](const float& alpha) {
            if (FloatingTextInfo* text = self.Get()) {
                text->SetAlpha(alpha);
            }
        },
        end, seconds);
}

void FloatingTextInfo::HideWhenDone(engine::Sequence& sequence) {
    sequence.OnComplete([self = engine::Ref<FloatingTextInfo>(this)] {
        if (FloatingTextInfo* text = self.Get()) {
            text->gameObject()->SetActive(false);
        }
    });
}

// For a lifetime of 0.6 s the text grows from 0.3 to 1.2 in 0.3 s and rises for 0.6 s; from 0.6 to
// 0.9 s it fades and shrinks to 0.6. It is therefore visible for one and a half lifetimes.
void FloatingTextInfo::Animate(float lifetime) {
    StopAnimations();
    SetAlpha(1.0F);
    transform()->SetLocalScale(engine::Vector3::one * 0.3F);
    engine::Sequence sequence = engine::TweenManager::Current().CreateSequence();
    sequence.SetTarget(*this);
    sequence.Insert(0.0F, engine::DoScale(*transform(), 1.2F, lifetime / 2.0F));
    sequence.Insert(0.0F, engine::DoMove(*transform(), AnimationMoveOffset(), lifetime));
    sequence.Insert(lifetime, FadeTo(0.0F, lifetime / 2.0F));
    sequence.Insert(lifetime, engine::DoScale(*transform(), 0.6F, lifetime / 2.0F));
    HideWhenDone(sequence);
}

void FloatingTextInfo::StopAnimations() {
    engine::TweenManager::Current().KillTarget(this);
}

void FloatingTextInfo::OnDestroy() {
    engine::TweenManager::Current().KillTarget(this);
}

}  // namespace game

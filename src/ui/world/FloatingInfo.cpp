/*
 * Shows a line of text at a fixed place, holds it, fades it out and switches its object off. Setup
 * restarts everything for a reused object, Update keeps it facing the main camera, and the end of
 * the fade leads to Finish, which reports to the caller.
 */
#include "ui/world/FloatingInfo.h"

#include <utility>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace game {

void FloatingInfo::Describe(engine::Schema<FloatingInfo>& s) {
    s.Field("infoText", &FloatingInfo::infoText);
    s.Field("canvasGroup", &FloatingInfo::canvasGroup);
}

void FloatingInfo::Setup(std::string text, const engine::Vector3& at,
                         std::function<void()> onComplete) {
    text_ = std::move(text);
    if (engine::Text* shown = infoText.Get()) {
        shown->SetText(text_);
    }
    auto& tweens = engine::TweenManager::Current();
    // A fade left from the previous use would otherwise dim the new text and finish it early. The
    // callback of that use is then replaced without being called.
    tweens.KillTarget(this);
    SetAlpha(1.0F);
    onComplete_ = std::move(onComplete);
    const engine::Ref<FloatingInfo> self(this);
    // The alpha stays at 1 for kHoldSeconds and then falls to 0 over kFadeSeconds. The callbacks
    // check their reference, since the hint may be destroyed before the tween ends.
    tweens
        .To<float>([self] { return self.Get() != nullptr ? self.Get()->alpha_ : 0.0F; },
                   [self](const float& alpha) {
                       if (FloatingInfo* hint = self.Get()) {
                           hint->SetAlpha(alpha);
                       }
                   },
                   0.0F, kFadeSeconds)
        .SetDelay(kHoldSeconds)
        .SetTarget(*this)
        .OnComplete([self] {
            if (FloatingInfo* hint = self.Get()) {
                hint->Finish();
            }
        });
    transform()->SetPosition(at);
    // Turns it to the camera at once instead of at the next frame's update.
    Update();
}

void FloatingInfo::Update() {
    if (const engine::Camera* camera = engine::Camera::Main()) {
        transform()->SetRotation(camera->transform()->Rotation());
    }
}

void FloatingInfo::SetAlpha(float alpha) {
    // Kept apart from the canvas group, so the tween can read its start value even when no group
    // is set.
    alpha_ = alpha;
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

void FloatingInfo::Finish() {
    // Back in the pool first: the callback may ask for a new hint and get this one.
    auto onComplete = std::exchange(onComplete_, nullptr);
    gameObject()->SetActive(false);
    if (onComplete) {
        onComplete();
    }
}

void FloatingInfo::OnDestroy() {
    // Stops a fade still waiting or running for this hint; onComplete_ is not called in that case.
    engine::TweenManager::Current().KillTarget(this);
}

}  // namespace game

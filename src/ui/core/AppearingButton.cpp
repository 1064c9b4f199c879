/*
 * Flies a rectangle from a given place to this button and then pops the button in. Fly lays
 * flyObject over the origin and starts the size and jump tweens; when the jump completes, the
 * object is hidden, Appear runs and then the caller's onDone.
 */
#include "ui/core/AppearingButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {
namespace {
// Two size steps of 0.375 s fill the 0.75 s jump, so the final size is reached on landing.
constexpr float GrowSeconds = 0.375f;
constexpr float JumpSeconds = 0.75f;
}  // namespace

void AppearingButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &AppearingButton::Construct);
}

void AppearingButton::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

void AppearingButton::Awake() {
    Button::Awake();
    canvasGroup_ = GetComponent<engine::CanvasGroup>();
}

void AppearingButton::Fly(const engine::RectTransform& originRect, std::function<void()> onDone) {
    engine::GameObject* flying = flyObject.Get();
    auto* target =
        flying != nullptr ? dynamic_cast<engine::RectTransform*>(flying->transform()) : nullptr;
    if (target == nullptr) {
        engine::log::Error("[AppearingButton] " + Name() + " has no flying rectangle");
        // onDone is not called and the button does not appear in this case.
        return;
    }
    isProcessingFly_ = true;
    flying->SetActive(true);
    engine::Vector3 start = originRect.Position();
    start.z = 0.0f;
    target->SetPosition(start);
    target->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, originRect.Size().x);
    target->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, originRect.Size().y);
    if (uiManager_ != nullptr && uiManager_->Canvas() != nullptr) {
        target->SetParent(uiManager_->Canvas()->transform());
    }
    // Set after the change of parent, which can alter the local scale.
    target->SetLocalScale(engine::Vector3::one);
    // Must come before the new tweens start, or it would kill them as well.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(target));

    engine::DoSizeDelta(*target, target->SizeDelta() * 1.2f, GrowSeconds);
    // A size delta of 100 first grows to 120. This second step waits that out and heads for 0.8 of
    // the button's size, 160 for a button 200 wide, which matches the scale at which Appear
    // starts.
    engine::DoSizeDelta(*target, GetRectTransform()->Size() * 0.8f, GrowSeconds)
        .SetDelay(GrowSeconds);
    engine::DoJump(*target, transform()->Position(), 4.0f, 1, JumpSeconds)
        .SetEase(engine::Ease::Flash)
        .OnComplete([this, watch = Watch(), onDone = std::move(onDone)] {
            // The tween runs on the flying object, so the button may be destroyed before it lands;
            // this must not be used then.
            if (watch.Expired()) {
                return;
            }
            if (engine::GameObject* object = flyObject.Get()) {
                object->SetActive(false);
            }
            Appear();
            if (onDone) {
                onDone();
            }
            // Cleared last, so the flight still counts as under way while onDone runs.
            isProcessingFly_ = false;
        });
}

void AppearingButton::Appear() {
    gameObject()->SetActive(true);
    // Ends the punch and bounce of an earlier call, which would otherwise fight over the same
    // rotation and scale.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(transform()));
    transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    engine::DoPunchRotation(*transform(), {0.0f, 0.0f, 15.0f}, 0.25f, 10, 1.0f);
    engine::DoScale(*transform(), engine::Vector3::one, 0.4f).SetEase(engine::Ease::OutBounce);
    UpdateView();
}

}  // namespace game

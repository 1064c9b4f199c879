/*
 * Drives one reward slot through its states and routes a tap according to the current one. Setup
 * stores which reward the slot stands for, picks the state and, unless the reward is claimed, ties
 * the caller's callback to OnClickDone. A tap raises that event only while the slot is claimable;
 * on a locked slot it starts loading the preview instead. SetState rebuilds the look from scratch,
 * so it can also be called by itself later, without a new Setup.
 */
#include "liveops/challenges/ui/ChallengeRewardWidget.h"

#include <string>
#include <utility>

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "liveops/challenges/IChallengeRewardService.h"
#include "liveops/challenges/IChallenges.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "ui/widgets/TooltipWidget.h"

namespace game {

void ChallengeRewardScaleArgs::Describe(engine::Schema<ChallengeRewardScaleArgs>& s) {
    s.Field("duration", &ChallengeRewardScaleArgs::duration);
    s.Field("curve", &ChallengeRewardScaleArgs::curve);
}

void ChallengeRewardWidget::Describe(engine::Schema<ChallengeRewardWidget>& s) {
    using W = ChallengeRewardWidget;
    s.Base<Button>();
    s.Field("rewardIcon", &W::rewardIcon);
    s.Field("requiredXpText", &W::requiredXpText);
    s.Field("rewardOpenSprite", &W::rewardOpenSprite);
    s.Field("rewardLockedSprite", &W::rewardLockedSprite);
    s.Field("scaleArgs", &W::scaleArgs);
    s.Field("raysGlow", &W::raysGlow);
}

void ChallengeRewardWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ChallengeRewardWidget::Construct);
}

void ChallengeRewardWidget::Construct(IUIManager& uiManager, IChallenges& facade) {
    uiManager_ = &uiManager;
    facade_ = &facade;
}

void ChallengeRewardWidget::Setup(int requiredXp, bool isUnlocked, bool isClaimed,
                                  std::function<void()> onClick, ChallengeType type, int index) {
    type_ = type;
    index_ = index;
    // The claimed path below returns without making a new subscription, so a reused slot would
    // otherwise keep the callback of its earlier reward.
    clickAction_.Reset();
    if (engine::Text* text = requiredXpText.Get()) {
        text->SetText(std::to_string(requiredXp));
    }
    if (isClaimed) {
        SetState(ChallengeRewardState::Claimed);
        return;
    }
    SetState(isUnlocked ? ChallengeRewardState::Claimable : ChallengeRewardState::Locked);
    // Locked slots are subscribed too, because a later SetState may turn them claimable without
    // another Setup.
    clickAction_ = engine::ScopedSubscription(OnClickDone, [onClick = std::move(onClick)] {
        if (onClick) {
            onClick();
        }
    });
    // Hides a preview tooltip that an earlier tap on a locked slot may have left showing.
    if (auto* info = uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>() : nullptr;
        info != nullptr && info->tooltip.Get() != nullptr) {
        info->tooltip->gameObject()->SetActive(false);
    }
}

// Finds the tweens by transform, the same target that SetState gives them through SetTarget. Both
// loop with a count of -1, so they have to be stopped explicitly.
void ChallengeRewardWidget::StopTweens() {
    if (engine::Image* icon = rewardIcon.Get()) {
        engine::TweenManager::Current().KillTarget(
            static_cast<const engine::Object*>(icon->transform()), true);
    }
    if (engine::GameObject* rays = raysGlow.Get()) {
        engine::TweenManager::Current().KillTarget(
            static_cast<const engine::Object*>(rays->transform()), true);
    }
}

void ChallengeRewardWidget::SetState(ChallengeRewardState state) {
    // Claimable shares the locked sprite; the pulse and the rays tell the two apart.
    ShowSprite(rewardIcon.Get(),
               state == ChallengeRewardState::Claimed ? rewardOpenSprite : rewardLockedSprite);
    currentState_ = state;
    // Has to come before the scale is written below, or a pulse still running would overwrite it.
    StopTweens();
    engine::Transform* icon = rewardIcon.Get() != nullptr ? rewardIcon->transform() : nullptr;
    engine::GameObject* rays = raysGlow.Get();
    if (state != ChallengeRewardState::Claimable) {
        // The pulse may have been stopped at some scale between zero and one, so the resting size
        // is restored.
        if (icon != nullptr) {
            icon->SetLocalScale(engine::Vector3::one);
        }
        if (rays != nullptr) {
            rays->SetActive(false);
        }
        return;
    }
    if (icon != nullptr) {
        // The tween is given only its end value, so the zero set here is where the pulse starts.
        icon->SetLocalScale(engine::Vector3::zero);
        engine::DoScale(*icon, 1.0F, scaleArgs.duration)
            .SetEase(scaleArgs.curve)
            .SetLoops(-1)
            .SetUpdate(true)
            .SetTarget(*icon);
    }
    if (rays != nullptr) {
        rays->SetActive(true);
        // A full turn in 10 seconds is 36 degrees a second. Linear easing keeps that speed
        // constant, so the loop has no visible seam.
        engine::DoLocalRotate(*rays->transform(), {0.0F, 0.0F, -360.0F}, 10.0F,
                              engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1)
            .SetUpdate(true)
            .SetTarget(*rays->transform());
    }
}

void ChallengeRewardWidget::ClickPerformed() {
    switch (currentState_) {
        case ChallengeRewardState::Claimed:
            return;
        case ChallengeRewardState::Claimable:
            Button::ClickPerformed();
            OnClickDone.Raise();
            return;
        case ChallengeRewardState::Locked:
            if (facade_ != nullptr) {
                ShowPreview().Forget();
            }
            Button::ClickPerformed();
            return;
    }
}

// The widget can be destroyed while the rewards load, so the watch is taken before the wait and
// tested before any member is touched. An empty reward list shows no tooltip.
engine::Task<void> ChallengeRewardWidget::ShowPreview() {
    const engine::LifetimeWatch alive = Watch();
    const ItemHolders rewards = co_await facade_->Rewards().GetRewards(type_, index_);
    if (alive.Expired() || rewards.empty() || uiManager_ == nullptr) {
        co_return;
    }
    auto* info = uiManager_->GetDialog<InformationalDialog>();
    if (info != nullptr && info->tooltip.Get() != nullptr) {
        info->tooltip->gameObject()->SetActive(true);
        info->tooltip->Show(*transform(), "REWARD", rewards);
    }
}

void ChallengeRewardWidget::OnDisable() {
    // The tweens ignore time scale and loop on, so a disabled slot would otherwise still be
    // animated.
    StopTweens();
    Button::OnDisable();
}

}  // namespace game

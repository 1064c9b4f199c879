/*
 * Runs a tap animation sequence from the popup's primary button, with a check for nearby enemies
 * in front of it. Injection supplies the UI manager and the button, OnEnable subscribes to the
 * click and to the end of the sequence, and OnDisable drops both. Completion is passed on from the
 * sequence, whether a click or Complete set it going.
 */
#include "ui/popups/ModularPopupStartTapAnimation.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/core/Button.h"
#include "ui/popups/EnemiesNearRefusal.h"

namespace game {

void ModularPopupStartTapAnimation::Describe(engine::Schema<ModularPopupStartTapAnimation>& s) {
    s.Field("tapAnimationSequence", &ModularPopupStartTapAnimation::tapAnimationSequence);
    s.Field("enemyTrigger", &ModularPopupStartTapAnimation::enemyTrigger);
}

void ModularPopupStartTapAnimation::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ModularPopupStartTapAnimation::Construct);
}

void ModularPopupStartTapAnimation::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
    // The button is looked up during injection, so Construct has to run before OnEnable; otherwise
    // the reference is still empty there and no click is subscribed.
    primaryButton_ = PrimaryButton("ModularPopupStartTapAnimation");
}

void ModularPopupStartTapAnimation::OnEnable() {
    if (Button* button = primaryButton_.Get()) {
        click_ = engine::ScopedSubscription(button->OnClick, [this] { HandleClick(); });
    }
    if (ITapAnimationSequence* sequence = tapAnimationSequence.Get()) {
        animationsCompleted_ = engine::ScopedSubscription(sequence->OnEndAnimationsCompleted(),
                                                          [this] { onComplete_.Raise(); });
    }
}

void ModularPopupStartTapAnimation::OnDisable() {
    click_.Reset();
    animationsCompleted_.Reset();
}

void ModularPopupStartTapAnimation::HandleClick() {
    // A refusal returns before the sequence starts and before HidePopup, so the popup stays open
    // and the player can press again.
    if (RefuseWhileEnemiesNear(enemyTrigger.Get(), uiManager_, primaryButton_.Get())) {
        return;
    }
    if (ITapAnimationSequence* sequence = tapAnimationSequence.Get()) {
        sequence->StartAction();
    }
    HidePopup();
}

void ModularPopupStartTapAnimation::Complete() {
    if (ITapAnimationSequence* sequence = tapAnimationSequence.Get()) {
        sequence->AutoComplete();
    }
}

}  // namespace game

#include "ui/popups/ModularPopupStartTapAnimation.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"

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
    // No enemy trigger counts as one without enemies.
    const IEnemyTrigger* enemies = enemyTrigger.Get();
    if (enemies != nullptr && enemies->IsAnyAliveEnemyInTrigger()) {
        auto* messages =
            uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>() : nullptr;
        if (Button* button = primaryButton_.Get(); messages != nullptr && button != nullptr) {
            messages->ShowLocalized(button->transform()->Position(), ENEMIES_NEAR, kMessageSeconds);
        }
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

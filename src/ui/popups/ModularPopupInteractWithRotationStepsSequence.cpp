/*
 * On the primary click, checks for enemies and then asks the rotation sequence to turn, with a
 * callback that shows the popup again. The button is looked up once in Awake and the click
 * subscription follows the enabled state. PrimaryButton needs the popup to exist by the time Awake
 * runs.
 */
#include "ui/popups/ModularPopupInteractWithRotationStepsSequence.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/core/Button.h"
#include "ui/popups/EnemiesNearRefusal.h"

namespace game {

void ModularPopupInteractWithRotationStepsSequence::Describe(
    engine::Schema<ModularPopupInteractWithRotationStepsSequence>& s) {
    s.Field("rotationStepsSequence",
            &ModularPopupInteractWithRotationStepsSequence::rotationStepsSequence);
    s.Field("enemyTrigger", &ModularPopupInteractWithRotationStepsSequence::enemyTrigger);
}

void ModularPopupInteractWithRotationStepsSequence::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ModularPopupInteractWithRotationStepsSequence::Construct);
}

void ModularPopupInteractWithRotationStepsSequence::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

void ModularPopupInteractWithRotationStepsSequence::Awake() {
    primaryButton_ = PrimaryButton("ModularPopupInteractWithRotationStepsSequence");
}

// Each enable makes a new subscription on the button cached in Awake; without a button the handler
// stays idle.
void ModularPopupInteractWithRotationStepsSequence::OnEnable() {
    if (Button* button = primaryButton_.Get()) {
        click_ = engine::ScopedSubscription(button->OnClick, [this] { HandleClick(); });
    }
}

void ModularPopupInteractWithRotationStepsSequence::OnDisable() {
    click_.Reset();
}

void ModularPopupInteractWithRotationStepsSequence::HandleClick() {
    // The refusal comes before the sequence is touched, so a refused click starts no turn and
    // leaves no callback waiting.
    if (RefuseWhileEnemiesNear(enemyTrigger.Get(), uiManager_, primaryButton_.Get())) {
        return;
    }
    if (IRotationStepsSequence* sequence = rotationStepsSequence.Get()) {
        // The turn may outlive this handler (a scene unloading mid-turn).
        engine::Ref<ModularPopupInteractWithRotationStepsSequence> self(this);
        // The callback holds a Ref and not the raw this pointer, so it does nothing once the
        // handler is gone. ShowPopup then looks the popup up at the end of the turn, not at the
        // click.
        sequence->Rotate([self] {
            if (const auto* handler = self.Get()) {
                handler->ShowPopup();
            }
        });
    }
}

}  // namespace game

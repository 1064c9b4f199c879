/*
 * Turns the health part's damage event into floating text. Injection stores the provider, OnInit
 * subscribes if the actor has a health part, and each hit then passes its damage, the actor's
 * transform and the critical flag to the world dialog.
 */
#include "combat/actors/DamageTextDisplay.h"

#include "combat/actors/ActorView.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "ui/world/WorldDialog.h"

namespace game {

void DamageTextDisplay::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DamageTextDisplay::Construct);
}

void DamageTextDisplay::Construct(UIManagerProvider& uiManagerProvider) {
    uiManagerProvider_ = &uiManagerProvider;
}

void DamageTextDisplay::OnInit(ActorView& actorView) {
    IActorHealth* health = actorView.Get<IActorHealth>();
    if (health == nullptr) {
        return;
    }
    damageTaken_ =
        engine::ScopedSubscription(health->OnDamageTaken(), [this](const DamageArgs& hit) {
            // Looked up on each hit rather than kept, so a manager or dialog that appears after
            // OnInit is still used; while either is missing, the hit shows no number.
            IUIManager* uiManager =
                uiManagerProvider_ != nullptr ? uiManagerProvider_->UIManager : nullptr;
            if (uiManager == nullptr) {
                return;
            }
            if (auto* dialog = uiManager->GetDialog<WorldDialog>()) {
                dialog->ShowDamageText(hit.damage, *transform(), hit.criticalDamage);
            }
        });
}

void DamageTextDisplay::Unsubscribe() {
    damageTaken_.Reset();
}

}  // namespace game

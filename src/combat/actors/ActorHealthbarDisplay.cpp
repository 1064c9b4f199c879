/*
 * Brings up a floating health bar when the actor's health changes and hides it on death. Injection
 * finds the health part and subscribes to both events; Display asks the world dialog for a bar and
 * keeps a reference to it, which the bar's onHide callback clears. While that bar is active, later
 * health changes request no other.
 */
#include "combat/actors/ActorHealthbarDisplay.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "ui/world/WorldDialog.h"

namespace game {

void ActorHealthbarDisplay::Describe(engine::Schema<ActorHealthbarDisplay>& s) {
    s.Field("healthbarColorPreset", &ActorHealthbarDisplay::healthbarColorPreset);
    s.Field("offset", &ActorHealthbarDisplay::offset);
}

void ActorHealthbarDisplay::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ActorHealthbarDisplay::Construct);
}

void ActorHealthbarDisplay::Construct(UIManagerProvider& uiManagerProvider) {
    uiManagerProvider_ = &uiManagerProvider;
    actorHealth_ = GetComponent<IActorHealth>();
    // Without a health part nothing is subscribed, so Display can rely on actorHealth_ being set.
    if (actorHealth_ == nullptr) {
        return;
    }
    healthChanged_ =
        engine::ScopedSubscription(actorHealth_->OnHealthChanged(), [this] { Display(); });
    death_ = engine::ScopedSubscription(actorHealth_->OnDeath(),
                                        [this](ActorView*, const DamageArgs&) { OnDeath(); });
}

void ActorHealthbarDisplay::Unsubscribe() {
    healthChanged_.Reset();
    death_.Reset();
}

void ActorHealthbarDisplay::Display() {
    // Read anew at each health change rather than kept, so a change that comes while there is no
    // UI manager is skipped and the next one tries again.
    IUIManager* uiManager = uiManagerProvider_->UIManager;
    if (uiManager == nullptr) {
        return;
    }
    if (FloatingHealthbar* shown = healthbar_.Get();
        shown != nullptr && shown->gameObject()->ActiveInHierarchy()) {
        return;
    }
    auto* dialog = uiManager->GetDialog<WorldDialog>();
    if (dialog == nullptr) {
        return;
    }
    HealthbarRequest request;
    request.offset = offset;
    if (const HealthbarColorPreset* preset = healthbarColorPreset.Get()) {
        request.mainColor = preset->mainColor;
        request.secondaryColor = preset->secondaryColor;
    }
    request.followTarget = true;
    request.constantLifetime = false;
    // The bar outlives a destroyed actor by its fade; it then forgets nothing.
    request.onHide = [self = engine::Ref<ActorHealthbarDisplay>(this)] {
        if (ActorHealthbarDisplay* display = self.Get()) {
            display->healthbar_.Reset();
        }
    };
    healthbar_ =
        engine::Ref<FloatingHealthbar>(&dialog->ShowHealthbar(*actorHealth_, std::move(request)));
}

void ActorHealthbarDisplay::OnDeath() {
    // On a killing hit ActorHealth raises the health change before the death, so Display may have
    // just shown the bar that is hidden here.
    if (FloatingHealthbar* shown = healthbar_.Get()) {
        shown->gameObject()->SetActive(false);
    }
}

}  // namespace game

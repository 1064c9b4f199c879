/*
 * Switches two sets of objects by whether the premium facade grants a free timer skip or a free
 * reward. Injection supplies the facade, enabling subscribes and refreshes, and disabling drops
 * the subscription.
 */
#include "shop/ui/PremiumAdSwitcher.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"

namespace game {

void PremiumAdSwitcher::Describe(engine::Schema<PremiumAdSwitcher>& s) {
    s.Field("isSkipTime", &PremiumAdSwitcher::isSkipTime);
    s.Field("disabledArray", &PremiumAdSwitcher::disabledArray);
    s.Field("enabledArray", &PremiumAdSwitcher::enabledArray);
}

void PremiumAdSwitcher::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PremiumAdSwitcher::Construct);
}

void PremiumAdSwitcher::Construct(IPremiumFacade& premiumFacade) {
    premium_ = &premiumFacade;
}

void PremiumAdSwitcher::OnEnable() {
    // Enabled before injection, the component neither subscribes nor refreshes, so the objects
    // keep their state until a later enabling.
    if (premium_ == nullptr) {
        return;
    }
    vipPurchased_ = engine::ScopedSubscription(premium_->OnVipPurchased(), [this] { Refresh(); });
    Refresh();
}

void PremiumAdSwitcher::OnDisable() {
    vipPurchased_.Reset();
}

// Needs the facade already injected, as it is dereferenced unchecked here.
void PremiumAdSwitcher::Refresh() {
    const bool free = isSkipTime ? premium_->CanSkipTimeForFree() : premium_->CanGetRewardForFree();
    for (const auto& object : enabledArray) {
        if (engine::GameObject* target = object.Get()) {
            target->SetActive(free);
        }
    }
    // Runs second, so an object listed in both sets ends up with this loop's state.
    for (const auto& object : disabledArray) {
        if (engine::GameObject* target = object.Get()) {
            target->SetActive(!free);
        }
    }
}

}  // namespace game

/*
 * Passes the current banner state to the subclass's Apply on enabling and again on each no-ads
 * event, listening only while enabled; with no state injected, Apply gets false and the layout
 * keeps its plain form.
 */
#include "ui/hud/BannerChecker.h"

#include "foundation/contracts/liveops/IBannerState.h"

namespace game {

void BannerChecker::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &BannerChecker::Construct);
}

void BannerChecker::Construct(IBannerState& bannerState) {
    bannerState_ = &bannerState;
}

void BannerChecker::OnEnable() {
    Refresh();
    if (bannerState_ != nullptr) {
        noAdsPurchased_ =
            engine::ScopedSubscription(bannerState_->OnNoAdsPurchased(), [this] { Refresh(); });
    }
}

void BannerChecker::OnDisable() {
    noAdsPurchased_.Reset();
}

void BannerChecker::Refresh() {
    Apply(bannerState_ != nullptr && bannerState_->IsBannerEnabled());
}

}  // namespace game

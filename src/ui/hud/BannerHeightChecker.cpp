#include "ui/hud/BannerHeightChecker.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "foundation/contracts/liveops/IBannerState.h"
#include "ui/manager/UIManager.h"

namespace game {

void BannerHeightChecker::Describe(engine::Schema<BannerHeightChecker>& s) {
    s.Field("layoutElement", &BannerHeightChecker::layoutElement);
}

float BannerHeightChecker::AdjustedHeight(float initialHeight, bool bannerEnabled, float safeZone) {
    return bannerEnabled ? initialHeight + safeZone : initialHeight;
}

void BannerHeightChecker::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &BannerHeightChecker::Construct);
}

void BannerHeightChecker::Construct(IBannerState& bannerState) {
    bannerState_ = &bannerState;
}

void BannerHeightChecker::Awake() {
    if (engine::LayoutElement* element = layoutElement.Get()) {
        initialPreferredHeight_ = element->PreferredHeight();
    }
}

void BannerHeightChecker::OnEnable() {
    Refresh();
    if (bannerState_ != nullptr) {
        noAdsPurchased_ =
            engine::ScopedSubscription(bannerState_->OnNoAdsPurchased(), [this] { Refresh(); });
    }
}

void BannerHeightChecker::OnDisable() {
    noAdsPurchased_.Reset();
}

void BannerHeightChecker::Refresh() {
    isBannerEnabled_ = bannerState_ != nullptr && bannerState_->IsBannerEnabled();
    AdjustHeight(isBannerEnabled_);
}

void BannerHeightChecker::AdjustHeight(bool bannerEnabled) {
    if (engine::LayoutElement* element = layoutElement.Get()) {
        engine::LayoutElement::Sizes sizes = element->GetSizes();
        sizes.preferredHeight = AdjustedHeight(initialPreferredHeight_, bannerEnabled,
                                               static_cast<float>(UIManager::BannerSafeZone));
        element->SetSizes(sizes);
    }
}

}  // namespace game

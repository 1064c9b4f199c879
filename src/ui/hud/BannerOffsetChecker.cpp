#include "ui/hud/BannerOffsetChecker.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/liveops/IBannerState.h"
#include "ui/manager/UIManager.h"

namespace game {

engine::Vector2 BannerOffsetChecker::OffsetPosition(engine::Vector2 initialPosition,
                                                    bool bannerEnabled, float safeZone) {
    return bannerEnabled ? initialPosition + engine::Vector2(0.0f, safeZone) : initialPosition;
}

void BannerOffsetChecker::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &BannerOffsetChecker::Construct);
}

void BannerOffsetChecker::Construct(IBannerState& bannerState) {
    bannerState_ = &bannerState;
}

void BannerOffsetChecker::Awake() {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        initialPosition_ = rect->AnchoredPosition();
    }
}

void BannerOffsetChecker::OnEnable() {
    Refresh();
    if (bannerState_ != nullptr) {
        noAdsPurchased_ =
            engine::ScopedSubscription(bannerState_->OnNoAdsPurchased(), [this] { Refresh(); });
    }
}

void BannerOffsetChecker::OnDisable() {
    noAdsPurchased_.Reset();
}

void BannerOffsetChecker::Refresh() {
    isBannerEnabled_ = bannerState_ != nullptr && bannerState_->IsBannerEnabled();
    MoveUp(isBannerEnabled_);
}

void BannerOffsetChecker::MoveUp(bool bannerEnabled) {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(OffsetPosition(initialPosition_, bannerEnabled,
                                                 static_cast<float>(UIManager::BannerSafeZone)));
    }
}

}  // namespace game

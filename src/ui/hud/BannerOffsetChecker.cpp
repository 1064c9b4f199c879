/*
 * Stores the rectangle's anchored position once in Awake and afterwards places it there, or higher
 * by the banner's strip while the banner is enabled.
 */
#include "ui/hud/BannerOffsetChecker.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/manager/UIManager.h"

namespace game {

engine::Vector2 BannerOffsetChecker::OffsetPosition(engine::Vector2 initialPosition,
                                                    bool bannerEnabled, float safeZone) {
    // Only y changes: (10, 20) with a strip of 50 becomes (10, 70), and without the banner (10,
    // 20) comes back.
    return bannerEnabled ? initialPosition + engine::Vector2(0.0f, safeZone) : initialPosition;
}

void BannerOffsetChecker::Awake() {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        initialPosition_ = rect->AnchoredPosition();
    }
}

void BannerOffsetChecker::MoveUp(bool bannerEnabled) {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(OffsetPosition(initialPosition_, bannerEnabled,
                                                 static_cast<float>(UIManager::BannerSafeZone)));
    }
}

}  // namespace game

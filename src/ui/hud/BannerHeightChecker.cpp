/*
 * Stores the layout element's preferred height once in Awake, then writes back that height, with
 * the banner's strip added while the banner is enabled.
 */
#include "ui/hud/BannerHeightChecker.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "ui/manager/UIManager.h"

namespace game {

void BannerHeightChecker::Describe(engine::Schema<BannerHeightChecker>& s) {
    s.Field("layoutElement", &BannerHeightChecker::layoutElement);
}

float BannerHeightChecker::AdjustedHeight(float initialHeight, bool bannerEnabled, float safeZone) {
    return bannerEnabled ? initialHeight + safeZone : initialHeight;
}

void BannerHeightChecker::Awake() {
    if (engine::LayoutElement* element = layoutElement.Get()) {
        initialPreferredHeight_ = element->PreferredHeight();
    }
}

void BannerHeightChecker::AdjustHeight(bool bannerEnabled) {
    if (engine::LayoutElement* element = layoutElement.Get()) {
        // All sizes are read and written back together so that the ones other than the preferred
        // height keep their values.
        engine::LayoutElement::Sizes sizes = element->GetSizes();
        // With 80 stored and a strip of 50, repeated calls give 130 each time.
        sizes.preferredHeight = AdjustedHeight(initialPreferredHeight_, bannerEnabled,
                                               static_cast<float>(UIManager::BannerSafeZone));
        element->SetSizes(sizes);
    }
}

}  // namespace game

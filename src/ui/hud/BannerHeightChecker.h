#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/hud/BannerChecker.h"

namespace engine {
class LayoutElement;
}

namespace game {

// Makes a layout element taller by the banner's strip while the banner shows, so the layout
// leaves room for it.
class BannerHeightChecker : public BannerChecker {
public:
    engine::Ref<engine::LayoutElement> layoutElement;  // set in the scene

    static void Describe(engine::Schema<BannerHeightChecker>& s);
    static float AdjustedHeight(float initialHeight, bool bannerEnabled, float safeZone);

    void AdjustHeight(bool bannerEnabled);

protected:
    void Awake() override;
    void Apply(bool bannerEnabled) override { AdjustHeight(bannerEnabled); }

private:
    float initialPreferredHeight_ = 0.0f;
};

}  // namespace game

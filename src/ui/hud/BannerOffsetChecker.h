#pragma once

#include "engine/math/Vector2.h"
#include "engine/schema/Schema.h"
#include "ui/hud/BannerChecker.h"

namespace game {

// Lifts its own rectangle by the banner's strip while the banner shows.
class BannerOffsetChecker : public BannerChecker {
public:
    static void Describe(engine::Schema<BannerOffsetChecker>&) {}
    static engine::Vector2 OffsetPosition(engine::Vector2 initialPosition, bool bannerEnabled,
                                          float safeZone);

    void MoveUp(bool bannerEnabled);

protected:
    void Awake() override;
    void Apply(bool bannerEnabled) override { MoveUp(bannerEnabled); }

private:
    engine::Vector2 initialPosition_;
};

// The same rule, placed on rectangles the layouts position themselves.
class RectTransformBannerOffsetChecker final : public BannerOffsetChecker {
public:
    static void Describe(engine::Schema<RectTransformBannerOffsetChecker>& s) {
        s.Base<BannerOffsetChecker>();
    }
};

}  // namespace game

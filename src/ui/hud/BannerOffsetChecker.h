#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IBannerState;

// Lifts its own rectangle by the banner's strip while the banner shows. Each refresh starts
// from the position found at creation, so refreshes never add up.
class BannerOffsetChecker : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<BannerOffsetChecker>&) {}
    static engine::Vector2 OffsetPosition(engine::Vector2 initialPosition, bool bannerEnabled,
                                          float safeZone);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IBannerState& bannerState);

    void Refresh();
    void MoveUp(bool bannerEnabled);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    IBannerState* bannerState_ = nullptr;
    engine::Vector2 initialPosition_;
    bool isBannerEnabled_ = false;
    engine::ScopedSubscription noAdsPurchased_;
};

// The same rule, placed on rectangles the layouts position themselves.
class RectTransformBannerOffsetChecker final : public BannerOffsetChecker {
public:
    static void Describe(engine::Schema<RectTransformBannerOffsetChecker>& s) {
        s.Base<BannerOffsetChecker>();
    }
};

}  // namespace game

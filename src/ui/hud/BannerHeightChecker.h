#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class LayoutElement;
}

namespace game {

class IBannerState;

// Makes a layout element taller by the banner's strip while the banner shows, so the layout
// leaves room for it. Each refresh starts from the height found at creation.
class BannerHeightChecker : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::LayoutElement> layoutElement;  // set in the scene

    static void Describe(engine::Schema<BannerHeightChecker>& s);
    static float AdjustedHeight(float initialHeight, bool bannerEnabled, float safeZone);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IBannerState& bannerState);

    void Refresh();
    void AdjustHeight(bool bannerEnabled);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    IBannerState* bannerState_ = nullptr;
    float initialPreferredHeight_ = 0.0f;
    bool isBannerEnabled_ = false;
    engine::ScopedSubscription noAdsPurchased_;
};

}  // namespace game

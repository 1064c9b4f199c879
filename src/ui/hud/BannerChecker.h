#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"

namespace game {

class IBannerState;

// Base of the components that leave room for the banner strip: applied once when enabled and
// again after the no-ads purchase. Each application starts from the value found at creation,
// so refreshes never add up.
class BannerChecker : public engine::Component, public engine::IInjectable {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IBannerState& bannerState);

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Apply(bool bannerEnabled) = 0;

private:
    IBannerState* bannerState_ = nullptr;
    engine::ScopedSubscription noAdsPurchased_;
};

}  // namespace game

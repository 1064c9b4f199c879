#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IPremiumFacade;

// On a button whose action VIP players get without an advertisement: the free set shows while
// it is free, the paid set otherwise; checked on enabling and whenever VIP is bought.
class PremiumAdSwitcher final : public engine::Component, public engine::IInjectable {
public:
    bool isSkipTime = false;  // set in the template: a timer skip rather than a reward
    std::vector<engine::Ref<engine::GameObject>> disabledArray;
    std::vector<engine::Ref<engine::GameObject>> enabledArray;

    static void Describe(engine::Schema<PremiumAdSwitcher>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPremiumFacade& premiumFacade);

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IPremiumFacade* premium_ = nullptr;
    engine::ScopedSubscription vipPurchased_;
};

}  // namespace game

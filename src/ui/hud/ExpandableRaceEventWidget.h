#pragma once

#include "engine/core/Event.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "ui/hud/ExpandableWidget.h"

namespace game {

class IStoreFacade;

// The race-event panel. Buying the triple-damage or increased-loot product leaves one
// element, so the panel shrinks to that one's height.
class ExpandableRaceEventWidget : public ExpandableWidget {
public:
    static constexpr float SINGLE_ELEMENT_PANEL_HEIGHT = 243.58f;

    static void Describe(engine::Schema<ExpandableRaceEventWidget>& s) {
        s.Base<ExpandableWidget>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IStoreFacade& storeFacade);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPurchased(StoreProductTypeId product);

    IStoreFacade* storeFacade_ = nullptr;
    engine::ScopedSubscription purchased_;
};

}  // namespace game

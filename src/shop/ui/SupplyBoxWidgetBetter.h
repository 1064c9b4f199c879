#pragma once

#include "shop/ui/SupplyBoxWidget.h"

namespace game {

// The better supply box: always a gold key (without one the shop refuses the purchase), a
// free crate renewed weekly, and the better crate's openings left to its guaranteed Powerful.
class SupplyBoxWidgetBetter final : public SupplyBoxWidget {
public:
    engine::Ref<engine::Text> openTimesText;

    static void Describe(engine::Schema<SupplyBoxWidgetBetter>& s);

    CrateType CrateTypeOf() const override { return CrateType::Better; }
    std::string KeyString() const override { return "currency_key_gold"; }
    ChallengeTrigger ChallengeTriggerOf() const override {
        return ChallengeTrigger::Open_Better_Crate;
    }
    void UpdateView() override;

protected:
    const PurchaseData& DisplayNormalCost() const override { return DisplayKeyCost(); }
};

}  // namespace game

#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/ui/ShopDialogGroupWidget.h"

namespace game {

class IConfigsService;
class SupplyBoxWidget;
class SupplyBoxWidgetBetter;

// The shop's supply crates: the simple box (silver keys or gems, a free crate daily) and the
// better box (gold keys, a free crate weekly), priced from the shop balance of its making.
class SupplyCrateGroup final : public ShopDialogGroupWidget {
public:
    static constexpr const char* SIMPLE_REWARD_IDENTIFIER = "simple_crate_reward";
    static constexpr const char* BETTER_REWARD_IDENTIFIER = "better_crate_reward";
    static constexpr const char* SIMPLE_PURCHASE_IDENTIFIER = "simple_crate";
    static constexpr const char* BETTER_PURCHASE_IDENTIFIER = "better_crate";

    engine::Ref<SupplyBoxWidget> simpleBox;
    engine::Ref<SupplyBoxWidgetBetter> betterBox;

    static void Describe(engine::Schema<SupplyCrateGroup>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGroup(IConfigsService& configsService);
};

}  // namespace game

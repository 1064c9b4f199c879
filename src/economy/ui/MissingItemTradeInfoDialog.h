#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

class MissingItemInfoWidget;
struct TradeData;

// What one trade costs, shown beside the requirement that was tapped; the next press anywhere
// closes it.
class MissingItemTradeInfoDialog final : public Dialog {
public:
    std::vector<engine::Ref<MissingItemInfoWidget>> resourceRequirements;

    static void Describe(engine::Schema<MissingItemTradeInfoDialog>& s);

    // Opens with slot i showing cost pack i; slots beyond the cost, or over an empty pack, hide.
    void Setup(float x, float y, const TradeData& trade);
    void Process(float deltaTime) override;
};

}  // namespace game

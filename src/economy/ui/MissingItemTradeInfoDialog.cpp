/*
 * Fills a fixed row of requirement slots from a trade's cost, places the dialog at the given
 * position and closes it on a pointer press.
 */
#include "economy/ui/MissingItemTradeInfoDialog.h"

#include "economy/trading/TradeData.h"
#include "economy/ui/MissingItemInfoWidget.h"
#include "engine/input/Input.h"

namespace game {

void MissingItemTradeInfoDialog::Describe(engine::Schema<MissingItemTradeInfoDialog>& s) {
    s.Field("resourceRequirements", &MissingItemTradeInfoDialog::resourceRequirements);
}

void MissingItemTradeInfoDialog::Setup(float x, float y, const TradeData& trade) {
    Open();
    const auto& cost = trade.tradeOffer.requiredResourcePacks;
    for (std::size_t i = 0; i < resourceRequirements.size(); ++i) {
        MissingItemInfoWidget* slot = resourceRequirements[i].Get();
        if (slot == nullptr) {
            continue;
        }
        // The size test comes first, so cost[i] is not read past the end. With four slots and two
        // packs, slots 0 and 1 show and slots 2 and 3 are hidden.
        const bool shown = i < cost.size() && cost[i].has_value();
        if (shown) {
            slot->Setup(*cost[i]);
        }
        slot->gameObject()->SetActive(shown);
    }
    transform()->SetPosition({x, y, 0.0F});
}

void MissingItemTradeInfoDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    if (IsActive() && engine::Input::PointerDown()) {
        Close();
    }
}

}  // namespace game

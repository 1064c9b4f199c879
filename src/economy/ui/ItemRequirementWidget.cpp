/*
 * Extends the missing-item widget so that a click also looks for a trade rewarding that resource
 * and, if one exists, presents it in a dialog at the widget's position.
 */
#include "economy/ui/ItemRequirementWidget.h"

#include "economy/trading/ITradeService.h"
#include "economy/ui/MissingItemTradeInfoDialog.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

void ItemRequirementWidget::Describe(engine::Schema<ItemRequirementWidget>& s) {
    s.Base<MissingItemInfoWidget>();
}

void ItemRequirementWidget::InjectFrom(engine::IInstantiator& instantiator) {
    MissingItemInfoWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ItemRequirementWidget::ConstructTrade);
}

void ItemRequirementWidget::ConstructTrade(ITradeService& tradeService, IUIManager& uiManager) {
    tradeService_ = &tradeService;
    uiManager_ = &uiManager;
}

// The base reaction runs first and in every case; the trade lookup only adds to it. A widget
// without a resource pack, or a resource no trade rewards, ends quietly.
void ItemRequirementWidget::ClickPerformed() {
    MissingItemInfoWidget::ClickPerformed();
    const std::optional<ResourcePack>& pack = GetResourcePack();
    if (!pack || tradeService_ == nullptr || uiManager_ == nullptr) {
        return;
    }
    const std::optional<TradeData> trade =
        tradeService_->TryGetTradeWithResourceReward(ResourceKeyOf(pack->resource));
    if (!trade) {
        return;
    }
    auto* dialog = uiManager_->GetDialog<MissingItemTradeInfoDialog>();
    // Unlike the quiet exits above, an unregistered dialog is a setup error, so it is logged.
    if (dialog == nullptr) {
        engine::log::Error("[ItemRequirementWidget] no MissingItemTradeInfoDialog is registered");
        return;
    }
    const engine::Vector3 at = transform()->Position();
    dialog->Setup(at.x, at.y, *trade);
}

}  // namespace game

#pragma once

#include "economy/ui/MissingItemInfoWidget.h"

namespace game {

class ITradeService;
class IUIManager;

// A pooled requirement row: a tap shows, beside it, what the trader's trade for that resource
// costs.
class ItemRequirementWidget final : public MissingItemInfoWidget {
public:
    static void Describe(engine::Schema<ItemRequirementWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructTrade(ITradeService& tradeService, IUIManager& uiManager);

    // No trade gives the resource: only the button's own click.
    void ClickPerformed() override;

private:
    ITradeService* tradeService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
};

}  // namespace game

#pragma once

#include "engine/schema/Schema.h"
#include "shop/offers/ui/OfferPurchaseButton.h"

namespace game {

class IUIManager;

// The boss-token offer's buy button: once the day's purchases are used up a tap only says so.
class BossOfferPurchaseButton final : public OfferPurchaseButton {
public:
    static void Describe(engine::Schema<BossOfferPurchaseButton>& s) {
        s.Base<OfferPurchaseButton>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager);

    // Set by the dialog every frame: whether the daily limit still allows a purchase.
    void SetEnabled(bool enabled) { isEnabled_ = enabled; }
    bool IsEnabled() const { return isEnabled_; }
    void ClickPerformed() override;

private:
    IUIManager* uiManager_ = nullptr;
    bool isEnabled_ = true;
};

}  // namespace game

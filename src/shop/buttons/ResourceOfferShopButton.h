#pragma once

#include "engine/schema/Schema.h"
#include "shop/offers/ui/OfferPurchaseButton.h"

namespace game {

class IUIManager;

// The buy button of an offer whose resources the player picks: it refuses, with a message,
// until the choice is complete.
class ResourceOfferShopButton final : public OfferPurchaseButton {
public:
    static void Describe(engine::Schema<ResourceOfferShopButton>& s) {
        s.Base<OfferPurchaseButton>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager);

    // Set by the offer while the choice is complete.
    void SetEnabled(bool value) { canPurchase_ = value; }
    void ClickPerformed() override;

private:
    IUIManager* uiManager_ = nullptr;
    bool canPurchase_ = false;
};

}  // namespace game

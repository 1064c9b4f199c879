#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace game {

// Base of the offers' buy buttons: a click raises the click event and, while the button is
// interactable, starts the purchase.
class OfferPurchaseButton : public Button {
public:
    static void Describe(engine::Schema<OfferPurchaseButton>& s) { s.Base<Button>(); }

    void ClickPerformed() override {
        Button::ClickPerformed();
        if (Interactable()) {
            OnPurchaseStarted();
        }
    }

protected:
    virtual void OnPurchaseStarted() {}
};

}  // namespace game

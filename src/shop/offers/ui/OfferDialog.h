#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "ui/core/Dialog.h"

namespace game {

class Button;
class GameplayDialog;
class ITimeService;

// Base of every offer dialog: while it is open game time stands still and the HUD is hidden;
// closing brings both back (a game paused before the opening stays paused) and hands the offer
// to the HUD's offer panel. A successful purchase closes it.
class OfferDialog : public Dialog {
public:
    engine::Ref<Button> secondaryCloseButton;  // optional, set in the template

    static void Describe(engine::Schema<OfferDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, ITimeService& timeService);

    virtual OfferTypeId OfferType() const = 0;
    // The purchase callback the concrete dialogs hand their buy buttons.
    void OnPurchase(PurchaseResult result);

protected:
    void BeforeOpen() override;
    void BeforeClose() override;

private:
    GameplayDialog* Hud() const;

    IUIManager* offerUiManager_ = nullptr;
    ITimeService* timeService_ = nullptr;
    bool gameWasPaused_ = false;
    engine::SubscriptionId secondaryClose_ = 0;
    engine::Ref<Button> subscribedSecondary_;
};

}  // namespace game

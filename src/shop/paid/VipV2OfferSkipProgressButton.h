#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace game {

class IConfigsService;
class IOfferFacade;
class IPremiumFacade;
class IShopManager;
class IUIManager;
class PaidSkipProgressDialog;

// Offers VIP from inside the skip dialog, which hides under the offer and comes back when the
// offer closes. Shown only where the shop is open, VIP is offered and the player has none.
class VipV2OfferSkipProgressButton final : public Button {
public:
    engine::Ref<engine::GameObject> vipIcon;  // set in the template
    engine::Ref<engine::GameObject> noAdsAndVipIcon;

    static void Describe(engine::Schema<VipV2OfferSkipProgressButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Button::Construct;
    void ConstructVip(IUIManager& uiManager, IOfferFacade& offerFacade,
                      IPremiumFacade& premiumFacade, IConfigsService& configsService,
                      IShopManager& shopManager);

    void Setup();
    void ClickPerformed() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReturnTo(engine::Ref<PaidSkipProgressDialog> dialog);

    IUIManager* uiManager_ = nullptr;
    IOfferFacade* offerFacade_ = nullptr;
    IPremiumFacade* premiumFacade_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IShopManager* shopManager_ = nullptr;
    engine::ScopedSubscription vipPurchased_;
    engine::ScopedSubscription offerClosing_;
};

}  // namespace game

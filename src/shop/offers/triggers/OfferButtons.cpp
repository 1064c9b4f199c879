/*
 * Gives several buttons their tap actions: showing a fixed offer, opening the shop at its weekly
 * offers, or asking for more gas. Each button receives its services by injection after
 * construction, so the pointers start null and every tap handler tests for that before using them.
 * The base button's click handling runs first in each case.
 */
#include "shop/offers/triggers/OfferButtons.h"

#include <optional>

#include "combat/bosses/IBossFacade.h"
#include "config/IConfigsService.h"
#include "config/balance/BossesBalance.h"
#include "config/remote/OfferTypeId.h"
#include "engine/core/Log.h"
#include "expeditions/bosses/BossRequirements.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "foundation/contracts/shop/IShopDialog.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "persistence/records/Resource.h"
#include "shop/buttons/ButtonMessage.h"
#include "shop/ui/ShopDialog.h"

namespace game {

namespace br = boss_requirements;

void OfferButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OfferButton::ConstructOffers);
}

void OfferButton::ConstructOffers(IOfferFacade& offerFacade) {
    offers_ = &offerFacade;
}

// Shared by the single-offer buttons, which override only Offer(). A tap before injection does the
// base click and nothing more.
void OfferButton::ClickPerformed() {
    Button::ClickPerformed();
    if (offers_ != nullptr) {
        offers_->ShowOffer(Offer());
    }
}

void OpenCPOffers::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OpenCPOffers::ConstructShop);
}

void OpenCPOffers::ConstructShop(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

void OpenCPOffers::ClickPerformed() {
    Button::ClickPerformed();
    // A missing UI manager and a missing shop dialog both end as null here and share one error.
    ShopDialog* shop = uiManager_ != nullptr ? uiManager_->GetDialog<ShopDialog>() : nullptr;
    if (shop == nullptr) {
        engine::log::Error("OpenCPOffers: " + Name() + " finds no shop dialog");
        return;
    }
    shop->OpenTo(ShopGroupType::WeeklyOffers);
}

void OpenGasOffer::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OpenGasOffer::ConstructGas);
}

void OpenGasOffer::ConstructGas(IBossFacade& bossFacade, IInventory& inventory,
                                IConfigsService& configs, IPaidProductsFacade& paidProducts,
                                IUIManager& uiManager) {
    boss_ = &bossFacade;
    inventory_ = &inventory;
    configs_ = &configs;
    paidProducts_ = &paidProducts;
    uiManager_ = &uiManager;
}

void OpenGasOffer::ClickPerformed() {
    Button::ClickPerformed();
    // ConstructGas sets all five pointers together, so testing this one is enough to tell whether
    // injection has happened.
    if (boss_ == nullptr) {
        return;
    }
    // A player with no gas entry yet has a null resource, which counts as an amount of 0.
    const Resource* gas = inventory_->GetResource(br::kGasKey);
    // The amount is worked out from three values: the gas held, the current boss's requirement and
    // the configured limit. An empty result means there is nothing to offer, which is different
    // from an amount of zero.
    const std::optional<int> total = br::GasToOffer(gas != nullptr ? gas->Amount() : 0,
                                                    boss_->Calculator().Balance().gasRequirement,
                                                    configs_->RemoteGameConfig().gasResourceLimit);
    if (!total) {
        // The text is passed as a key, and the button itself is handed over along with it.
        ShowButtonMessage(uiManager_, *this, "GAS_LIMIT_REACHED");
        return;
    }
    // Dereferencing total relies on the early return above.
    paidProducts_->OpenGetMoreGasDialog(*total, br::kGetMoreGasAdKey, br::kGetMoreGasHardOutcome,
                                        br::kGetMoreGasSource);
}

}  // namespace game

/*
 * Shows or hides the special offers group and sets up its cards. Enabling the group and updating
 * its visible view run the full Setup, while a purchase and the per-frame Process only recheck
 * visibility. CheckVisibility switches the group's own object, so showing a hidden group leads
 * through OnEnable to Setup.
 */
#include "shop/ui/SpecialOfferGroup.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "shop/sandwich/ISandwichOfferFacade.h"
#include "shop/sandwich/ui/SandwichOfferWidget.h"
#include "shop/ui/SpecialOfferCards.h"

namespace game {
namespace {

// The offers that can keep the group shown; 6 and 7 are the ones the two boost cards return from
// Offer(). An offer missing here can't show the group, even if its card could be displayed.
constexpr int kSpecialOffers[] = {6, 7, 44, 45, 46};

}  // namespace

void SpecialOfferGroup::Describe(engine::Schema<SpecialOfferGroup>& s) {
    s.Base<ShopDialogGroupWidget>();
    s.Field("scavengersBoost", &SpecialOfferGroup::scavengersBoost);
    s.Field("tripleDamage", &SpecialOfferGroup::tripleDamage);
    s.Field("sandwichOfferWidget", &SpecialOfferGroup::sandwichOfferWidget);
}

void SpecialOfferGroup::InjectFrom(engine::IInstantiator& instantiator) {
    ShopDialogGroupWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SpecialOfferGroup::ConstructGroup);
}

void SpecialOfferGroup::ConstructGroup(IStoreFacade& storeFacade, IOfferFacade& offerFacade,
                                       ISandwichOfferFacade& sandwichOfferFacade) {
    store_ = &storeFacade;
    offers_ = &offerFacade;
    sandwich_ = &sandwichOfferFacade;
}

void SpecialOfferGroup::OnEnable() {
    ShopDialogGroupWidget::OnEnable();
    // Without an injected store there is nothing to subscribe to or set up yet.
    if (store_ == nullptr) {
        return;
    }
    // The product id is ignored: after any purchase the offers are asked again.
    purchased_ = engine::ScopedSubscription(store_->Purchaser().OnPurchased(),
                                            [this](StoreProductTypeId) { CheckVisibility(); });
    Setup();
}

void SpecialOfferGroup::OnDisable() {
    // No purchase reaches a disabled group; OnEnable subscribes anew.
    purchased_.Reset();
    ShopDialogGroupWidget::OnDisable();
}

void SpecialOfferGroup::Setup() {
    CheckVisibility();
    if (ScavengersBoostOfferWidget* card = scavengersBoost.Get()) {
        card->Setup();
    }
    if (TripleDamageOfferWidget* card = tripleDamage.Get()) {
        card->Setup();
    }
    if (SandwichOfferWidget* card = sandwichOfferWidget.Get()) {
        const bool shown = SandwichShowable();
        if (shown) {
            // The card gets its offer before it is activated, and only when that offer can be
            // shown.
            card->Setup(sandwich_->CurrentOfferTypeId());
        }
        card->gameObject()->SetActive(shown);
    }
}

void SpecialOfferGroup::UpdateView() {
    ShopDialogGroupWidget::UpdateView();
    if (offers_ == nullptr) {
        return;
    }
    if (!gameObject()->ActiveSelf()) {
        CheckVisibility();  // shown again, its enabling sets it up
        return;
    }
    Setup();
}

void SpecialOfferGroup::Process() {
    if (offers_ == nullptr) {
        return;
    }
    CheckVisibility();
}

void SpecialOfferGroup::CheckVisibility() {
    bool any = false;
    for (const int kind : kSpecialOffers) {
        // Stops asking at the first displayable offer: if 6 can be shown, the rest aren't queried.
        any = any || offers_->CanBeDisplayed(static_cast<OfferTypeId>(kind));
    }
    // The card stands beside the group on the page, so it is hidden here too.
    SandwichOfferWidget* card = sandwichOfferWidget.Get();
    // This check only hides the card. Showing it is left to Setup, which must give it the current
    // offer first.
    if (card != nullptr && card->gameObject()->ActiveSelf() && !SandwichShowable()) {
        card->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(any);
}

bool SpecialOfferGroup::SandwichShowable() {
    const OfferTypeId current = sandwich_->CurrentOfferTypeId();
    // Unknown is ruled out first, so the facade is asked only about an actual offer.
    return current != OfferTypeId::Unknown && offers_->CanBeDisplayed(current);
}

}  // namespace game

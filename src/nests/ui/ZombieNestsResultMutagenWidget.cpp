/*
 * Shows the run's mutagen in one of three views: incomplete, default or boosted. Setup chooses
 * from the run's progress and the boosters in the inventory, while a purchase reported by the
 * store can switch to the boosted items later without another Setup. Amounts are read from the
 * core facade whenever a view is filled, not cached. The subscriptions need the services from
 * Construct and last until OnDisable.
 */
#include "nests/ui/ZombieNestsResultMutagenWidget.h"

#include <string>

#include "engine/di/Instantiator.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/run/IZombieNestsGameplayServices.h"
#include "persistence/records/Resource.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// An unset scene reference makes the call do nothing, so callers need no checks of their own.
// SetText below follows the same rule.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* target = text.Get()) {
        target->SetText(std::move(value));
    }
}

}  // namespace

void ZombieNestsResultMutagenWidget::Describe(engine::Schema<ZombieNestsResultMutagenWidget>& s) {
    using W = ZombieNestsResultMutagenWidget;
    s.Field("defaultState", &W::defaultState);
    s.Field("defaultStateItemsParent", &W::defaultStateItemsParent);
    s.Field("boostedStateItemsParent", &W::boostedStateItemsParent);
    s.Field("incompleteState", &W::incompleteState);
    s.Field("multiplierSticker", &W::multiplierSticker);
    s.Field("boostMutagenButtonParent", &W::boostMutagenButtonParent);
    s.Field("collectedMutagenText", &W::collectedMutagenText);
    s.Field("multipliedMutagenText", &W::multipliedMutagenText);
    s.Field("boostedMutagenText", &W::boostedMutagenText);
    s.Field("incompleteStateMutagenText", &W::incompleteStateMutagenText);
    s.Field("boostMutagenButton", &W::boostMutagenButton);
}

void ZombieNestsResultMutagenWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ZombieNestsResultMutagenWidget::Construct);
}

void ZombieNestsResultMutagenWidget::Construct(IZombieNestsCoreFacade& core,
                                               IZombieNestsGameplayServices& gameplay,
                                               IOfferFacade& offers, IInventory& inventory,
                                               IStoreFacade& store) {
    core_ = &core;
    gameplay_ = &gameplay;
    offers_ = &offers;
    inventory_ = &inventory;
    store_ = &store;
    // The widget can be enabled before its services arrive, and OnEnable then returns early.
    // Running it again here makes up for the missed subscriptions.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void ZombieNestsResultMutagenWidget::OnEnable() {
    if (store_ == nullptr) {
        return;
    }
    // Clearing first keeps one subscription per event when OnEnable runs again; otherwise a single
    // click could call ShowOffer twice.
    subscriptions_.Clear();
    if (Button* button = boostMutagenButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] { offers_->ShowOffer(kBoostersOffer); });
    }
    subscriptions_.Add(store_->Purchaser().OnPurchased(),
                       [this](StoreProductTypeId product) { OnPurchased(product); });
}

int ZombieNestsResultMutagenWidget::Level() {
    return core_->GlobalProgress().GetCurrentLevel();
}

void ZombieNestsResultMutagenWidget::Setup() {
    if (core_ == nullptr) {
        return;
    }
    const int collected = core_->GlobalProgress().GetCurrentNestCollectedMutagen();
    // A run not won ends here, before the inventory is consulted, so owning a booster does not
    // change its view. With 30 collected of 50 the text reads 30/50, only the 30 in yellow.
    if (!gameplay_->GameplayProgressService().IsAllCurrentLevelMutagenCollected()) {
        SetActive(defaultState, false);
        SetActive(multiplierSticker, false);
        SetActive(incompleteState, true);
        SetText(incompleteStateMutagenText,
                "<color=yellow>" + std::to_string(collected) + "</color>/" +
                    std::to_string(core_->Calculator().CalculateTotalMutagensToCollect(Level())));
        return;
    }
    SetActive(defaultState, true);
    SetActive(multiplierSticker, true);
    SetActive(incompleteState, false);
    // A missing resource record and an amount of zero both count as having no booster.
    const Resource* boosters = inventory_->GetResource(kBoosterKey);
    if (boosters != nullptr && boosters->Amount() > 0) {
        ShowBoosted();
    } else {
        ShowDefault();
    }
}

void ZombieNestsResultMutagenWidget::ShowDefault() {
    SetText(collectedMutagenText,
            std::to_string(core_->GlobalProgress().GetCurrentNestCollectedMutagen()));
    SetText(multipliedMutagenText,
            "<color=yellow>" +
                std::to_string(core_->Calculator().CalculateBoostedMutagenAmount(Level())) +
                "</color>");
}

void ZombieNestsResultMutagenWidget::ShowBoosted() {
    // Only the item groups and the boost button change; defaultState and incompleteState stay as
    // Setup left them.
    SetActive(defaultStateItemsParent, false);
    SetActive(boostMutagenButtonParent, false);
    SetActive(boostedStateItemsParent, true);
    SetText(boostedMutagenText,
            std::to_string(core_->Calculator().CalculateBoostedMutagenAmount(Level())));
}

void ZombieNestsResultMutagenWidget::OnPurchased(StoreProductTypeId product) {
    // Other products leave the view alone. The switch relies on the event itself and does not read
    // the inventory, so it does not matter whether the booster has been credited yet.
    if (product == StoreProductTypeId::MutagenBoosters) {
        ShowBoosted();
    }
}

}  // namespace game

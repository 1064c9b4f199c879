/*
 * Fills one column with a single pooled button for the first unbought product of an offer, and
 * refills it after each purchase. Setup clears the column and runs PackRoutine, which picks the
 * product and waits for the pool. The button's purchase callback leads to OnPackPurchased, which
 * tells the owner, clears the column and starts ReplaceBoughtPack. Since the wait can be
 * overtaken, fill_ numbers the attempts, and only the newest may keep its button. ConstructColumn
 * has to run before any button can be made.
 */
#include "shop/ui/EnhancerPacksWidget.h"

#include <string>
#include <utility>

#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/TransformExtensions.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/ui/EnhancerPackButton.h"

namespace game {

void EnhancerPacksWidget::Describe(engine::Schema<EnhancerPacksWidget>& s) {
    s.Field("content", &EnhancerPacksWidget::content);
}

void EnhancerPacksWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &EnhancerPacksWidget::ConstructColumn);
}

void EnhancerPacksWidget::ConstructColumn(IUiPool& uiPool, IConfigsService& configsService,
                                          IOfferFacade& offerFacade, IOfferServices& offerServices,
                                          IStoreFacade& storeFacade) {
    uiPool_ = &uiPool;
    configs_ = &configsService;
    offers_ = &offerFacade;
    offerServices_ = &offerServices;
    store_ = &storeFacade;
}

engine::Task<void> EnhancerPacksWidget::Setup(OfferTypeId offerTypeId,
                                              std::function<void()> onPurchase) {
    // Clearing comes first because PackRoutine can return before it takes a number of its own. The
    // bump in Cleanup still keeps a pending take for the former offer from landing here.
    Cleanup();
    offerTypeId_ = offerTypeId;
    onPurchase_ = std::move(onPurchase);
    co_await PackRoutine();
}

void EnhancerPacksWidget::Cleanup() {
    // Bumped even when no button is held, as one may still be on its way from the pool.
    ++fill_;
    if (enhancerPackButton_ != nullptr && uiPool_ != nullptr) {
        uiPool_->Put(enhancerPackButton_);
    }
    enhancerPackButton_ = nullptr;
}

engine::Task<EnhancerPackButton*> EnhancerPacksWidget::PackRoutine() {
    if (uiPool_ == nullptr) {
        co_return nullptr;
    }
    const auto products = offerServices_->Info().GetStoreProductConfigs(offerTypeId_);
    const ConfigPtr<OfferConfig> offer = configs_->GetOfferConfigByType(offerTypeId_);
    if (!offer || !offers_->CanBeDisplayed(offerTypeId_)) {
        uiPool_->Put(this);
        co_return nullptr;
    }
    std::shared_ptr<const StoreProductConfig> unbought;
    // Null entries are passed over and the given order decides: with the first of three products
    // bought, the second is picked. The shared pointer keeps that config alive through the wait
    // below.
    for (const auto& product : products) {
        if (product && !store_->IsPurchased(product->type)) {
            unbought = product;
            break;
        }
    }
    if (!unbought) {
        co_return nullptr;
    }
    // From a fresh widget, Setup's Cleanup makes fill_ 1 and this makes it 2. A second Setup
    // during the wait moves it to 3 and 4, so the first take resumes with 2 against 4 and returns
    // its button.
    const int fill = ++fill_;
    const engine::LifetimeWatch alive = Watch();
    EnhancerPackButton* button = co_await uiPool_->TakeEnahncerPackButton();
    // Must precede every use of a member, since the widget may have been destroyed during the
    // wait.
    if (alive.Expired()) {
        co_return nullptr;
    }
    if (button == nullptr) {
        engine::log::Error("[EnhancerPacksWidget] No pack button for " + EnumText(offerTypeId_));
        co_return nullptr;
    }
    if (fill != fill_) {
        uiPool_->Put(button);
        co_return nullptr;
    }
    button->gameObject()->SetName("Enhancer_Pack_" + unbought->identifier);
    engine::Transform* parent = content.Get() != nullptr ? content.Get() : transform();
    button->transform()->SetParent(parent, false);
    Extensions::ResetLocal(*button->transform());
    button->gameObject()->SetActive(true);
    button->Setup(offer, unbought, [this] { OnPackPurchased(); });
    enhancerPackButton_ = button;
    co_return button;
}

void EnhancerPacksWidget::OnPackPurchased() {
    if (onPurchase_) {
        onPurchase_();
    }
    // Runs after the owner's callback and before the refill, so the bought button is back in the
    // pool when the next one is requested.
    Cleanup();
    ReplaceBoughtPack().Forget();
}

engine::Task<void> EnhancerPacksWidget::ReplaceBoughtPack() {
    const engine::LifetimeWatch alive = Watch();
    // Null means there is nothing to animate: no product left, no button, or a newer fill. Setup
    // calls PackRoutine directly, so a first fill appears without the clip.
    EnhancerPackButton* next = co_await PackRoutine();
    if (!alive.Expired() && next != nullptr) {
        next->PlayAppearAnimation();
    }
}

}  // namespace game

/*
 * Builds one pooled column per entry of kColumns while the enhancer feature is unlocked, and
 * switches the "no more offers" panel. Enabling the group and the weekly reset both go through
 * Setup, which returns the old columns and starts one ColumnRoutine per type without waiting for
 * them. Cleanup advances build_, and a routine whose number no longer matches gives its column
 * back. Purchases in a column come back through CheckAvailability, which asks the offer facade
 * rather than the columns.
 */
#include "shop/ui/EnhancerShopGroup.h"

#include <algorithm>

#include "assets/pools/IUiPool.h"
#include "config/records/FeatureUnlockConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStoreResetService.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/TransformExtensions.h"
#include "shop/ui/EnhancerPacksWidget.h"

namespace game {

void EnhancerShopGroup::Describe(engine::Schema<EnhancerShopGroup>& s) {
    s.Base<ShopDialogGroupWidget>();
    s.Field("noMoreOffers", &EnhancerShopGroup::noMoreOffers);
    s.Field("content", &EnhancerShopGroup::content);
}

void EnhancerShopGroup::InjectFrom(engine::IInstantiator& instantiator) {
    ShopDialogGroupWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &EnhancerShopGroup::ConstructGroup);
}

void EnhancerShopGroup::ConstructGroup(IUiPool& uiPool, IConfigsService& configsService,
                                       IStoreFacade& storeFacade, IOfferFacade& offerFacade,
                                       IFeatureUnlocks& featureUnlocks) {
    uiPool_ = &uiPool;
    configs_ = &configsService;
    store_ = &storeFacade;
    offers_ = &offerFacade;
    unlocks_ = &featureUnlocks;
}

void EnhancerShopGroup::OnEnable() {
    ShopDialogGroupWidget::OnEnable();
    // ConstructGroup sets all the services together, so this one check also covers the pool,
    // offers and unlocks that Setup uses.
    if (store_ == nullptr) {
        return;
    }
    // Subscribed before Setup, which may deactivate the group: an OnDisable run from there then
    // finds the subscription in place and drops it.
    weeklyReset_ = engine::ScopedSubscription(store_->Reset().OnWeeklyReset(), [this] { Setup(); });
    Setup();
}

void EnhancerShopGroup::OnDisable() {
    weeklyReset_.Reset();
    ShopDialogGroupWidget::OnDisable();
}

void EnhancerShopGroup::Setup() {
    Cleanup();
    if (!unlocks_->IsUnlocked(FeatureTypeId::Enhancer)) {
        gameObject()->SetActive(false);
        return;
    }
    // Read after Cleanup has advanced it. If the columns start with build 1 and a reset comes
    // while they wait, build_ becomes 2 and each late column goes back to the pool.
    const int build = build_;
    for (OfferTypeId type : kColumns) {
        ColumnRoutine(type, build).Forget();
    }
    CheckAvailability();
}

engine::Task<void> EnhancerShopGroup::ColumnRoutine(OfferTypeId type, int build) {
    const engine::LifetimeWatch alive = Watch();
    EnhancerPacksWidget* column = co_await uiPool_->TakeEnhancerPacksWidget();
    // Checked before build_ or the pool is read, because both belong to this object.
    if (alive.Expired()) {
        co_return;
    }
    if (column == nullptr) {
        engine::log::Error("[EnhancerShopGroup] No column for " + EnumText(type));
        co_return;
    }
    // A cleanup since the take: this column belongs to no build.
    if (build != build_) {
        uiPool_->Put(column);
        co_return;
    }
    // Recorded before the column's own Setup is awaited, so a Cleanup during that wait still finds
    // the column and returns it.
    packWidgets_[type] = column;
    engine::Transform* parent = content.Get() != nullptr ? content.Get() : transform();
    column->transform()->SetParent(parent, false);
    Extensions::ResetLocal(*column->transform());
    co_await column->Setup(type, [this] { CheckAvailability(); });
}

void EnhancerShopGroup::Cleanup() {
    ++build_;
    for (const auto& [type, column] : packWidgets_) {
        // The column gives back its own button and cancels a pending fill before it goes to the
        // pool itself.
        column->Cleanup();
        uiPool_->Put(column);
    }
    packWidgets_.clear();
}

void EnhancerShopGroup::CheckAvailability() {
    engine::GameObject* panel = noMoreOffers.Get();
    if (panel == nullptr || offers_ == nullptr) {
        return;
    }
    // One displayable type is enough to hide the panel; it shows only when all three are refused.
    const bool any = std::any_of(kColumns.begin(), kColumns.end(), [this](OfferTypeId type) {
        return offers_->CanBeDisplayed(type);
    });
    panel->SetActive(!any);
}

void EnhancerShopGroup::UpdateView() {
    ShopDialogGroupWidget::UpdateView();
    // Hidden while the enhancer was locked: its enabling sets it up once it is unlocked.
    if (unlocks_ != nullptr && !gameObject()->ActiveSelf() &&
        unlocks_->IsUnlocked(FeatureTypeId::Enhancer)) {
        gameObject()->SetActive(true);
    }
}

}  // namespace game

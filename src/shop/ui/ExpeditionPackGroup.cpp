/*
 * Builds a row of pooled pages, one per expedition offer in zone order, and keeps the group active
 * only while it has a page to show. Enabling the group starts Setup, which returns the old pages
 * and takes new ones one at a time. build_ lets a newer Setup cancel an older one, and building_
 * keeps UpdateView from judging a half-built row. A successful purchase opens the summary, moves
 * the pager and ends in UpdateView, which may hide the group.
 */
#include "shop/ui/ExpeditionPackGroup.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "config/records/ExpeditionPackData.h"
#include "config/records/OfferConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/utils/TransformExtensions.h"
#include "shop/ui/ExpeditionPackButton.h"
#include "shop/ui/pagination/HorizontalPagination.h"
#include "ui/widgets/RewardPackTiles.h"

namespace game {
namespace {

std::vector<std::shared_ptr<const OfferConfig>> ExpeditionOffersByZone(
    const IConfigsService& configs) {
    std::vector<std::shared_ptr<const OfferConfig>> offers;
    for (const auto& offer : configs.GetOfferConfigs()) {
        if (offer && offer->IsExpeditionOffer()) {
            offers.push_back(offer);
        }
    }
    // The sort is stable, so offers of the same zone keep their config order: zones 3, 1, 3 become
    // 1, 3, 3 with the earlier 3 still ahead.
    std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->expeditionSetup.requiresExpeditionZone) <
               static_cast<int>(b->expeditionSetup.requiresExpeditionZone);
    });
    return offers;
}

// The resources a pack gives, as the purchase summary lists them.
ExpeditionPackData BoughtItems(const StoreProductConfig& product) {
    ExpeditionPackData data;
    for (const RewardPack& reward : product.rewardPacks) {
        const ResourceBaseConfig* resource = reward.resourceConfig.Get();
        // Rewards of other types, or with no resource behind them, are left out of the summary, so
        // the list can be shorter than the pack or empty.
        if (reward.rewardType != RewardType::Resource || resource == nullptr) {
            continue;
        }
        ResourceHolder item;
        item.key = resource->key;
        item.count = reward.amount;
        data.items.push_back(std::move(item));
    }
    return data;
}

}  // namespace

void ExpeditionPackGroup::Describe(engine::Schema<ExpeditionPackGroup>& s) {
    s.Base<ShopDialogGroupWidget>();
    s.Field("pagination", &ExpeditionPackGroup::pagination);
    s.Field("purchasedWidget", &ExpeditionPackGroup::purchasedWidget);
}

void ExpeditionPackGroup::InjectFrom(engine::IInstantiator& instantiator) {
    ShopDialogGroupWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionPackGroup::ConstructGroup);
}

void ExpeditionPackGroup::ConstructGroup(IConfigsService& configsService, IUiPool& uiPool,
                                         IOfferFacade& offerFacade) {
    configs_ = &configsService;
    uiPool_ = &uiPool;
    offers_ = &offerFacade;
}

void ExpeditionPackGroup::OnEnable() {
    ShopDialogGroupWidget::OnEnable();
    if (configs_ != nullptr) {
        Setup().Forget();
    }
}

void ExpeditionPackGroup::ReturnPages() {
    // Covers only recorded pages; a page still being taken is returned by its own Setup when it
    // finds itself outdated.
    for (ExpeditionPackButton* button : packButtons_) {
        uiPool_->Put(button);
    }
    packButtons_.clear();
}

engine::Task<void> ExpeditionPackGroup::Setup() {
    const engine::LifetimeWatch alive = Watch();
    const int build = ++build_;
    // Set before the pages are returned: with packButtons_ empty, an UpdateView during the waits
    // would find no active page and hide the group.
    building_ = true;
    ReturnPages();
    HorizontalPagination* pager = pagination.Get();
    for (const auto& offer : ExpeditionOffersByZone(*configs_)) {
        // Each take is awaited before the next begins, so pages are added in zone order however
        // long a take lasts.
        ExpeditionPackButton* button = co_await uiPool_->TakeExpeditionPackButton();
        if (alive.Expired()) {
            co_return;
        }
        // Two overlapping runs hold 1 and 2 while build_ is 2, so the first returns its page and
        // stops. It leaves building_ set, because the newer run is still working and will clear
        // it.
        if (build != build_) {
            if (button != nullptr) {
                uiPool_->Put(button);
            }
            co_return;
        }
        if (button == nullptr) {
            engine::log::Error("[ExpeditionPackGroup] No expedition pack page for offer " +
                               offer->name);
            // One missing page does not end the build; the remaining offers still get theirs.
            continue;
        }
        button->transform()->SetParent(pager != nullptr ? &pager->PageParent() : transform(),
                                       false);
        // A page back from the pool keeps its old place in the row: pages follow the zones.
        button->transform()->SetAsLastSibling();
        Extensions::ResetLocal(*button->transform());
        button->Setup(*offer,
                      [this, button](PurchaseResult result) { OnPurchase(result, *button); });
        packButtons_.push_back(button);
    }
    // Cleared before UpdateView, which would otherwise return early and leave the group's
    // visibility undecided.
    building_ = false;
    UpdateView();
    if (pager != nullptr) {
        pager->GoToPack(0, true);
    }
}

// Asks about the offers instead of the pages, as the pages of a hidden group date from its last
// build.
bool ExpeditionPackGroup::AnyOfferDisplayable() const {
    for (const auto& offer : ExpeditionOffersByZone(*configs_)) {
        if (offers_->CanBeDisplayed(offer->offerType)) {
            return true;
        }
    }
    return false;
}

void ExpeditionPackGroup::UpdateView() {
    ShopDialogGroupWidget::UpdateView();
    if (configs_ == nullptr) {
        return;
    }
    // Hidden, it is set up again by its enabling once a pack can be offered.
    if (!gameObject()->ActiveSelf()) {
        gameObject()->SetActive(AnyOfferDisplayable());
        return;
    }
    if (building_) {
        return;
    }
    if (HorizontalPagination* pager = pagination.Get()) {
        pager->UpdateNavigation(false);
    }
    // A page counts by its own active flag, which its Setup and a successful purchase set. An
    // empty row gives false and hides the group.
    const bool anyPage = std::any_of(
        packButtons_.begin(), packButtons_.end(),
        [](const ExpeditionPackButton* button) { return button->gameObject()->ActiveSelf(); });
    gameObject()->SetActive(anyPage);
}

// By now the page has hidden itself, so the navigation update and the page count below already
// leave it out.
void ExpeditionPackGroup::OnPurchase(PurchaseResult result, const ExpeditionPackButton& page) {
    if (result != PurchaseResult::Success) {
        return;
    }
    OfferPurchasedWidget* summary = purchasedWidget.Get();
    // The summary is optional, and without it the purchase still updates the pager and the group.
    if (summary != nullptr && page.Product() != nullptr) {
        summary->Open(BoughtItems(*page.Product()));
    }
    if (HorizontalPagination* pager = pagination.Get()) {
        pager->UpdateNavigation(false);
        pager->GoToCurrent();
    }
    UpdateView();
}

}  // namespace game

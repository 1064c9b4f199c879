/*
 * Runs an offer dialog with one product per page. Open stores the products, shows the first, gives
 * the pagination widget the page count and opens the dialog. While the dialog is enabled, page
 * events go through OnPageChanged to Setup, which rebinds the button, sticker and rewards to the
 * page's product. The rewards load in a task that isn't awaited and spring in when it resumes.
 * Tick, called from Update, closes the dialog once the offer's time is depleted.
 */
#include "shop/offers/dialogs/PagedOfferDialog.h"

#include <string>
#include <utility>

#include "config/records/StoreProductConfig.h"
#include "economy/ui/RewardPackWidget.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "foundation/utils/EnumInfo.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/IOffersTimeService.h"
#include "shop/offers/ui/OfferPaginationWidget.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"

namespace game {
namespace {

// Completes what moves the transform, then springs its scale by 0.15 on every axis.
void PunchPagedOfferText(engine::Transform& shown, float delay) {
    // Finishing the earlier tween first keeps quick page turns from stacking a new punch on a
    // half-sprung scale.
    engine::TweenManager::Current().CompleteTarget(&shown);
    engine::DoPunchScale(shown, engine::Vector3(0.15F, 0.15F, 0.15F), 0.23F, 10, 1.0F)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetDelay(delay);
}

}  // namespace

void PagedOfferDialog::Describe(engine::Schema<PagedOfferDialog>& s) {
    s.Base<OfferDialog>();
    s.Field("purchaseButton", &PagedOfferDialog::purchaseButton);
    s.Field("rewardGridWidget", &PagedOfferDialog::rewardGridWidget);
    s.Field("paginationWidget", &PagedOfferDialog::paginationWidget);
    s.Field("stickerWidget", &PagedOfferDialog::stickerWidget);
    s.Field("valueText", &PagedOfferDialog::valueText);
}

void PagedOfferDialog::OnEnable() {
    if (OfferPaginationWidget* pages = paginationWidget.Get()) {
        // The callback captures this, so the subscription is held only until OnDisable resets it.
        pageChanged_ = engine::ScopedSubscription(pages->OnPageChanged,
                                                  [this](int index) { OnPageChanged(index); });
    }
}

void PagedOfferDialog::OnDisable() {
    pageChanged_.Reset();
}

void PagedOfferDialog::Open(const std::vector<ProductPtr>& configs) {
    // The stored list is replaced even by an empty one; Configs() is then empty too, and a later
    // page event fails the range check.
    configs_ = configs;
    if (configs_.empty()) {
        engine::log::Error("No configs found for offer type: " + EnumText(OfferType()));
        return;
    }
    // The first pack is shown directly, without waiting for a page event.
    Setup(configs_.front());
    if (OfferPaginationWidget* pages = paginationWidget.Get()) {
        pages->Setup(static_cast<int>(configs_.size())).Forget();
    }
    // By now SetupPage has already run for the first pack, so a subclass can build on it here.
    BeforeOpenPages();
    Dialog::Open();
}

void PagedOfferDialog::OnPageChanged(int pageIndex) {
    // With three packs the valid indices are 0 to 2; -1 or 3 is logged and the current page stays.
    if (pageIndex < 0 || pageIndex >= static_cast<int>(configs_.size())) {
        engine::log::Error("[" + Name() + "] No page " + std::to_string(pageIndex) + " among " +
                           std::to_string(configs_.size()));
        return;
    }
    Setup(configs_[static_cast<std::size_t>(pageIndex)]);
    if (engine::Text* value = valueText.Get()) {
        PunchPagedOfferText(*value->transform(), 0.05F);
    }
    if (OfferPurchaseButton* button = purchaseButton.Get()) {
        if (engine::Text* label = button->LabelText()) {
            PunchPagedOfferText(*label->transform(), 0.0F);
        }
    }
}

void PagedOfferDialog::Setup(const ProductPtr& config) {
    if (OfferPurchaseButton* button = purchaseButton.Get()) {
        button->Setup(config, [this](PurchaseResult result) { OnPurchase(result); }, {});
    }
    if (OfferStickerWidget* sticker = stickerWidget.Get()) {
        sticker->Setup(config);
    }
    SetupPage(config);
    ShowRewards(config).Forget();
}

// The product is taken by value so that the coroutine owns its reference and doesn't depend on the
// caller's.
engine::Task<void> PagedOfferDialog::ShowRewards(ProductPtr config) {
    OfferRewardsGridWidget* grid = rewardGridWidget.Get();
    if (grid == nullptr) {
        co_return;
    }
    // Taken before the await, because the grid may be destroyed while its setup is suspended.
    // After resuming, the code touches the grid and its widgets but no member of the dialog.
    const engine::LifetimeWatch alive = grid->Watch();
    co_await grid->Setup(OfferType(), std::move(config));
    if (alive.Expired()) {
        co_return;
    }
    const std::vector<RewardPackWidget*>& widgets = grid->GetRewardPackWidgets();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        // A null widget is skipped but keeps its place in the stagger, since the delays come from
        // the index.
        if (widgets[i] == nullptr) {
            continue;
        }
        const auto step = static_cast<float>(i);
        engine::Transform& shown = *widgets[i]->transform();
        // Any running tween is completed before the scale is zeroed; done the other way round,
        // completing it could undo the zero.
        engine::TweenManager::Current().CompleteTarget(&shown);
        shown.SetLocalScale(engine::Vector3::zero);
        engine::DoScale(shown, 1.0F, 0.23F)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true)
            .SetDelay(0.03F * step);
        const float turn = engine::Random::Range(0, 2) == 1 ? -5.0F : 5.0F;
        // The turn is staggered half as tightly as the scale: widget 0 scales at 0 s and turns at
        // 0.015 s, widget 3 scales at 0.09 s and turns at 0.06 s.
        engine::DoPunchRotation(shown, engine::Vector3(0.0F, 0.0F, turn), 0.2F, 10, 1.0F)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true)
            .SetDelay(0.015F * step + 0.015F);
    }
}

void PagedOfferDialog::Tick() {
    // Until ConstructPages has supplied the offer services, this check is skipped and the dialog
    // stays open.
    if (IsActive() && offers_ != nullptr && offers_->Time().IsTimeDepleted(OfferType())) {
        Close();
    }
}

}  // namespace game

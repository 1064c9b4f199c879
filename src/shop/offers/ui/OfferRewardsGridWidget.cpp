/*
 * Fills a grid with one pooled widget for each reward pack of a product. Setup first hands back
 * the widgets of the previous product, then converts each pack to an item pack, takes a matching
 * widget from the pool and places it. The list of placed widgets is both what callers can read and
 * what the next Setup returns to the pool.
 */
#include "shop/offers/ui/OfferRewardsGridWidget.h"

#include <string>
#include <utility>

#include "assets/pools/IUiPool.h"
#include "config/records/ItemPacks.h"
#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "economy/ui/RewardPackWidget.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/TransformExtensions.h"

namespace game {

void OfferRewardsGridWidget::Describe(engine::Schema<OfferRewardsGridWidget>& s) {
    s.Field("content", &OfferRewardsGridWidget::content);
}

void OfferRewardsGridWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OfferRewardsGridWidget::Construct);
}

void OfferRewardsGridWidget::Construct(IUiPool& uiPool) {
    uiPool_ = &uiPool;
}

// The product is taken by value, so the coroutine shares its ownership and the reward packs stay
// alive across the waits in the loop.
engine::Task<void> OfferRewardsGridWidget::Setup(OfferTypeId offerTypeId,
                                                 std::shared_ptr<const StoreProductConfig> config) {
    if (uiPool_ == nullptr) {
        co_return;
    }
    // Done before the product is checked, so a null product or one without packs also gives up the
    // old widgets.
    uiPool_->Put(resourcePackRewards_);
    offerTypeId_ = offerTypeId;
    if (!config) {
        co_return;
    }
    if (config->rewardPacks.empty()) {
        engine::log::Warning("[OfferRewardsGridWidget] The product " + config->identifier +
                             " of the offer " + EnumText(offerTypeId) +
                             " has no reward packs: " + Name() + " stays empty");
        co_return;
    }
    const engine::LifetimeWatch alive = Watch();
    for (const RewardPack& reward : config->rewardPacks) {
        const std::unique_ptr<ItemPack> itemPack = reward.ToItemPack();
        // A pack that converts to nothing is skipped without ending the fill: three packs with one
        // such among them give two widgets.
        if (!itemPack) {
            continue;
        }
        // The pack's concrete type picks the widget: the cast yields null, hence false, for
        // anything but random equipment.
        const bool randomEquipment = dynamic_cast<const RandomEquipmentPack*>(itemPack.get());
        RewardPackWidget* widget =
            randomEquipment ? co_await uiPool_->TakeOfferRandomEquipmentRewardPack(offerTypeId)
                            : co_await uiPool_->TakeOfferRewardPack(offerTypeId);
        // The grid may have been destroyed during the wait, so this comes before any use of its
        // members, including the name in the error below.
        if (alive.Expired()) {
            co_return;
        }
        if (widget == nullptr) {
            engine::log::Error("[OfferRewardsGridWidget] No reward widget for the offer " +
                               EnumText(offerTypeId) + " in " + Name());
            co_return;
        }
        // Without a content transform the widget keeps the parent it came with, but is still reset
        // and filled.
        if (engine::Transform* parent = content.Get()) {
            widget->transform()->SetParent(parent, false);
        }
        Extensions::ResetLocal(*widget->transform());
        widget->Setup(*itemPack);
        resourcePackRewards_.push_back(widget);
    }
}

}  // namespace game

/*
 * Fills the premium offer for one skin, along with the grid of rewards inside it. Open sets up the
 * sticker, buy button, grid, texts and preview, and calls Dialog::Open last. The grid takes its
 * cells one by one from the UI pool in a coroutine that Open does not wait for, so cells may still
 * be arriving once the dialog is open. Without injected services the rewards, texts and preview
 * are left out; a missing template reference drops just its own part, except that the preview
 * falls back to the dialog's transform.
 */
#include "shop/offers/dialogs/skinspass/SkinsBattlepassOfferDialog.h"

#include <stdexcept>
#include <string>

#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "config/records/SkinConfig.h"
#include "config/records/SkinsBattlepassColumnConfig.h"
#include "config/records/StoreProductConfig.h"
#include "economy/ui/RewardPackWidget.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/TransformExtensions.h"
#include "shop/offers/dialogs/skinspass/SkinsBattlepassOfferRewards.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "ui/core/Button.h"

namespace game {

void SkinsBattlepassOfferRewardsGridWidget::Describe(
    engine::Schema<SkinsBattlepassOfferRewardsGridWidget>& s) {
    s.Field("content", &SkinsBattlepassOfferRewardsGridWidget::content);
}

// Construct runs after the base class's injection; until then uiPool_ is null and Setup returns at
// once.
void SkinsBattlepassOfferRewardsGridWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsBattlepassOfferRewardsGridWidget::Construct);
}

void SkinsBattlepassOfferRewardsGridWidget::Construct(IUiPool& uiPool) {
    uiPool_ = &uiPool;
}

engine::Task<void> SkinsBattlepassOfferRewardsGridWidget::Setup(
    std::shared_ptr<const SkinsBattlepassColumnConfig> column) {
    if (uiPool_ == nullptr) {
        co_return;
    }
    // The cells shown so far go back before the column is checked, so a null column clears the
    // grid instead of leaving the previous skin's rewards on it.
    uiPool_->Put(cells_);
    if (column == nullptr) {
        co_return;
    }
    // The widget can be destroyed while the coroutine waits for a cell. The watch is a local of
    // the coroutine, so it can still be asked afterwards, and once it has expired no member is
    // touched.
    const engine::LifetimeWatch alive = Watch();
    for (const auto& pack : MergeColumnRewards(column->rewards)) {
        RewardPackWidget* cell =
            co_await uiPool_->TakeOfferRewardPack(SkinsBattlepassOfferDialog::kOffer);
        if (alive.Expired()) {
            co_return;
        }
        // A missing cell ends the fill: the rewards after it are not listed, and the cells already
        // placed stay.
        if (cell == nullptr) {
            engine::log::Error("[SkinsBattlepassOfferRewardsGridWidget] No reward cell in " +
                               Name());
            co_return;
        }
        if (engine::Transform* parent = content.Get()) {
            cell->transform()->SetParent(parent, false);
        }
        // Reset after the parent is set, because local values are relative to the parent, and a
        // pooled cell may bring others from its last use.
        Extensions::ResetLocal(*cell->transform());
        cell->Setup(*pack);
        cells_.push_back(cell);
    }
}

void SkinsBattlepassOfferDialog::Describe(engine::Schema<SkinsBattlepassOfferDialog>& s) {
    using D = SkinsBattlepassOfferDialog;
    s.Base<OfferDialog>();
    s.Field("purchaseButton", &D::purchaseButton);
    s.Field("stickerWidget", &D::stickerWidget);
    s.Field("rewardGrid", &D::rewardGrid);
    s.Field("descriptionText", &D::descriptionText);
    s.Field("skinNameText", &D::skinNameText);
    s.Field("previewParent", &D::previewParent);
}

void SkinsBattlepassOfferDialog::InjectFrom(engine::IInstantiator& instantiator) {
    OfferDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsBattlepassOfferDialog::Construct);
}

void SkinsBattlepassOfferDialog::Construct(ILocalizationService& localizationService,
                                           IConfigsService& configsService, IUiPool& uiPool) {
    localization_ = &localizationService;
    configs_ = &configsService;
    uiPool_ = &uiPool;
}

// The preview is cancelled first, then the base class handles the disabling.
void SkinsBattlepassOfferDialog::OnDisable() {
    preview_.Cancel();
    OfferDialog::OnDisable();
}

void SkinsBattlepassOfferDialog::Open(SkinTypeId skin,
                                      std::shared_ptr<const StoreProductConfig> product) {
    skin_ = skin;
    if (OfferStickerWidget* sticker = stickerWidget.Get()) {
        sticker->Setup(product);
    }
    if (OfferPurchaseButton* buy = purchaseButton.Get()) {
        // Whatever the purchase reports, the offer has done its part.
        buy->Setup(product, [this](PurchaseResult) { Close(); }, {});
    }
    if (configs_ != nullptr) {
        std::shared_ptr<const SkinsBattlepassColumnConfig> column;
        // A skin without a column arrives here as std::out_of_range. It is logged and column stays
        // null, so the grid is cleared and the rest of the dialog still opens.
        try {
            column = configs_->GetSkinsBattlepassColumnConfig(skin);
        } catch (const std::out_of_range& missing) {
            engine::log::Error(std::string("[SkinsBattlepassOfferDialog] ") + missing.what());
        }
        if (SkinsBattlepassOfferRewardsGridWidget* grid = rewardGrid.Get()) {
            // Open is no coroutine and cannot await the fill, so the task is left to run by
            // itself. Setup takes the shared pointer by value, which keeps the column alive after
            // this local one is gone.
            grid->Setup(column).Forget();
        }
        const auto config = configs_->GetSkinConfig(skin);
        // Construct sets localization_ together with configs_, so the check on configs_ above
        // covers both.
        const std::string name =
            config != nullptr ? localization_->GetLocalizedString(config->displayName) : "";
        if (engine::Text* title = skinNameText.Get()) {
            title->SetText(name + " " + localization_->GetLocalizedString("SKIN"));
        }
        if (engine::Text* description = descriptionText.Get()) {
            description->SetText(
                localization_->GetLocalizedString("PREMIUM_SKIN_DESCRIPTION", {name}));
        }
    }
    if (uiPool_ != nullptr) {
        engine::Transform* parent =
            previewParent.Get() != nullptr ? previewParent.Get() : transform();
        preview_.Show(*uiPool_, skin, *parent, Watch());
    }
    Dialog::Open();
}

}  // namespace game

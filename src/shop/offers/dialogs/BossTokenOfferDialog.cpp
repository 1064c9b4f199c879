/*
 * Shows the boss-token offer and keeps its timer, amount label and buy button in step with the
 * purchase limit. Open fills in what depends on the product, then Tick refreshes what depends on
 * the limit. While the dialog is enabled, it is registered with the update service, so the limit
 * is checked again and again and the view changes without reopening. Services arrive by injection
 * and are held as pointers that are null until then.
 */
#include "shop/offers/dialogs/BossTokenOfferDialog.h"

#include <utility>

#include "config/records/StoreProductConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStoreTimeService.h"
#include "foundation/frame/IUpdateService.h"
#include "foundation/utils/TimeHelper.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/dialogs/BossOfferPurchaseButton.h"
#include "shop/offers/dialogs/ProductOfferWidgets.h"
#include "shop/offers/ui/OfferPurchaseLimitWidget.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"

namespace game {

void BossTokenOfferDialog::Describe(engine::Schema<BossTokenOfferDialog>& s) {
    s.Base<OfferDialog>();
    // The strings are the names under which the schema knows the members. They are separate from
    // the C++ names, so renaming a member does not change its key.
    s.Field("purchaseLimitWidget", &BossTokenOfferDialog::purchaseLimitWidget);
    s.Field("rewardGridWidget", &BossTokenOfferDialog::rewardGridWidget);
    s.Field("stickerWidget", &BossTokenOfferDialog::stickerWidget);
    s.Field("purchaseButton", &BossTokenOfferDialog::purchaseButton);
    s.Field("timerText", &BossTokenOfferDialog::timerText);
    s.Field("availableAmountText", &BossTokenOfferDialog::availableAmountText);
    s.Field("gridLayoutGroup", &BossTokenOfferDialog::gridLayoutGroup);
}

void BossTokenOfferDialog::InjectFrom(engine::IInstantiator& instantiator) {
    // Base injection runs first, then this class's own services through ConstructBossToken.
    OfferDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BossTokenOfferDialog::ConstructBossToken);
}

void BossTokenOfferDialog::ConstructBossToken(IOfferServices& offers, IStoreFacade& storeFacade,
                                              ILocalizationService& localizationService,
                                              IUpdateService& updateService) {
    offers_ = &offers;
    storeFacade_ = &storeFacade;
    localizationService_ = &localizationService;
    updateService_ = &updateService;
}

void BossTokenOfferDialog::Open(std::shared_ptr<const StoreProductConfig> config) {
    // The config is used by several steps and given away only at the buy button. Moving that step
    // up would leave the later ones with an empty pointer.
    FillRewardGrid(rewardGridWidget, OfferType(), config);
    if (OfferPurchaseLimitWidget* limit = purchaseLimitWidget.Get()) {
        limit->Setup(OfferType());
    }
    SetupSticker(stickerWidget, config);
    if (engine::GridLayoutGroup* layout = gridLayoutGroup.Get()) {
        // Four columns from kFourColumnRewards packs upward, three below that. Without a config
        // the test is false before the packs are read, which also gives three.
        const bool many =
            config && static_cast<int>(config->rewardPacks.size()) >= kFourColumnRewards;
        layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        layout->SetConstraintCount(many ? 4 : 3);
    }
    SetupBuyButton(*this, purchaseButton, std::move(config));
    Dialog::Open();
    // Refreshes once at the end of opening, so the timer, label and button match the limit without
    // waiting for the next update.
    Tick();
}

void BossTokenOfferDialog::Tick() {
    // Until injection has run there is no limit to ask about, so the view is left as it is.
    if (offers_ == nullptr) {
        return;
    }
    // Read once and used for all three widgets, so they agree: when the limit is reached, the
    // timer shows, the amount label hides and the button refuses purchases.
    const bool reached = offers_->Info().IsMaxPurchaseAmountReached(OfferType());
    if (engine::Text* timer = timerText.Get()) {
        timer->gameObject()->SetActive(reached);
        if (reached && storeFacade_ != nullptr && localizationService_ != nullptr) {
            timer->SetText(Helper::Time().ConvertTimeSpanToFancyString(
                storeFacade_->Time().GetDailyResetTimeLeft(), *localizationService_));
        }
    }
    if (engine::GameObject* available = availableAmountText.Get()) {
        available->SetActive(!reached);
    }
    if (BossOfferPurchaseButton* button = purchaseButton.Get()) {
        // The button stays tappable when disabled: BossOfferPurchaseButton then answers a tap with
        // the limit message.
        button->SetEnabled(!reached);
    }
}

void BossTokenOfferDialog::OnEnable() {
    // The flag keeps the dialog from being added twice if enabling is reported again without a
    // disable in between.
    if (updateService_ != nullptr && !registered_) {
        updateService_->Add(this);
        registered_ = true;
    }
}

void BossTokenOfferDialog::OnDisable() {
    // updateService_ needs no null check, since registered_ becomes true only after a call through
    // that pointer.
    if (registered_) {
        updateService_->Remove(this);
        registered_ = false;
    }
}

void BossTokenOfferDialog::OnDestroy() {
    // Makes sure the update service does not keep a pointer to a destroyed dialog. If the dialog
    // was already disabled, the flag is false and this does nothing.
    OnDisable();
}

}  // namespace game

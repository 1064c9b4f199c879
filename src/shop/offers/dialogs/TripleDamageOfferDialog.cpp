/*
 * Shows the harvest tool at its current level with a buy button that becomes usable late. Open
 * binds the product, hides and locks the button, refreshes the tool's picture and opens the
 * dialog. The fade's completion callback unlocks the button, so fade_ must not outlive the dialog
 * or overlap with a fade from an earlier opening.
 */
#include "shop/offers/dialogs/TripleDamageOfferDialog.h"

#include <utility>

#include "config/records/StoreProductConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "shop/offers/dialogs/ProductOfferWidgets.h"
#include "shop/offers/ui/OfferPurchaseButton.h"

namespace game {

void TripleDamageOfferDialog::Describe(engine::Schema<TripleDamageOfferDialog>& s) {
    s.Base<OfferDialog>();
    s.Field("purchaseButton", &TripleDamageOfferDialog::purchaseButton);
    s.Field("purchaseCanvasGroup", &TripleDamageOfferDialog::purchaseCanvasGroup);
    s.Field("costText", &TripleDamageOfferDialog::costText);
    s.Field("toolImage", &TripleDamageOfferDialog::toolImage);
    s.Field("toolGlowImage", &TripleDamageOfferDialog::toolGlowImage);
}

void TripleDamageOfferDialog::InjectFrom(engine::IInstantiator& instantiator) {
    OfferDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TripleDamageOfferDialog::ConstructTripleDamage);
}

void TripleDamageOfferDialog::ConstructTripleDamage(IHarvestToolUpgrade& harvestToolUpgrade) {
    harvestToolUpgrade_ = &harvestToolUpgrade;
}

void TripleDamageOfferDialog::Open(std::shared_ptr<const StoreProductConfig> config) {
    SetupBuyButton(*this, purchaseButton, std::move(config));
    SetupButton();
    RefreshToolImage();
    Dialog::Open();
}

void TripleDamageOfferDialog::SetupButton() {
    engine::CanvasGroup* group = purchaseCanvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    // A fade left from an earlier opening could otherwise complete during the new delay and unlock
    // the button too soon.
    fade_.Kill();
    group->SetAlpha(0.0F);
    // Zero alpha only hides the button; the flags are what keep it from taking input.
    SetButtonUsable(false);
    // The delay and fade add up, so the button unlocks 1.0 + 0.2 = 1.2 seconds after this call.
    // The link ties the tween to the dialog's lifetime.
    fade_ = engine::DoFade(*group, 1.0F, kButtonFadeSeconds)
                .SetDelay(kButtonDelaySeconds)
                .SetUpdate(true)
                .SetLink(Watch())
                .OnComplete([this] { SetButtonUsable(true); });
}

void TripleDamageOfferDialog::SetButtonUsable(bool usable) {
    if (engine::CanvasGroup* group = purchaseCanvasGroup.Get()) {
        group->SetInteractable(usable);
        group->SetBlocksRaycasts(usable);
    }
}

void TripleDamageOfferDialog::RefreshToolImage() {
    if (harvestToolUpgrade_ == nullptr) {
        return;
    }
    ShowToolPicture(*harvestToolUpgrade_, toolImage.Get(), toolGlowImage.Get());
}

void TripleDamageOfferDialog::OnDestroy() {
    // The completion callback captures this, so the fade has to end with the dialog.
    fade_.Kill();
}

}  // namespace game

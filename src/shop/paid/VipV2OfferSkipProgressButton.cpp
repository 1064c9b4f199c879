/*
 * Opens the VIP offer from the skip dialog and brings that dialog back afterwards. Setup decides
 * whether the button shows and with which icon, and runs again when VIP is bought while the button
 * is enabled. A click shows the offer, then ReturnTo hides the skip dialog and waits for the
 * offer's close event.
 */
#include "shop/paid/VipV2OfferSkipProgressButton.h"

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "shop/paid/PaidSkipProgressDialog.h"
#include "ui/core/Dialog.h"

namespace game {
namespace {

constexpr OfferTypeId kVipV2Offer{39};
// Passed to FindDialogNamed, so it has to match the name the offer dialog is known by.
constexpr const char* kVipV2OfferDialog = "game::VipV2OfferDialog";

}  // namespace

void VipV2OfferSkipProgressButton::Describe(engine::Schema<VipV2OfferSkipProgressButton>& s) {
    s.Base<Button>();
    s.Field("vipIcon", &VipV2OfferSkipProgressButton::vipIcon);
    s.Field("noAdsAndVipIcon", &VipV2OfferSkipProgressButton::noAdsAndVipIcon);
}

void VipV2OfferSkipProgressButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &VipV2OfferSkipProgressButton::ConstructVip);
}

void VipV2OfferSkipProgressButton::ConstructVip(IUIManager& uiManager, IOfferFacade& offerFacade,
                                                IPremiumFacade& premiumFacade,
                                                IConfigsService& configsService,
                                                IShopManager& shopManager) {
    uiManager_ = &uiManager;
    offerFacade_ = &offerFacade;
    premiumFacade_ = &premiumFacade;
    configsService_ = &configsService;
    shopManager_ = &shopManager;
    // If the button was enabled before injection, OnEnable found no premiumFacade_ and skipped the
    // subscription; running it again makes up for that.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void VipV2OfferSkipProgressButton::OnEnable() {
    Button::OnEnable();
    if (premiumFacade_ != nullptr) {
        vipPurchased_ =
            engine::ScopedSubscription(premiumFacade_->OnVipPurchased(), [this] { Setup(); });
    }
}

void VipV2OfferSkipProgressButton::OnDisable() {
    // offerClosing_ is left in place: hiding the skip dialog can disable this button while the
    // offer is still open, and the return depends on that handler.
    vipPurchased_.Reset();
    Button::OnDisable();
}

// Both icons are switched off first, so a repeated call never leaves the earlier choice showing
// beside the new one.
void VipV2OfferSkipProgressButton::Setup() {
    if (engine::GameObject* icon = vipIcon.Get()) {
        icon->SetActive(false);
    }
    if (engine::GameObject* icon = noAdsAndVipIcon.Get()) {
        icon->SetActive(false);
    }
    // The null checks come before each use, and shown being true also proves premiumFacade_ is set
    // for the icon choice below.
    const bool shown = shopManager_ != nullptr && shopManager_->IsShopAvailable() &&
                       configsService_ != nullptr &&
                       configsService_->RemoteGameConfig().enableVipV2 &&
                       premiumFacade_ != nullptr && !premiumFacade_->IsVipActive();
    gameObject()->SetActive(shown);
    if (!shown) {
        return;
    }
    // A player who already has no-ads sees vipIcon; one without it sees noAdsAndVipIcon.
    engine::GameObject* icon =
        premiumFacade_->IsNoAdsActive() ? vipIcon.Get() : noAdsAndVipIcon.Get();
    if (icon != nullptr) {
        icon->SetActive(true);
    }
}

// The button's own click event is not raised: the offer is all it does.
void VipV2OfferSkipProgressButton::ClickPerformed() {
    if (offerFacade_ == nullptr || uiManager_ == nullptr) {
        return;
    }
    // Must come before ReturnTo, which looks for the offer dialog by name and gives up if there is
    // none.
    offerFacade_->ShowOffer(kVipV2Offer);
    ReturnTo(engine::Ref<PaidSkipProgressDialog>(uiManager_->GetDialog<PaidSkipProgressDialog>()));
}

void VipV2OfferSkipProgressButton::ReturnTo(engine::Ref<PaidSkipProgressDialog> dialog) {
    Dialog* offer = uiManager_->FindDialogNamed(kVipV2OfferDialog);
    PaidSkipProgressDialog* skip = dialog.Get();
    // Leaves before Hide, so the skip dialog stays up when there is no offer whose closing could
    // bring it back.
    if (offer == nullptr || skip == nullptr) {
        engine::log::Warning("[VipV2OfferSkipProgressButton] No VIP offer dialog to return from");
        return;
    }
    offerClosing_ = engine::ScopedSubscription(offer->OnBeforeClose, [this, dialog] {
        offerClosing_.Reset();
        if (PaidSkipProgressDialog* shown = dialog.Get()) {
            shown->Show();
        }
    });
    skip->Hide();
}

}  // namespace game

/*
 * Shows a sandwich offer with a countdown and closes itself when the offer ends. Setup checks the
 * kind, writes the first timer text, starts the layout's setup without awaiting it and opens the
 * dialog. While the dialog is active, Update refreshes the text and asks the facade whether the
 * offer still runs. closeRequested_ ties the two together: Update raises it when it closes, Setup
 * clears it.
 */
#include "shop/offers/dialogs/SandwichOfferDialog.h"

#include <string>

#include "config/records/OfferConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/di/TypeName.h"
#include "engine/format/TimeSpan.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/TimeHelper.h"
#include "shop/sandwich/ISandwichOfferFacade.h"
#include "shop/sandwich/SandwichOfferLayoutWidget.h"
#include "shop/store/StoreExtensions.h"

namespace game {

void SandwichOfferDialog::Describe(engine::Schema<SandwichOfferDialog>& s) {
    s.Base<OfferDialog>();
    s.Field("timerText", &SandwichOfferDialog::timerText);
    s.Field("layoutWidget", &SandwichOfferDialog::layoutWidget);
}

void SandwichOfferDialog::InjectFrom(engine::IInstantiator& instantiator) {
    OfferDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SandwichOfferDialog::ConstructSandwich);
}

void SandwichOfferDialog::ConstructSandwich(ISandwichOfferFacade& sandwichOfferFacade,
                                            ILocalizationService& localizationService) {
    sandwichOfferFacade_ = &sandwichOfferFacade;
    localizationService_ = &localizationService;
}

void SandwichOfferDialog::Setup(OfferTypeId offerTypeId) {
    offerTypeId_ = offerTypeId;
    if (offerTypeId == OfferTypeId::Unknown || !StoreExtensions::IsSandwichOffer(offerTypeId)) {
        engine::log::Error(engine::ShortTypeNameOf(*this) +
                           " is setup with not supported offer type - " + EnumText(offerTypeId));
        return;
    }
    // Without this reset, a dialog that had closed itself once would skip every later Update after
    // being set up again.
    closeRequested_ = false;
    // Written before opening, so the dialog doesn't appear with an outdated time.
    RefreshTimer();
    if (SandwichOfferLayoutWidget* layout = layoutWidget.Get()) {
        layout->Setup(offerTypeId).Forget();
    }
    Open();
}

void SandwichOfferDialog::Update() {
    if (!IsActive() || closeRequested_) {
        return;
    }
    RefreshTimer();
    // A missing facade counts as an ended offer, so the dialog closes on its first active update.
    if (sandwichOfferFacade_ == nullptr || !sandwichOfferFacade_->IsOfferActive()) {
        // Once: a close asked again while its animation runs would start it over.
        closeRequested_ = true;
        Close();
    }
}

void SandwichOfferDialog::RefreshTimer() {
    engine::Text* text = timerText.Get();
    // Once the offer is inactive the text is left alone, so the last countdown stays visible while
    // the dialog closes.
    if (text == nullptr || sandwichOfferFacade_ == nullptr || localizationService_ == nullptr ||
        !sandwichOfferFacade_->IsOfferActive()) {
        return;
    }
    const std::string left = Extensions::ToFormattedString(
        engine::TimeSpan::FromSeconds(sandwichOfferFacade_->GetOfferSecondsLeft()),
        *localizationService_);
    text->SetText(localizationService_->GetLocalizedString("ENDS_IN", {left}));
}

}  // namespace game

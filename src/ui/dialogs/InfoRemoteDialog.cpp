/*
 * Shows a message from the popup service with a localised OK label, and marks the message as
 * viewed when the info button is clicked. Injection and initialisation may come in either order,
 * so both Construct and OnInit call ShowMessage, and the later of the two fills the texts. The
 * click subscription lasts from OnEnable to OnDisable.
 */
#include "ui/dialogs/InfoRemoteDialog.h"

#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "ui/IInfoPopupService.h"
#include "ui/core/Button.h"
#include "ui/core/ViewRefs.h"

namespace game {

void InfoRemoteDialog::Describe(engine::Schema<InfoRemoteDialog>& s) {
    s.Field("informationText", &InfoRemoteDialog::informationText);
    s.Field("buttonText", &InfoRemoteDialog::buttonText);
    s.Field("infoButton", &InfoRemoteDialog::infoButton);
    // closeButton is inherited, so its address has the base class's member-pointer type; the cast
    // gives it this class's type, like the other fields.
    s.Field("closeButton",
            static_cast<engine::Ref<Button> InfoRemoteDialog::*>(&InfoRemoteDialog::closeButton));
}

void InfoRemoteDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &InfoRemoteDialog::Construct);
}

void InfoRemoteDialog::Construct(IInfoPopupService& infoPopupService,
                                 ILocalizationService& localizationService) {
    infoPopupService_ = &infoPopupService;
    localizationService_ = &localizationService;
    ShowMessage();
}

void InfoRemoteDialog::OnInit() {
    Dialog::OnInit();
    initialized_ = true;
    ShowMessage();
}

void InfoRemoteDialog::ShowMessage() {
    // infoPopupService_ stands for both services, since Construct stores the two pointers together
    // before it calls here.
    if (!initialized_ || infoPopupService_ == nullptr) {
        return;
    }
    // The message comes from outside: tags in it are shown as nothing, not as styling.
    SetLabel(informationText, engine::Text::StripTags(infoPopupService_->GetInfoPopupMessage()));
    SetLabel(buttonText, localizationService_->GetLocalizedString("OK"));
}

void InfoRemoteDialog::OnEnable() {
    Dialog::OnEnable();
    if (Button* button = infoButton.Get()) {
        infoClicked_ = engine::ScopedSubscription(
            button->OnClick, [this] { infoPopupService_->SaveInfoMessageAsViewed(); });
    } else {
        engine::log::Error("[InfoRemoteDialog] " + Name() + " has no info button");
    }
}

void InfoRemoteDialog::OnDisable() {
    infoClicked_.Reset();
    Dialog::OnDisable();
}

}  // namespace game

/*
 * Puts a question with two captioned buttons on screen and runs the action that belongs to the
 * button pressed. The buttons are subscribed once in OnInit, while each Show replaces the texts
 * and both actions before opening, so one dialog can serve many questions in turn. Captions pass
 * through the injected localization service.
 */
#include "ui/dialogs/ConfirmationDialog.h"

#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "ui/core/Button.h"
#include "ui/core/ViewRefs.h"

namespace game {
namespace {

void SetButtonText(const engine::Ref<Button>& button, const std::string& text) {
    if (Button* live = button.Get()) {
        live->SetText(text);
    }
}

}  // namespace

void ConfirmationDialog::Describe(engine::Schema<ConfirmationDialog>& s) {
    s.Field("headerText", &ConfirmationDialog::headerText);
    s.Field("messageText", &ConfirmationDialog::messageText);
    s.Field("confirmButton", &ConfirmationDialog::confirmButton);
    s.Field("cancelButton", &ConfirmationDialog::cancelButton);
}

void ConfirmationDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ConfirmationDialog::Construct);
}

void ConfirmationDialog::Construct(ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
}

void ConfirmationDialog::OnInit() {
    if (Button* confirm = confirmButton.Get()) {
        confirm->OnClick.Subscribe(Watch(), [this] { Answer(true); });
    }
    if (Button* cancel = cancelButton.Get()) {
        cancel->OnClick.Subscribe(Watch(), [this] { Answer(false); });
    }
}

void ConfirmationDialog::Show(const std::string& header, const std::string& message,
                              const std::string& confirmText, const std::string& cancelText,
                              Action onConfirm, Action onCancel) {
    SetLabel(headerText, header);
    SetLabel(messageText, message);
    SetButtonText(confirmButton, Caption(confirmText, CONFIRM));
    SetButtonText(cancelButton, Caption(cancelText, CANCEL));
    onConfirm_ = std::move(onConfirm);
    onCancel_ = std::move(onCancel);
    Open();
}

// Compares the contents, not the pointers: "CONFIRM" given for the confirm button is looked up,
// while "Sell" or "confirm" is shown unchanged. Without a localization service the key itself is
// shown.
std::string ConfirmationDialog::Caption(const std::string& text, const char* key) const {
    return text == key && localizationService_ != nullptr
               ? localizationService_->GetLocalizedString(key)
               : text;
}

void ConfirmationDialog::Answer(bool confirmed) {
    // Works on a copy, so the running function stays alive even if the stored actions are replaced
    // during the call. An empty action is skipped and the dialog still closes.
    const Action action = confirmed ? onConfirm_ : onCancel_;
    if (action) {
        action();
    }
    Close();
}

}  // namespace game

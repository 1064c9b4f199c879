/*
 * Runs a two-step choice between local and cloud progress. Setup stores the data and opens on the
 * choice view; a choice button hands its text and action to AskToConfirm, which swaps to the
 * confirmation view and parks the action in pendingConfirmation_. Confirm runs that action, while
 * cancel returns to the choice. The handlers read data_ when pressed, so a new Setup reaches them
 * without new subscriptions.
 */
#include "persistence/dialogs/CloudSaveConflictDialog.h"

#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/TimeHelper.h"
#include "ui/core/Button.h"
#include "ui/core/ViewRefs.h"

namespace game {

void CloudSaveConflictDialog::Describe(engine::Schema<CloudSaveConflictDialog>& s) {
    s.Field("localPlayTimeText", &CloudSaveConflictDialog::localPlayTimeText);
    s.Field("cloudPlayTimeText", &CloudSaveConflictDialog::cloudPlayTimeText);
    s.Field("localButton", &CloudSaveConflictDialog::localButton);
    s.Field("cloudButton", &CloudSaveConflictDialog::cloudButton);
    s.Field("choiceObject", &CloudSaveConflictDialog::choiceObject);
    s.Field("cloudRecommended", &CloudSaveConflictDialog::cloudRecommended);
    s.Field("localRecommended", &CloudSaveConflictDialog::localRecommended);
    s.Field("confirmationObject", &CloudSaveConflictDialog::confirmationObject);
    s.Field("confirmationText", &CloudSaveConflictDialog::confirmationText);
    s.Field("confirmButton", &CloudSaveConflictDialog::confirmButton);
    s.Field("cancelButton", &CloudSaveConflictDialog::cancelButton);
}

void CloudSaveConflictDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CloudSaveConflictDialog::Construct);
}

void CloudSaveConflictDialog::Construct(ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
}

void CloudSaveConflictDialog::OnInit() {
    if (Button* local = localButton.Get()) {
        // Keeping the local progress overwrites the cloud's, so the text names the side that will
        // be lost, not the one chosen. The cloud button mirrors this.
        local->OnClick.Subscribe(Watch(),
                                 [this] { AskToConfirm(OVERRIDE_CLOUD_TEXT, data_.onLocalClick); });
    }
    if (Button* cloud = cloudButton.Get()) {
        cloud->OnClick.Subscribe(Watch(),
                                 [this] { AskToConfirm(OVERRIDE_LOCAL_TEXT, data_.onCloudClick); });
    }
    if (Button* confirm = confirmButton.Get()) {
        confirm->OnClick.Subscribe(Watch(), [this] { Confirm(); });
    }
    if (Button* cancel = cancelButton.Get()) {
        cancel->OnClick.Subscribe(Watch(), [this] { ShowChoice(); });
    }
}

void CloudSaveConflictDialog::Setup(CloudConflictPopupData data) {
    data_ = std::move(data);
    // Drops an action left from an earlier showing, so it cannot be confirmed against the new
    // data.
    pendingConfirmation_ = nullptr;
    ShowChoice();
    SetLabel(localPlayTimeText, PlayTimeText(data_.localPlayTime));
    SetLabel(cloudPlayTimeText, PlayTimeText(data_.cloudPlayTime));
    // Both comparisons are strict, so equal times mark neither side: 7200 seconds in the cloud
    // against 3600 on the device shows only cloudRecommended.
    SetShown(cloudRecommended, data_.cloudPlayTime > data_.localPlayTime);
    SetShown(localRecommended, data_.localPlayTime > data_.cloudPlayTime);
    Open();
}

void CloudSaveConflictDialog::AskToConfirm(const char* textKey, std::function<void()> action) {
    // `action` is a copy of the callback in data_, so the player can cancel and pick the same side
    // again.
    pendingConfirmation_ = std::move(action);
    SetShown(choiceObject, false);
    SetShown(confirmationObject, true);
    // Without the localization service the raw key is shown, so the confirmation view still has a
    // text.
    SetLabel(confirmationText, localizationService_ != nullptr
                                   ? localizationService_->GetLocalizedString(textKey)
                                   : std::string(textKey));
}

// The action runs once: a second press finds nothing pending.
void CloudSaveConflictDialog::Confirm() {
    if (!pendingConfirmation_) {
        return;
    }
    const std::function<void()> action = std::move(pendingConfirmation_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly, and before
    // the action runs, in case that leads back here.
    pendingConfirmation_ = nullptr;
    action();
    Close();
}

void CloudSaveConflictDialog::ShowChoice() {
    SetShown(choiceObject, true);
    SetShown(confirmationObject, false);
}

std::string CloudSaveConflictDialog::PlayTimeText(const engine::TimeSpan& playTime) const {
    if (localizationService_ == nullptr) {
        return {};
    }
    // The integer cast drops the fraction instead of rounding: 59.9 seconds is formatted as 59.
    return Helper::Time().SecondsToFormattedTime(
        static_cast<double>(static_cast<std::int64_t>(playTime.TotalSeconds())),
        *localizationService_);
}

}  // namespace game

/*
 * Shows a running conversion and lets the player stop it. Setup stores the converter and fills the
 * views once; from then on Process refreshes them each frame while the dialog is active and the
 * job runs, and closes the dialog at full progress. The cancel button is wired only between
 * BeforeOpen and BeforeClose. The converter is held as a plain pointer and not owned, so it has to
 * outlive its use here.
 */
#include "economy/ui/ResourceConvertingCancelDialog.h"

#include <string>

#include "config/records/ConverterConfig.h"
#include "config/records/ResourceConfigs.h"
#include "economy/converters/ResourceConverter.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/TimeHelper.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void ResourceConvertingCancelDialog::Describe(engine::Schema<ResourceConvertingCancelDialog>& s) {
    // closeButton is inherited, so its member pointer has the base class's type; the cast turns it
    // into a pointer to a member of this class, as the schema is for this class.
    s.Field("closeButton", static_cast<engine::Ref<Button> ResourceConvertingCancelDialog::*>(
                               &ResourceConvertingCancelDialog::closeButton));
    s.Field("fromResourceImage", &ResourceConvertingCancelDialog::fromResourceImage);
    s.Field("toResourceImages", &ResourceConvertingCancelDialog::toResourceImages);
    s.Field("progressBar", &ResourceConvertingCancelDialog::progressBar);
    s.Field("timeLeftText", &ResourceConvertingCancelDialog::timeLeftText);
    s.Field("convertedProgressText", &ResourceConvertingCancelDialog::convertedProgressText);
    s.Field("convertedAmountText", &ResourceConvertingCancelDialog::convertedAmountText);
    s.Field("cancelButton", &ResourceConvertingCancelDialog::cancelButton);
}

void ResourceConvertingCancelDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ResourceConvertingCancelDialog::ConstructCancel);
}

void ResourceConvertingCancelDialog::ConstructCancel(ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
}

void ResourceConvertingCancelDialog::Setup(ResourceConverter& converter) {
    converter_ = &converter;
    Refresh();
}

void ResourceConvertingCancelDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    // An id of 0 means not subscribed. Checking it keeps a repeated BeforeOpen from adding a
    // second handler, which would run the cancel twice on one click.
    if (Button* button = cancelButton.Get(); button != nullptr && cancelSubscription_ == 0) {
        cancelSubscription_ = button->OnClick.Subscribe([this] { CancelConversion(); });
    }
}

void ResourceConvertingCancelDialog::BeforeClose() {
    if (Button* button = cancelButton.Get(); button != nullptr && cancelSubscription_ != 0) {
        button->OnClick.Unsubscribe(cancelSubscription_);
    }
    // Cleared even when the button is gone, so that the next opening subscribes afresh.
    cancelSubscription_ = 0;
    Dialog::BeforeClose();
}

void ResourceConvertingCancelDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    if (converter_ == nullptr || !gameObject()->ActiveInHierarchy() || !converter_->InProgress()) {
        return;
    }
    // Refreshing before the check puts the final numbers and the full bar on the views before the
    // dialog closes.
    Refresh();
    if (converter_->GetNormalizedProgress() >= 1.0F) {
        Close();
    }
}

// Uses converter_ without a check: Setup has just set it and Process tests it first. Views that
// are not assigned are skipped one by one.
void ResourceConvertingCancelDialog::Refresh() {
    const ResourceConverterConfig& config = converter_->ResourceConfig();
    if (const ResourceConfig* from = config.convertFrom.Get()) {
        ShowSprite(fromResourceImage.Get(), from->sprite);
    }
    if (const ResourceConfig* to = config.convertTo.Get()) {
        for (const engine::Ref<engine::Image>& image : toResourceImages) {
            ShowSprite(image.Get(), to->sprite);
        }
    }
    const std::string made = std::to_string(converter_->GetProducedAmount());
    if (engine::Text* text = convertedAmountText.Get()) {
        text->SetText("<color=yellow>" + made + " </color>");
    }
    if (engine::Text* text = convertedProgressText.Get()) {
        // With 3 made out of 10 this reads "3 / 10", both numbers in yellow.
        text->SetText("<color=yellow>" + made + " </color>/<color=yellow> " +
                      std::to_string(converter_->GetAmountToProduce()) + "</color>");
    }
    if (engine::Text* text = timeLeftText.Get(); text != nullptr && localizationService_) {
        text->SetText(Helper::Time().SecondsToFormattedTime(converter_->GetSecondsLeft(),
                                                            *localizationService_, false, true));
    }
    if (ProgressBar* bar = progressBar.Get()) {
        bar->SetValue(converter_->GetNormalizedProgress());
    }
}

void ResourceConvertingCancelDialog::CancelConversion() {
    // The job can end between the last refresh and the click, so its state is checked again before
    // cancelling; either way the dialog closes.
    if (converter_ == nullptr || !converter_->InProgress()) {
        engine::log::Error("ResourceConvertingCancelDialog: no running conversion to cancel");
        Close();
        return;
    }
    converter_->Cancel();
    Close();
}

}  // namespace game

/*
 * Shows one produce converter as a courier card and passes the player's clicks on to it. Init
 * binds the converter and draws the card; after that Process refreshes the count, progress and
 * time through Tick. UpdateView first puts the card back to its unfinished look, and Tick then
 * moves it on to match the converter. Claiming also sends a sprite flight to the HUD.
 */
#include "economy/ui/CourierProduceConverterWidget.h"

#include "config/records/ConverterConfig.h"
#include "config/records/ResourceConfigs.h"
#include "economy/converters/ProduceConverter.h"
#include "economy/ui/ConverterClaimFlight.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/NumberText.h"
#include "foundation/utils/TimeHelper.h"
#include "ui/controls/ClaimButton.h"
#include "ui/controls/ProgressBar.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void CourierProduceConverterWidget::Describe(engine::Schema<CourierProduceConverterWidget>& s) {
    using W = CourierProduceConverterWidget;
    s.Base<CourierConverterWidget>();
    s.Field("headerText", &W::headerText);
    s.Field("icon", &W::icon);
    s.Field("claimButton", &W::claimButton);
    s.Field("producedIcon", &W::producedIcon);
    s.Field("producedText", &W::producedText);
    s.Field("timeLeftText", &W::timeLeftText);
    s.Field("fillBar", &W::fillBar);
    s.Field("progressBar", &W::progressBar);
}

void CourierProduceConverterWidget::InjectFrom(engine::IInstantiator& instantiator) {
    CourierConverterWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CourierProduceConverterWidget::Construct);
}

void CourierProduceConverterWidget::Construct(ILocalizationService& localizationService,
                                              ISpriteFlight& spriteFlight) {
    localizationService_ = &localizationService;
    spriteFlight_ = &spriteFlight;
}

void CourierProduceConverterWidget::Awake() {
    // The bar's own colour is remembered here, before Tick can paint it as finished; UpdateView
    // needs it to undo that, so Awake has to run before the first UpdateView.
    if (engine::Image* fill = fillBar.Get()) {
        initialColor_ = fill->GetColor();
    }
    if (ClaimButton* claim = claimButton.Get()) {
        claim->OnClaimClick.Subscribe([this] { OnClaimClicked(); });
        claim->OnDisableClick.Subscribe([this] { OnDisabledClicked(); });
        claim->OnSkipClick.Subscribe([this] { OnSkipClaimed(); });
    }
}

void CourierProduceConverterWidget::Init(IConverter& converter) {
    CourierConverterWidget::Init(converter);
    // A converter of another kind leaves this null, and the card then stays unfilled and ignores
    // updates, claims and skips.
    converter_ = dynamic_cast<ProduceConverter*>(&converter);
    UpdateView();
}

void CourierProduceConverterWidget::UpdateView() {
    if (converter_ == nullptr) {
        return;
    }
    const ProduceConverterConfig& config = converter_->ProduceConfig();
    if (engine::Text* header = headerText.Get(); header != nullptr && localizationService_) {
        header->SetText(localizationService_->GetLocalizedString(config.converterName));
    }
    ShowSprite(icon.Get(), config.icon);
    if (const ResourceBaseConfig* produced = config.resourceToProduce.Get()) {
        ShowSprite(producedIcon.Get(), produced->sprite);
    }
    // Tick only ever sets the finished colour, so after a claim this is where the bar gets its
    // first colour back.
    if (engine::Image* fill = fillBar.Get()) {
        fill->SetColor(initialColor_);
    }
    // Tick likewise never goes back to Disabled. The reset comes before it, so a card with
    // something to claim ends this call in the Claim state.
    SetButtonState(ClaimState::Disabled);
    Tick();
}

void CourierProduceConverterWidget::SetButtonState(ClaimState state) {
    if (ClaimButton* claim = claimButton.Get()) {
        claim->SetState(state);
    }
}

// Runs only the light part of the update; header, icons and resets wait for UpdateView.
void CourierProduceConverterWidget::Process() {
    if (converter_ != nullptr) {
        Tick();
    }
}

void CourierProduceConverterWidget::Tick() {
    const int made = converter_->GetProducedAmount();
    if (engine::Text* count = producedText.Get()) {
        count->SetText(Extensions::ToFraction(made, converter_->GetProduceLimit()));
    }
    if (ProgressBar* bar = progressBar.Get()) {
        bar->SetValue(converter_->GetNormalizedProgress());
    }
    // A full converter shows the completed text in place of a remaining time, and its bar changes
    // colour below.
    const bool full = converter_->MaxLimitReached();
    if (engine::Text* time = timeLeftText.Get(); time != nullptr && localizationService_) {
        time->SetText(full ? localizationService_->GetLocalizedString(kCompleted)
                           : Helper::Time().SecondsToFormattedTime(
                                 converter_->GetSecondsLeft(), *localizationService_, false, true));
    }
    if (full) {
        if (engine::Image* fill = fillBar.Get()) {
            fill->SetColor(kFinishedColor);
        }
    }
    // A claim does not need a full converter. With 1 unit made the button already offers it while
    // the time left keeps counting; with 0 the state set by UpdateView stays.
    if (made >= 1) {
        SetButtonState(ClaimState::Claim);
    }
}

void CourierProduceConverterWidget::OnClaimClicked() {
    if (converter_ == nullptr) {
        return;
    }
    // Read before Claim, so the flight carries the amount that was there to take and not what is
    // left afterwards.
    const int made = converter_->GetProducedAmount();
    converter_->Claim();
    // Returns the button and bar to their starting look at once, without waiting for the next
    // Process.
    UpdateView();
    const ResourceBaseConfig* produced = converter_->ProduceConfig().resourceToProduce.Get();
    // The claim has already gone through here; a missing service or resource costs only the
    // flight. An amount of 0 is dropped by Start.
    if (produced != nullptr && Runner() != nullptr && spriteFlight_ != nullptr) {
        const engine::Component* from = claimButton.Get();
        // The flight leaves from the claim button, or from the card itself when there is no
        // button.
        ConverterClaimFlight::Start(*Runner(), *spriteFlight_, GetUIManager(), *produced, made,
                                    (from != nullptr ? from : this)->transform()->Position());
    }
}

// Answers a click on the disabled button with a short message at the button, or at the card when
// it has none. Without the dialog or the localization service the click does nothing.
void CourierProduceConverterWidget::OnDisabledClicked() {
    IUIManager* ui = GetUIManager();
    auto* messages = ui != nullptr ? ui->GetDialog<InformationalDialog>() : nullptr;
    if (messages != nullptr && localizationService_ != nullptr) {
        const engine::Component* at = claimButton.Get();
        messages->Show((at != nullptr ? at : this)->transform()->Position(),
                       localizationService_->GetLocalizedString(kNotEnoughResources),
                       kPopupDuration);
    }
}

void CourierProduceConverterWidget::OnSkipClaimed() {
    if (converter_ == nullptr) {
        return;
    }
    // The card is redrawn only when the converter calls back. It may have been destroyed by then,
    // so the callback goes through a Ref.
    converter_->Skip([card = engine::Ref<CourierProduceConverterWidget>(this)] {
        if (CourierProduceConverterWidget* live = card.Get()) {
            live->UpdateView();
        }
    });
}

}  // namespace game

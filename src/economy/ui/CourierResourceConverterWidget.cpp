/*
 * Drives one resource converter's card, switching between a batch chooser and a running-batch view
 * according to whether the bound converter is in progress. Awake wires the controls, Init binds
 * the converter and its state event, and UpdateView then picks the panel. While the card lives,
 * Process counts down the delayed surplus check and polls progress until the batch is done. The
 * slider share in normalizedValue_ links the steps: it feeds the shown amounts, the warning and
 * the final Convert call. Claims and cancels come back through the state event, which starts the
 * sprite flight.
 */
#include "economy/ui/CourierResourceConverterWidget.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/records/ConverterConfig.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/converters/ConverterState.h"
#include "economy/converters/IConverterBalance.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/IConvertersInfo.h"
#include "economy/converters/ResourceConverter.h"
#include "economy/ui/ConversionAmounts.h"
#include "economy/ui/ConverterClaimFlight.h"
#include "economy/ui/CourierDialog.h"
#include "economy/ui/ResourceConvertingCancelDialog.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/Resource.h"
#include "ui/controls/ClaimButton.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

// Parts are optional: a reference left unset is skipped, so a card laid out without some button
// still works.
void SetShown(const engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->gameObject()->SetActive(shown);
    }
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

// The base card's fields are registered first, then this card's own under their member names. A
// new Ref member needs a line here before the schema knows it.
void CourierResourceConverterWidget::Describe(engine::Schema<CourierResourceConverterWidget>& s) {
    using W = CourierResourceConverterWidget;
    s.Base<CourierConverterWidget>();
    s.Field("headerText", &W::headerText);
    s.Field("icon", &W::icon);
    s.Field("buttons", &W::buttons);
    s.Field("activeButton", &W::activeButton);
    s.Field("disabledButton", &W::disabledButton);
    s.Field("claimButton", &W::claimButton);
    s.Field("skipButton", &W::skipButton);
    s.Field("splitTestCancelButton", &W::splitTestCancelButton);
    s.Field("splitTestSkipButton", &W::splitTestSkipButton);
    s.Field("tooManyHeaderCanvasGroup", &W::tooManyHeaderCanvasGroup);
    s.Field("activeWidget", &W::activeWidget);
    s.Field("convertFromAmount", &W::convertFromAmount);
    s.Field("convertToAmount", &W::convertToAmount);
    s.Field("convertFromIcon", &W::convertFromIcon);
    s.Field("convertToIcon", &W::convertToIcon);
    s.Field("slider", &W::slider);
    s.Field("notEnoughtResourceButton", &W::notEnoughtResourceButton);
    s.Field("progressWidget", &W::progressWidget);
    s.Field("producedText", &W::producedText);
    s.Field("timeLeftText", &W::timeLeftText);
    s.Field("fillBar", &W::fillBar);
    s.Field("progressBar", &W::progressBar);
}

void CourierResourceConverterWidget::InjectFrom(engine::IInstantiator& instantiator) {
    CourierConverterWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CourierResourceConverterWidget::Construct);
}

// Keeps plain pointers and owns none of the services, so they must outlive the card. It has to run
// before Init, which uses the facade without a null check.
void CourierResourceConverterWidget::Construct(IConverterFacade& converterFacade,
                                               IInventory& inventory, IConfigsService& configs,
                                               ILocalizationService& localizationService,
                                               ISpriteFlight& spriteFlight) {
    converterFacade_ = &converterFacade;
    inventory_ = &inventory;
    configs_ = &configs;
    localizationService_ = &localizationService;
    spriteFlight_ = &spriteFlight;
}

void CourierResourceConverterWidget::Awake() {
    // Remembers the bar's own colour before Process can paint it green; SetupProgressWidget
    // restores it for the next batch.
    if (engine::Image* fill = fillBar.Get()) {
        initialColor_ = fill->GetColor();
    }
    // The warning starts hidden; it only ever fades in and out.
    if (engine::CanvasGroup* header = tooManyHeaderCanvasGroup.Get()) {
        header->SetAlpha(0.0F);
    }
    // A button missing from the layout is simply not wired.
    const auto subscribe = [](const engine::Ref<Button>& button, auto handler) {
        if (Button* live = button.Get()) {
            live->OnClick.Subscribe(handler);
        }
    };
    subscribe(activeButton, [this] { OnCraftClicked(); });
    subscribe(disabledButton, [this] { OnDisabledClicked(); });
    subscribe(claimButton, [this] { OnClaimClicked(); });
    subscribe(skipButton, [this] { OnSkipClicked(); });
    subscribe(splitTestSkipButton, [this] { OnSkipClicked(); });
    subscribe(splitTestCancelButton, [this] { OnCancelClicked(); });
    subscribe(notEnoughtResourceButton, [this] { OnDisabledClicked(); });
    if (engine::Slider* bar = slider.Get()) {
        bar->OnValueChanged.Subscribe([this](float value) {
            // The value is stored first because UpdateActiveView computes the amounts from
            // normalizedValue_; the other way round the texts would lag one change behind the
            // slider.
            OnSliderValueChanged(value);
            UpdateActiveView();
        });
    }
}

void CourierResourceConverterWidget::Init(IConverter& converter) {
    CourierConverterWidget::Init(converter);
    // The list hands over the general interface; a converter of another kind is logged and leaves
    // converter_ null, which UpdateView and the click handlers check.
    converter_ = dynamic_cast<ResourceConverter*>(&converter);
    if (converter_ == nullptr) {
        engine::log::Error("CourierResourceConverterWidget: " + converter.Config().name +
                           " is not a resource converter");
        return;
    }
    // Assigning replaces any earlier subscription, so a card initialised again stops listening to
    // its former converter.
    stateSubscription_ = engine::ScopedSubscription(
        converter_->OnStateChanged(),
        [this](ConverterState state) { HandleConverterStateChanged(state); });
    normalizedValue_ =
        converterFacade_->Balance().GetDefaultResourceConvertedValue(converter_->ResourceConfig());
    UpdateView();
}

// Redraws everything from the converter's current state, so it can be called again after any
// change. One panel is hidden before the other is set up, and the setup call also chooses the
// buttons.
void CourierResourceConverterWidget::UpdateView() {
    if (converter_ == nullptr) {
        return;
    }
    const ResourceConverterConfig& config = converter_->ResourceConfig();
    if (engine::Text* text = headerText.Get(); text != nullptr && localizationService_) {
        text->SetText(localizationService_->GetLocalizedString(config.converterName));
    }
    ShowSprite(icon.Get(), config.icon);
    // Schedules a fresh surplus check for Process. If a batch is running when the delay ends, the
    // check returns without touching the header.
    warningWait_ = kWarningDelay;
    if (converter_->InProgress()) {
        HideTooManyResourcesWarning();
        SetShown(activeWidget.Get(), false);
        SetupProgressWidget();
    } else {
        SetShown(progressWidget.Get(), false);
        SetupActiveWidget();
    }
}

// Shows the buttons of one state and hides the rest. Skip has two layouts: with cancelling enabled
// remotely, the split-test skip and cancel buttons appear together and the plain skip button stays
// hidden; with it disabled, or with no configs injected, only the plain one shows.
void CourierResourceConverterWidget::SetButtonState(ClaimState state) {
    const bool cancelAllowed =
        configs_ != nullptr && configs_->RemoteGameConfig().enableCancelInConverters;
    SetShown(activeButton.Get(), state == ClaimState::Active);
    SetShown(disabledButton.Get(), state == ClaimState::Disabled);
    SetShown(claimButton.Get(), state == ClaimState::Claim);
    SetShown(skipButton.Get(), state == ClaimState::Skip && !cancelAllowed);
    SetShown(splitTestSkipButton.Get(), state == ClaimState::Skip && cancelAllowed);
    SetShown(splitTestCancelButton.Get(), state == ClaimState::Skip && cancelAllowed);
}

// The flag flips at once while the header takes kWarningFadeDuration to follow, so it tells the
// target of the fade and not the current alpha.
void CourierResourceConverterWidget::ShowTooManyResourcesWarning() {
    warningShown_ = true;
    FadeWarning(1.0F);
}

void CourierResourceConverterWidget::HideTooManyResourcesWarning() {
    warningShown_ = false;
    FadeWarning(0.0F);
}

void CourierResourceConverterWidget::FadeWarning(float alpha) {
    // The running fade is stopped first; otherwise a quick show and hide would leave two tweens
    // pulling the same alpha in opposite directions.
    warningFade_.Kill();
    if (engine::CanvasGroup* header = tooManyHeaderCanvasGroup.Get()) {
        warningFade_ =
            engine::DoFade(*header, alpha, kWarningFadeDuration).SetUpdate(true).SetLink(Watch());
    }
}

void CourierResourceConverterWidget::SetupActiveWidget() {
    const ResourceConverterConfig& config = converter_->ResourceConfig();
    if (engine::Slider* bar = slider.Get()) {
        // Set without notifying, since the value comes from normalizedValue_ itself and a
        // notification would run the slider handler, refreshing the view and restarting the
        // warning delay.
        bar->SetValueWithoutNotify(normalizedValue_);
    }
    if (const ResourceConfig* from = config.convertFrom.Get()) {
        ShowSprite(convertFromIcon.Get(), from->sprite);
    }
    if (const ResourceConfig* to = config.convertTo.Get()) {
        ShowSprite(convertToIcon.Get(), to->sprite);
    }
    SetShown(activeWidget.Get(), true);
    UpdateActiveView();
}

// Leaves a running batch alone, because SetInteractable would replace its skip or claim button
// with craft or disabled.
void CourierResourceConverterWidget::UpdateActiveView() {
    if (converter_ == nullptr || converter_->InProgress()) {
        return;
    }
    // The helper fills in both amount texts, and its result decides whether the batch can be
    // crafted.
    SetInteractable(ShowConversionAmounts(*converter_, normalizedValue_, convertFromAmount.Get(),
                                          convertToAmount.Get(), inventory_));
}

// Applies one verdict to the whole chooser: the input amount's colour, the slider, the shortage
// button and the main button. Without a decoration config the text keeps its colour and the rest
// still applies.
void CourierResourceConverterWidget::SetInteractable(bool interactable) {
    const ConfigPtr<DatabaseConfig> database = configs_ != nullptr ? configs_->Database() : nullptr;
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    if (engine::Text* text = convertFromAmount.Get(); text != nullptr && decoration != nullptr) {
        text->SetColor(
            static_cast<engine::Color>(interactable ? decoration->white : decoration->red));
    }
    if (engine::Slider* bar = slider.Get()) {
        bar->interactable = interactable;
    }
    SetShown(notEnoughtResourceButton.Get(), !interactable);
    SetButtonState(interactable ? ClaimState::Active : ClaimState::Disabled);
}

void CourierResourceConverterWidget::SetupProgressWidget() {
    // Clears what the previous batch left behind. A latch still set would stop Process from
    // updating the new batch, and the bar would stay green.
    isFinished_ = false;
    if (engine::Image* fill = fillBar.Get()) {
        fill->SetColor(initialColor_);
    }
    SetShown(progressWidget.Get(), true);
    UpdateProgressView();
    // A batch that is already complete also starts on skip here; the next Process call sees full
    // progress and switches it to claim.
    SetButtonState(ClaimState::Skip);
}

void CourierResourceConverterWidget::UpdateProgressView() {
    if (engine::Text* text = timeLeftText.Get(); text != nullptr && localizationService_) {
        text->SetText(Helper::Time().SecondsToFormattedTime(converter_->GetSecondsLeft(),
                                                            *localizationService_, false, true));
    }
    if (ProgressBar* bar = progressBar.Get()) {
        bar->SetValue(converter_->GetNormalizedProgress());
    }
    // With 3 of 10 units made this reads "3/10".
    if (engine::Text* text = producedText.Get()) {
        text->SetText(std::to_string(converter_->GetProducedAmount()) + "/" +
                      std::to_string(converter_->GetTotalAmount()));
    }
}

void CourierResourceConverterWidget::Process() {
    // Counts down the pending check. From 0.075 with frames of 0.03 s it goes 0.045, 0.015,
    // -0.015, so the check runs on the third frame.
    if (warningWait_ >= 0.0F) {
        warningWait_ -= engine::Time::DeltaTime();
        if (warningWait_ <= 0.0F) {
            // Reset explicitly, because a wait that landed exactly on 0 would pass the test above
            // again on the next frame.
            warningWait_ = -1.0F;
            RefreshTooManyResourcesWarning();
        }
    }
    // The latch makes completion a one-time step: later frames would otherwise write the remaining
    // time over the completed text.
    if (converter_ == nullptr || !converter_->InProgress() || isFinished_) {
        return;
    }
    // Runs before the completion test so that the last frame still writes the full bar and final
    // count; the time text is then replaced below.
    UpdateProgressView();
    if (converter_->GetNormalizedProgress() >= 1.0F) {
        isFinished_ = true;
        if (engine::Text* text = timeLeftText.Get()) {
            text->SetText(kCompleted);
        }
        if (engine::Image* fill = fillBar.Get()) {
            fill->SetColor(kFinishedColor);
        }
        SetButtonState(ClaimState::Claim);
    }
}

// Each movement restarts the delay, so during a drag the surplus check waits until the slider has
// rested for kWarningDelay.
void CourierResourceConverterWidget::OnSliderValueChanged(float value) {
    normalizedValue_ = value;
    warningWait_ = kWarningDelay;
}

void CourierResourceConverterWidget::RefreshTooManyResourcesWarning() {
    const ResourceConfig* to =
        converter_ != nullptr ? converter_->ResourceConfig().convertTo.Get() : nullptr;
    if (to == nullptr || converter_->InProgress()) {
        return;
    }
    // Goes from slider share to input amount to output, so the check uses the output of the actual
    // input amount.
    const int output =
        converter_->GetConversionToAmount(converter_->GetConversionFromAmount(normalizedValue_));
    // The warning needs a real surplus: with requirements of 40, an output of 41 shows it and an
    // output of 40 hides it.
    if (converterFacade_->ConvertersInfo().SumCurrentConvertersRequirements(to->key) < output) {
        ShowTooManyResourcesWarning();
    } else {
        HideTooManyResourcesWarning();
    }
}

// Starts nothing itself: the owning courier dialog asks for confirmation, and conversion happens
// in the callback.
void CourierResourceConverterWidget::OnCraftClicked() {
    auto* courier = dynamic_cast<CourierDialog*>(OwnerDialog());
    if (converter_ == nullptr || courier == nullptr) {
        return;
    }
    // The callback holds a Ref instead of this, as the card may be gone by the time the player
    // confirms. It reads normalizedValue_ at that moment, not the value passed when the
    // confirmation opened.
    courier->OpenConfirmationWidget(*converter_, normalizedValue_,
                                    [card = engine::Ref<CourierResourceConverterWidget>(this)] {
                                        CourierResourceConverterWidget* live = card.Get();
                                        if (live == nullptr || live->converter_ == nullptr) {
                                            return;
                                        }
                                        live->converter_->Convert(live->normalizedValue_);
                                        live->UpdateView();
                                    });
}

// Shared by the disabled button and the shortage button; the message appears at the button group,
// or at the card if there is none.
void CourierResourceConverterWidget::OnDisabledClicked() {
    IUIManager* ui = GetUIManager();
    auto* messages = ui != nullptr ? ui->GetDialog<InformationalDialog>() : nullptr;
    if (messages != nullptr && localizationService_ != nullptr) {
        messages->Show(PositionOf(buttons.Get()),
                       localizationService_->GetLocalizedString(kNotEnoughResources),
                       kPopupDuration);
    }
}

void CourierResourceConverterWidget::OnClaimClicked() {
    if (converter_ == nullptr) {
        return;
    }
    // The claim's state change flies the output; this handler adds no second flight.
    converter_->Claim();
    // The chooser goes back to the balance default instead of the last slider position. This must
    // precede UpdateView, which copies the value to the slider.
    normalizedValue_ =
        converterFacade_->Balance().GetDefaultResourceConvertedValue(converter_->ResourceConfig());
    UpdateView();
}

void CourierResourceConverterWidget::OnSkipClicked() {
    if (converter_ == nullptr) {
        return;
    }
    // The card is redrawn only when the converter calls back, and the Ref covers a card destroyed
    // in the meantime.
    converter_->Skip([card = engine::Ref<CourierResourceConverterWidget>(this)] {
        if (CourierResourceConverterWidget* live = card.Get()) {
            live->UpdateView();
        }
    });
}

// Only opens the cancel dialog, set up with this converter first. The card itself reacts when the
// converter reports the Cancel state.
void CourierResourceConverterWidget::OnCancelClicked() {
    IUIManager* ui = GetUIManager();
    auto* dialog = ui != nullptr ? ui->GetDialog<ResourceConvertingCancelDialog>() : nullptr;
    if (dialog == nullptr || converter_ == nullptr) {
        return;
    }
    dialog->Setup(*converter_);
    dialog->Open();
}

// Handles Claim and Cancel and ignores other states. Claim does not redraw here because
// OnClaimClicked does so once Claim returns; a cancel has no such caller on this card, so it
// redraws itself.
void CourierResourceConverterWidget::HandleConverterStateChanged(ConverterState state) {
    const int produced = converter_->GetProducedAmount();
    if (state == ConverterState::Claim) {
        PlayClaimAnimation(
            PositionOf(claimButton.Get() != nullptr ? claimButton->gameObject() : nullptr),
            produced);
    } else if (state == ConverterState::Cancel) {
        UpdateView();
        // The claim button serves only as a starting point, so it does not matter that the redraw
        // may have hidden it.
        PlayClaimAnimation(
            PositionOf(claimButton.Get() != nullptr ? claimButton->gameObject() : nullptr),
            produced);
    }
}

// Expects converter_ to be set. Without an output resource, a runner or the flight service the
// animation is skipped, which leaves the claim itself unaffected.
void CourierResourceConverterWidget::PlayClaimAnimation(const engine::Vector3& spawnPosition,
                                                        int amount) {
    const ResourceConfig* to = converter_->ResourceConfig().convertTo.Get();
    if (to == nullptr || Runner() == nullptr || spriteFlight_ == nullptr) {
        return;
    }
    ConverterClaimFlight::Start(*Runner(), *spriteFlight_, GetUIManager(), *to, amount,
                                spawnPosition);
}

// A missing part falls back to the card's own position, so callers can pass null.
engine::Vector3 CourierResourceConverterWidget::PositionOf(const engine::GameObject* part) const {
    return (part != nullptr ? part->transform() : transform())->Position();
}

}  // namespace game

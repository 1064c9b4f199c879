/*
 * Switches a converter's panel between choosing a batch and watching it run. While idle, the
 * slider value feeds UpdateView(), which redraws the amounts and buttons and starts a short wait;
 * Process() counts that wait down and then refreshes the warning badge. Convert() hands the value
 * to the converter, and UpdateState() then shows whichever side matches InProgress(). The nested
 * progress widget calls UpdateState() back after a claim or skip, so that method is the single
 * place where the two sides are swapped.
 */
#include "economy/ui/ResourceConverterFloatingWidget.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/records/ConverterConfig.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/ResourceConfigs.h"
#include "economy/converters/IConverterBalance.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/IConvertersInfo.h"
#include "economy/converters/ResourceConverter.h"
#include "economy/ui/ConversionAmounts.h"
#include "economy/ui/ResourceConverterClaimAnimation.h"
#include "economy/ui/ResourceConverterInProgressFloatingWidget.h"
#include "economy/ui/ResourceConverterWarningBadge.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"
#include "ui/controls/ClaimButton.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void ResourceConverterFloatingWidget::Describe(engine::Schema<ResourceConverterFloatingWidget>& s) {
    using W = ResourceConverterFloatingWidget;
    s.Field("convertFromAmount", &W::convertFromAmount);
    s.Field("convertToAmount", &W::convertToAmount);
    s.Field("convertFromIcon", &W::convertFromIcon);
    s.Field("convertToIcon", &W::convertToIcon);
    s.Field("activeWidget", &W::activeWidget);
    s.Field("warningMessage", &W::warningMessage);
    s.Field("slider", &W::slider);
    s.Field("notEnoughtResourceButton", &W::notEnoughtResourceButton);
    s.Field("claimButton", &W::claimButton);
}

void ResourceConverterFloatingWidget::InjectFrom(engine::IInstantiator& instantiator) {
    ConverterFloatingWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ResourceConverterFloatingWidget::Construct);
}

void ResourceConverterFloatingWidget::Construct(IConverterFacade& converterFacade,
                                                IInventory& inventory,
                                                IConfigsService& configsService) {
    converterFacade_ = &converterFacade;
    inventory_ = &inventory;
    configsService_ = &configsService;
}

void ResourceConverterFloatingWidget::Awake() {
    progressWidget_ = GetComponentInChildren<ResourceConverterInProgressFloatingWidget>(true);
    claimAnimation_ = GetComponentInChildren<ResourceConverterClaimAnimation>(true);
    if (engine::Slider* bar = slider.Get()) {
        // Each slider change is stored before the redraw, because UpdateView(), the badge and
        // Convert() all read normalizedValue_ and not the slider.
        bar->OnValueChanged.Subscribe([this](float value) {
            normalizedValue_ = value;
            UpdateView();
        });
    }
    if (ClaimButton* button = claimButton.Get()) {
        button->OnActiveClick.Subscribe([this] { Convert(); });
    }
}

// Binds the widget to the converter of this config. With none found, converter_ is null and the
// update methods and Convert() return early, while CanBeClosed() allows closing.
void ResourceConverterFloatingWidget::OnSetup(const ConverterConfig& config) {
    converter_ = converterFacade_ != nullptr
                     ? converterFacade_->GetConverter<ResourceConverter>(&config)
                     : nullptr;
    if (converter_ == nullptr) {
        return;
    }
    const ResourceConverterConfig& own = converter_->ResourceConfig();
    if (const ResourceConfig* from = own.convertFrom.Get()) {
        ShowSprite(convertFromIcon.Get(), from->sprite);
    }
    if (const ResourceConfig* to = own.convertTo.Get()) {
        ShowSprite(convertToIcon.Get(), to->sprite);
    }
    UpdateState();
    if (engine::Slider* bar = slider.Get()) {
        // Comes after UpdateState(), which may have just put the default into normalizedValue_.
        // The handler is not notified, since it would only repeat the redraw and restart the
        // badge's wait.
        bar->SetValueWithoutNotify(normalizedValue_);
    }
}

void ResourceConverterFloatingWidget::UpdateState() {
    if (converter_ == nullptr) {
        return;
    }
    ResourceConverterInProgressFloatingWidget* progress = progressWidget_.Get();
    if (!converter_->InProgress()) {
        isOpened_ = false;  // the next batch expands the panel again
        // Set before UpdateView(), which draws the amounts from it.
        normalizedValue_ = converterFacade_->Balance().GetDefaultResourceConvertedValue(
            converter_->ResourceConfig());
        if (progress != nullptr) {
            progress->gameObject()->SetActive(false);
        }
        if (engine::GameObject* idle = activeWidget.Get()) {
            idle->SetActive(true);
        }
        UpdateView();
        return;
    }
    if (engine::GameObject* idle = activeWidget.Get()) {
        idle->SetActive(false);
    }
    if (progress != nullptr) {
        // Binds the progress widget to the converter again on each call, which also picks the
        // right buttons for the current progress and activates it.
        progress->Setup(*this, *converter_);
    }
    // Opened when the batch starts and once more when it can be claimed.
    const bool reopen = isOpened_ && converter_->GetNormalizedProgress() >= 1.0F;
    if (!isOpened_ || reopen) {
        isOpened_ = !reopen;
        if (ResourceConverterClaimAnimation* animation = claimAnimation_.Get()) {
            animation->Open();
        }
    }
}

// Draws both amounts for the slider value; the result of that call decides whether the batch can
// be started.
void ResourceConverterFloatingWidget::UpdateView() {
    if (converter_ == nullptr) {
        return;
    }
    SetInteractable(ShowConversionAmounts(*converter_, normalizedValue_, convertFromAmount.Get(),
                                          convertToAmount.Get(), inventory_));
    // Every redraw starts the wait over, so the badge is not recalculated while the slider keeps
    // moving.
    warningWait_ = kWarningDelay;
}

// Switches the controls together, so the amount's colour, the convert button and the button for
// missing resources agree. Only the colour needs the decoration config; without it the rest still
// changes.
void ResourceConverterFloatingWidget::SetInteractable(bool interactable) {
    const ConfigPtr<DatabaseConfig> database =
        configsService_ != nullptr ? configsService_->Database() : nullptr;
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    if (engine::Text* text = convertFromAmount.Get(); text != nullptr && decoration != nullptr) {
        text->SetColor(
            static_cast<engine::Color>(interactable ? decoration->white : decoration->red));
    }
    if (engine::Slider* bar = slider.Get()) {
        bar->interactable = interactable;
    }
    if (Button* button = notEnoughtResourceButton.Get()) {
        button->gameObject()->SetActive(!interactable);
    }
    if (ClaimButton* button = claimButton.Get()) {
        button->SetState(interactable ? ClaimState::Active : ClaimState::Disabled);
    }
}

void ResourceConverterFloatingWidget::Process() {
    ConverterFloatingWidget::Process();
    // A negative wait means nothing is pending, so an untouched widget costs no badge work.
    if (warningWait_ < 0.0F) {
        return;
    }
    warningWait_ -= engine::Time::DeltaTime();
    // At 0.016 s a frame, the 0.075 s wait falls to 0.011 after four frames and below zero on the
    // fifth, which refreshes the badge. Setting -1 then stops the countdown until the next redraw.
    if (warningWait_ <= 0.0F) {
        warningWait_ = -1.0F;
        RefreshWarning();
    }
}

// Turns the slider value into the input amount, then into the output, and compares that with what
// is still required of the output resource.
void ResourceConverterFloatingWidget::RefreshWarning() {
    ResourceConverterWarningBadge* badge = warningMessage.Get();
    const ResourceConfig* to =
        converter_ != nullptr ? converter_->ResourceConfig().convertTo.Get() : nullptr;
    if (badge == nullptr || to == nullptr) {
        return;
    }
    const int output =
        converter_->GetConversionToAmount(converter_->GetConversionFromAmount(normalizedValue_));
    // The facade needs no check, since converter_ can only have come from it. The comparison is
    // strict: with 10 required, an output of 10 hides the badge and 11 shows it.
    if (converterFacade_->ConvertersInfo().SumCurrentConvertersRequirements(to->key) < output) {
        badge->Show();
    } else {
        badge->Hide();
    }
}

void ResourceConverterFloatingWidget::Convert() {
    if (converter_ == nullptr) {
        return;
    }
    converter_->Convert(normalizedValue_);
    // Asks the converter afresh, so the progress side appears only if the batch is really running.
    UpdateState();
}

// An idle widget may close. During a batch the answer is false, and the request instead reduces
// the panel: skip and cancel are hidden, and a finished batch also plays the closing animation.
bool ResourceConverterFloatingWidget::CanBeClosed() {
    if (converter_ == nullptr || !converter_->InProgress()) {
        return true;
    }
    if (ResourceConverterInProgressFloatingWidget* progress = progressWidget_.Get()) {
        progress->SetSkipVisible(false);
        progress->SetCancelVisible(false);
    }
    ResourceConverterClaimAnimation* animation = claimAnimation_.Get();
    if (animation != nullptr && converter_->GetNormalizedProgress() >= 1.0F) {
        animation->Close();
    }
    return false;
}

}  // namespace game

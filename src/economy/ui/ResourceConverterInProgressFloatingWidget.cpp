/*
 * Shows a running conversion and turns its buttons into calls on the converter. The owner calls
 * Setup() for each state update, which binds the converter, chooses the buttons and activates the
 * object; Process() then updates time and bar until the progress reaches 1 and switches to the
 * claim button. Claim and skip end by asking the owner to update, which either hides this widget
 * or runs Setup() again. The reward flight is not started by the claim click but by the
 * converter's state event.
 */
#include "economy/ui/ResourceConverterInProgressFloatingWidget.h"

#include "config/IConfigsService.h"
#include "config/records/ConverterConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/converters/ConverterState.h"
#include "economy/converters/ResourceConverter.h"
#include "economy/ui/ConverterClaimFlight.h"
#include "economy/ui/ResourceConverterFloatingWidget.h"
#include "economy/ui/ResourceConvertingCancelDialog.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/utils/TimeHelper.h"
#include "ui/controls/ClaimButton.h"
#include "ui/controls/ProgressBar.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

// Switches the whole object that holds the part; a part that is not assigned is ignored.
void Show(const engine::Component* part, bool visible) {
    if (part != nullptr) {
        part->gameObject()->SetActive(visible);
    }
}

}  // namespace

void ResourceConverterInProgressFloatingWidget::Describe(
    engine::Schema<ResourceConverterInProgressFloatingWidget>& s) {
    using W = ResourceConverterInProgressFloatingWidget;
    s.Field("timeLeftText", &W::timeLeftText);
    s.Field("reosurceIcon", &W::reosurceIcon);
    s.Field("progressBar", &W::progressBar);
    s.Field("skipButton", &W::skipButton);
    s.Field("claimButton", &W::claimButton);
    s.Field("cancelButton", &W::cancelButton);
}

void ResourceConverterInProgressFloatingWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ResourceConverterInProgressFloatingWidget::Construct);
}

void ResourceConverterInProgressFloatingWidget::Construct(ILocalizationService& localizationService,
                                                          IConfigsService& configsService,
                                                          ISpriteFlight& spriteFlight,
                                                          ICoroutineRunner& runner) {
    localizationService_ = &localizationService;
    configsService_ = &configsService;
    spriteFlight_ = &spriteFlight;
    runner_ = &runner;
}

// Subscribed once here, since Setup() runs many times for the same buttons.
void ResourceConverterInProgressFloatingWidget::Awake() {
    if (ClaimButton* claim = claimButton.Get()) {
        claim->OnClaimClick.Subscribe([this] { Claim(); });
    }
    if (Button* skip = skipButton.Get()) {
        skip->OnClick.Subscribe([this] { Skip(); });
    }
    if (Button* cancel = cancelButton.Get()) {
        cancel->OnClick.Subscribe([this] { OpenCancelDialog(); });
    }
}

void ResourceConverterInProgressFloatingWidget::OnDestroy() {
    // The handler captures this, so it must not stay registered with a converter that outlives the
    // widget.
    stateSubscription_ = {};
}

void ResourceConverterInProgressFloatingWidget::Setup(ResourceConverterFloatingWidget& owner,
                                                      ResourceConverter& converter) {
    // Assigned over the previous one, so repeated setups keep a single subscription and one claim
    // does not start several flights.
    stateSubscription_ = engine::ScopedSubscription(
        converter.OnStateChanged(), [this](ConverterState state) { OnStateChanged(state); });
    owner_ = &owner;
    converter_ = &converter;
    // Cleared for the new batch; left set, Process() would return early and time and bar would
    // stand still.
    isFinished_ = false;
    if (const ResourceConfig* output = converter.ResourceConfig().convertTo.Get()) {
        ShowSprite(reosurceIcon.Get(), output->sprite);
    }
    // Must come before the two calls below: it hides the cancel button in both cases, and
    // SetCancelVisible() brings it back. At progress 0.4 this ends with skip, bar and, if allowed,
    // cancel; at 1.0 only with claim.
    SetClaimable(converter.InProgress() && converter.GetNormalizedProgress() >= 1.0F);
    SetSkipVisible(!isFinished_ && !(converter.GetNormalizedProgress() >= 1.0F));
    SetCancelVisible(converter.GetNormalizedProgress() < 1.0F);
    UpdateView();
    // Activated last, so the widget appears with its values and buttons already in place.
    gameObject()->SetActive(true);
}

// Hides all four parts and then shows one set, so nothing from the former state remains. The
// cancel button is left hidden for the caller to decide.
void ResourceConverterInProgressFloatingWidget::SetClaimable(bool claimable) {
    Show(skipButton.Get(), false);
    Show(cancelButton.Get(), false);
    Show(claimButton.Get(), false);
    Show(progressBar.Get(), false);
    if (claimable) {
        Show(claimButton.Get(), true);
        if (ClaimButton* claim = claimButton.Get()) {
            claim->SetState(ClaimState::Claim);
        }
    } else {
        Show(skipButton.Get(), true);
        Show(progressBar.Get(), true);
    }
}

void ResourceConverterInProgressFloatingWidget::SetSkipVisible(bool visible) {
    Show(skipButton.Get(), visible);
}

// The remote flag has the last word: with it off, or with no config service, the button stays
// hidden even if visible is true.
void ResourceConverterInProgressFloatingWidget::SetCancelVisible(bool visible) {
    const bool allowed =
        configsService_ != nullptr && configsService_->RemoteGameConfig().enableCancelInConverters;
    Show(cancelButton.Get(), visible && allowed);
}

// The time text needs the localization service; the bar moves without it.
void ResourceConverterInProgressFloatingWidget::UpdateView() {
    if (converter_ == nullptr) {
        return;
    }
    if (engine::Text* text = timeLeftText.Get(); text != nullptr && localizationService_) {
        text->SetText(Helper::Time().SecondsToFormattedTime(converter_->GetSecondsLeft(),
                                                            *localizationService_, false, true));
    }
    if (ProgressBar* bar = progressBar.Get()) {
        bar->SetValue(converter_->GetNormalizedProgress());
    }
}

void ResourceConverterInProgressFloatingWidget::Process() {
    // isFinished_ makes the switch to the claim button happen once; after it, nothing is redrawn
    // until the next Setup().
    if (converter_ == nullptr || !converter_->InProgress() || isFinished_) {
        return;
    }
    // Runs before the check, so the last values are drawn before the bar is hidden.
    UpdateView();
    if (converter_->GetNormalizedProgress() >= 1.0F) {
        isFinished_ = true;
        SetClaimable(true);
    }
}

void ResourceConverterInProgressFloatingWidget::OnStateChanged(ConverterState state) {
    // Only these two states start a flight; the converter's other state changes are ignored here.
    if (state != ConverterState::Claim && state != ConverterState::Cancel) {
        return;
    }
    const ResourceConfig* output = converter_->ResourceConfig().convertTo.Get();
    const int made = converter_->GetProducedAmount();
    if (output == nullptr || runner_ == nullptr) {
        return;
    }
    // Starts at the claim button, or at this widget if none is assigned.
    const engine::Component* from = claimButton.Get();
    ConverterClaimFlight::Start(*runner_, *spriteFlight_, GetUIManager(), *output, made,
                                (from != nullptr ? from : this)->transform()->Position());
}

void ResourceConverterInProgressFloatingWidget::Claim() {
    if (converter_ == nullptr) {
        return;
    }
    // The claim goes first because the owner's UpdateState() reads InProgress(): once the batch
    // has ended, it hides this widget and shows the slider again.
    converter_->Claim();
    if (ResourceConverterFloatingWidget* owner = owner_.Get()) {
        owner->UpdateState();
    }
}

void ResourceConverterInProgressFloatingWidget::Skip() {
    if (converter_ == nullptr) {
        return;
    }
    // The callback may come later, so it captures a copy of the owner's Ref and not this. If the
    // owner still lives and the batch now stands at 1, its update leads back to Setup(), which
    // shows the claim button.
    converter_->Skip([owner = owner_] {
        if (ResourceConverterFloatingWidget* live = owner.Get()) {
            live->UpdateState();
        }
    });
}

void ResourceConverterInProgressFloatingWidget::OpenCancelDialog() {
    IUIManager* ui = GetUIManager();
    auto* dialog = ui != nullptr ? ui->GetDialog<ResourceConvertingCancelDialog>() : nullptr;
    if (dialog == nullptr || converter_ == nullptr) {
        return;
    }
    // The dialog gets its converter before it opens, so it is not shown without one.
    dialog->Setup(*converter_);
    dialog->Open();
}

}  // namespace game

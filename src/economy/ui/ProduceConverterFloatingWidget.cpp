/*
 * Drives a producer's panel from its converter: OnSetup() looks the converter up by its config,
 * and Process() then redraws count, buttons and progress on each call. Claim and skip clicks go to
 * the converter first and redraw afterwards. Nothing about the production is kept here except a
 * copy of the limit flag, so each redraw asks the converter again. The panel has a full and a
 * small form; setup shows the full one and a close request swaps to the small one.
 */
#include "economy/ui/ProduceConverterFloatingWidget.h"

#include "config/IConfigsService.h"
#include "config/records/ConverterConfig.h"
#include "config/records/ResourceConfigs.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ProduceConverter.h"
#include "economy/ui/ConverterClaimFlight.h"
#include "economy/ui/ProduceProgressView.h"
#include "economy/ui/SmallProduceFloatingWidget.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/utils/NumberText.h"
#include "ui/controls/ClaimButton.h"
#include "ui/controls/ProgressBar.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void ProduceConverterFloatingWidget::Describe(engine::Schema<ProduceConverterFloatingWidget>& s) {
    using W = ProduceConverterFloatingWidget;
    s.Field("produceResourceIcon", &W::produceResourceIcon);
    s.Field("producedCountText", &W::producedCountText);
    s.Field("progressText", &W::progressText);
    s.Field("progressBar", &W::progressBar);
    s.Field("activeWidget", &W::activeWidget);
    s.Field("claimButton", &W::claimButton);
    s.Field("skipButton", &W::skipButton);
}

void ProduceConverterFloatingWidget::InjectFrom(engine::IInstantiator& instantiator) {
    // The base class takes its own services first; Construct() adds the ones used here.
    ConverterFloatingWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ProduceConverterFloatingWidget::Construct);
}

void ProduceConverterFloatingWidget::Construct(IConverterFacade& converterFacade,
                                               ILocalizationService& localizationService,
                                               IConfigsService& configsService,
                                               ISpriteFlight& spriteFlight,
                                               ICoroutineRunner& runner) {
    converterFacade_ = &converterFacade;
    localizationService_ = &localizationService;
    configsService_ = &configsService;
    spriteFlight_ = &spriteFlight;
    runner_ = &runner;
}

// The handlers are subscribed once here, not in OnSetup(), so setting the widget up again for
// another config does not make one click claim or skip twice.
void ProduceConverterFloatingWidget::Awake() {
    smallWidget_ = GetComponentInChildren<SmallProduceFloatingWidget>(true);
    if (ClaimButton* claim = claimButton.Get()) {
        claim->OnClaimClick.Subscribe([this] { Claim(); });
    }
    if (Button* skip = skipButton.Get()) {
        skip->OnClick.Subscribe([this] { Skip(); });
    }
}

// Binds the widget to one converter. If none is found, converter_ stays null and the click
// handlers, Process() and the small form's opening all skip their work.
void ProduceConverterFloatingWidget::OnSetup(const ConverterConfig& config) {
    converter_ = converterFacade_ != nullptr
                     ? converterFacade_->GetConverter<ProduceConverter>(&config)
                     : nullptr;
    if (converter_ == nullptr) {
        return;
    }
    CheckForMaxLimit();
    if (const ResourceBaseConfig* produced = converter_->ProduceConfig().resourceToProduce.Get()) {
        ShowSprite(produceResourceIcon.Get(), produced->sprite);
    }
    UpdateView();
    if (SmallProduceFloatingWidget* small = smallWidget_.Get()) {
        // Construct() sets both services together, so testing one is enough before both are
        // dereferenced.
        if (localizationService_ != nullptr) {
            small->Construct(*localizationService_, *configsService_);
        }
        small->Close();
    }
    if (engine::GameObject* full = activeWidget.Get()) {
        full->SetActive(true);
    }
}

// Needs a non-null converter_, which the callers check. At the limit the skip button is hidden, as
// there is no next unit to wait for, and the progress view is told to ignore the progress and time
// passed to it.
void ProduceConverterFloatingWidget::CheckForMaxLimit() {
    maxLimitReached_ = converter_->MaxLimitReached();
    if (Button* skip = skipButton.Get()) {
        skip->gameObject()->SetActive(!maxLimitReached_);
    }
    const ProduceProgressView view{progressBar.Get(), progressText.Get()};
    view.Show(configsService_, localizationService_, maxLimitReached_,
              converter_->GetNormalizedProgress(), converter_->GetSecondsLeft());
}

// Also needs a non-null converter_. The claim button works from the first unit on: with 0 made it
// is disabled, with 1 it can be claimed, even if the limit is 5.
void ProduceConverterFloatingWidget::UpdateView() {
    const int made = converter_->GetProducedAmount();
    if (engine::Text* count = producedCountText.Get()) {
        count->SetText(Extensions::ToFraction(made, converter_->GetProduceLimit()));
    }
    if (ClaimButton* claim = claimButton.Get()) {
        claim->SetState(made >= 1 ? ClaimState::Claim : ClaimState::Disabled);
    }
    CheckForMaxLimit();
}

void ProduceConverterFloatingWidget::Claim() {
    if (converter_ == nullptr) {
        return;
    }
    // Read before the claim, so the flight gets the amount as it stood at the click, whatever the
    // claim does to the count.
    const int made = converter_->GetProducedAmount();
    converter_->Claim();
    maxLimitReached_ = false;
    UpdateView();
    const ResourceBaseConfig* produced = converter_->ProduceConfig().resourceToProduce.Get();
    if (produced != nullptr && runner_ != nullptr) {
        // The flight starts at the claim button, or at the widget itself when no button is set.
        const engine::Component* from = claimButton.Get();
        ConverterClaimFlight::Start(*runner_, *spriteFlight_, GetUIManager(), *produced, made,
                                    (from != nullptr ? from : this)->transform()->Position());
    }
}

void ProduceConverterFloatingWidget::Skip() {
    if (converter_ == nullptr) {
        return;
    }
    // The callback may run after this call has returned, so it holds a Ref instead of this and
    // does nothing if the widget or its converter is gone by then.
    converter_->Skip([self = engine::Ref<ProduceConverterFloatingWidget>(this)] {
        if (ProduceConverterFloatingWidget* live = self.Get(); live && live->converter_) {
            live->UpdateView();
        }
    });
}

// More than a query: being asked to close is what swaps the full form for the small one. The
// answer is false in every case, so the widget stays in place.
bool ProduceConverterFloatingWidget::CanBeClosed() {
    if (engine::GameObject* full = activeWidget.Get()) {
        full->SetActive(false);
    }
    if (SmallProduceFloatingWidget* small = smallWidget_.Get(); small && converter_) {
        small->Open(*converter_);
    }
    return false;
}

void ProduceConverterFloatingWidget::Process() {
    ConverterFloatingWidget::Process();
    if (converter_ != nullptr) {
        UpdateView();
    }
}

}  // namespace game

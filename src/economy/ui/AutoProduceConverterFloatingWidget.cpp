/*
 * Keeps a floating widget in step with a producing converter: the amount held, the progress to the
 * next unit and a button that skips the wait. OnSetup looks the converter up through the injected
 * facade, so Construct has to run first; without a converter the widget stays idle. Process then
 * calls UpdateView, which draws the running progress and ends with CheckForMaxLimit, whose full
 * state replaces that progress once the limit is reached.
 */
#include "economy/ui/AutoProduceConverterFloatingWidget.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "config/records/ConverterConfig.h"
#include "config/records/ResourceConfigs.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ProduceConverter.h"
#include "economy/ui/ProduceProgressView.h"
#include "economy/ui/ResourceOfferButtons.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/utils/NumberText.h"
#include "persistence/records/Resource.h"
#include "ui/controls/ProgressBar.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void AutoProduceConverterFloatingWidget::Describe(
    engine::Schema<AutoProduceConverterFloatingWidget>& s) {
    using W = AutoProduceConverterFloatingWidget;
    s.Field("produceResourceIcon", &W::produceResourceIcon);
    s.Field("producedCountText", &W::producedCountText);
    s.Field("progressText", &W::progressText);
    s.Field("progressBar", &W::progressBar);
    s.Field("getMorePopupButton", &W::getMorePopupButton);
}

void AutoProduceConverterFloatingWidget::InjectFrom(engine::IInstantiator& instantiator) {
    ConverterFloatingWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &AutoProduceConverterFloatingWidget::Construct);
}

void AutoProduceConverterFloatingWidget::Construct(IConverterFacade& converterFacade,
                                                   ILocalizationService& localizationService,
                                                   IConfigsService& configsService,
                                                   IInventory& inventory) {
    converterFacade_ = &converterFacade;
    localizationService_ = &localizationService;
    configsService_ = &configsService;
    inventory_ = &inventory;
}

void AutoProduceConverterFloatingWidget::Awake() {
    if (GetMoreResourcesButton* more = getMorePopupButton.Get()) {
        more->OnClick.Subscribe([this] { Skip(); });
    }
}

void AutoProduceConverterFloatingWidget::OnSetup(const ConverterConfig& config) {
    // Assigned on every setup, so a config without a converter also clears the one from an earlier
    // setup. Process and Skip test this pointer before they go on.
    converter_ = converterFacade_ != nullptr
                     ? converterFacade_->GetConverter<ProduceConverter>(&config)
                     : nullptr;
    if (converter_ == nullptr) {
        return;
    }
    CheckForMaxLimit();
    if (const ResourceBaseConfig* produced = converter_->ProduceConfig().resourceToProduce.Get()) {
        ShowSprite(produceResourceIcon.Get(), produced->sprite);
        if (GetMoreResourcesButton* more = getMorePopupButton.Get()) {
            // The button's picture is read back from the icon, so the icon has to be set before
            // this.
            const engine::Image* icon = produceResourceIcon.Get();
            more->Setup(icon != nullptr ? icon->GetSprite() : nullptr, REWARD_AMOUNT);
        }
    }
    UpdateView();
}

// Callers make sure converter_ is set. A missing product, inventory or inventory record counts as
// 0 held.
int AutoProduceConverterFloatingWidget::Held() {
    const ResourceBaseConfig* produced = converter_->ProduceConfig().resourceToProduce.Get();
    const Resource* held = produced != nullptr && inventory_ != nullptr
                               ? inventory_->GetResource(produced->key)
                               : nullptr;
    return held != nullptr ? held->Amount() : 0;
}

bool AutoProduceConverterFloatingWidget::CheckForMaxLimit() {
    // Holding exactly the limit counts as reached: with a limit of 5 the button shows at 4 and
    // hides at 5. A limit of 0 is reached with nothing held.
    maxLimitReached_ = Held() >= converter_->GetProduceLimit();
    if (GetMoreResourcesButton* more = getMorePopupButton.Get()) {
        more->gameObject()->SetActive(!maxLimitReached_);
    }
    if (maxLimitReached_) {
        const ProduceProgressView view{progressBar.Get(), progressText.Get()};
        // A full bar with 0 seconds left, whatever the converter's own progress is.
        view.Show(configsService_, localizationService_, true, 1.0F, 0);
    }
    return maxLimitReached_;
}

void AutoProduceConverterFloatingWidget::UpdateView() {
    const int limit = converter_->GetProduceLimit();
    const ProduceProgressView view{progressBar.Get(), progressText.Get()};
    view.Show(configsService_, localizationService_, false, converter_->GetNormalizedProgress(),
              converter_->GetSecondsLeft());
    if (engine::Text* count = producedCountText.Get()) {
        // The inner max keeps the clamp's upper bound from falling below 0, as std::clamp needs
        // ordered bounds. Holding 7 with a limit of 5 shows 5 of 5, and a negative amount shows 0.
        count->SetText(Extensions::ToFraction(std::clamp(Held(), 0, std::max(limit, 0)), limit));
    }
    // Has to come last: at the limit it draws the full state over the progress shown above.
    CheckForMaxLimit();
}

void AutoProduceConverterFloatingWidget::Skip() {
    if (converter_ == nullptr) {
        return;
    }
    // The callback may run after this widget is gone or was set up without a converter, so it
    // holds a Ref instead of a bare pointer and tests both before drawing.
    converter_->Skip([self = engine::Ref<AutoProduceConverterFloatingWidget>(this)] {
        if (AutoProduceConverterFloatingWidget* live = self.Get(); live && live->converter_) {
            live->UpdateView();
        }
    });
}

void AutoProduceConverterFloatingWidget::Process() {
    ConverterFloatingWidget::Process();
    // At the limit the update goes on even while the widget is inactive, so a drop in the held
    // amount is still noticed and the flag and button change back.
    if (converter_ != nullptr && (gameObject()->ActiveInHierarchy() || maxLimitReached_)) {
        UpdateView();
    }
}

}  // namespace game

/*
 * Shows a converter's progress and produced count on a small widget, and switches to its full form
 * when the limit is reached. Open binds the converter and refreshes everything; from then on
 * Update refreshes the numbers each frame and watches for the limit. Once the limit is seen,
 * Update does nothing until the next Open. The converter is held by plain pointer, so it must
 * outlive its use here.
 */
#include "economy/ui/SmallProduceFloatingWidget.h"

#include <string>

#include "config/records/ConverterConfig.h"
#include "config/records/ResourceConfigs.h"
#include "economy/converters/ProduceConverter.h"
#include "economy/ui/ProduceProgressView.h"
#include "economy/ui/ProduceShrink.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/ProgressBar.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void SmallProduceFloatingWidget::Describe(engine::Schema<SmallProduceFloatingWidget>& s) {
    using W = SmallProduceFloatingWidget;
    s.Field("produceResourceIcon", &W::produceResourceIcon);
    s.Field("producedCountText", &W::producedCountText);
    s.Field("progressText", &W::progressText);
    s.Field("progressBar", &W::progressBar);
    s.Field("fullLabel", &W::fullLabel);
    s.Field("countHolder", &W::countHolder);
    s.Field("unshrinkClip", &W::unshrinkClip);
    s.Field("shrinkClip", &W::shrinkClip);
    s.Field("shrinkedClip", &W::shrinkedClip);
    s.Field("animation", &W::animation);
}

void SmallProduceFloatingWidget::Construct(ILocalizationService& localizationService,
                                           IConfigsService& configsService) {
    localizationService_ = &localizationService;
    configsService_ = &configsService;
}

void SmallProduceFloatingWidget::Open(ProduceConverter& converter) {
    converter_ = &converter;
    if (const ResourceBaseConfig* produced = converter.ProduceConfig().resourceToProduce.Get()) {
        ShowSprite(produceResourceIcon.Get(), produced->sprite);
    }
    gameObject()->SetActive(true);
    // Updates the stored limit flag for the new converter. A flag that falls from true to false
    // refreshes nothing by itself, so the two calls below run in either case.
    CheckLimit();
    ShowIndicators();
    ChooseShrink();
}

void SmallProduceFloatingWidget::Close() {
    gameObject()->SetActive(false);
}

// Reads the converter without a null check: Open sets it first, and Update returns early while it
// is null.
void SmallProduceFloatingWidget::CheckLimit() {
    const bool reached = converter_->MaxLimitReached();
    // Reacts only to the change from not reached to reached, so the shrink is not chosen again on
    // every frame.
    if (!maxLimitReached_ && reached) {
        ShowIndicators();
        ChooseShrink();
    }
    maxLimitReached_ = reached;
}

void SmallProduceFloatingWidget::ShowIndicators() {
    ProduceShrink::ShowIndicators(fullLabel.Get(), countHolder.Get(), converter_->MaxLimitReached(),
                                  converter_->GetProducedAmount());
}

void SmallProduceFloatingWidget::ChooseShrink() {
    const ProduceShrink shrink{animation.Get(), &unshrinkClip, &shrinkClip, &shrinkedClip};
    // The previous state goes in and the new one comes out, so the choice can depend on whether
    // the widget is already shrunk.
    isShrinked_ = shrink.Choose(converter_->MaxLimitReached(), isShrinked_);
}

void SmallProduceFloatingWidget::Update() {
    // Only Open can lower the flag again, because this return also skips CheckLimit.
    if (converter_ == nullptr || maxLimitReached_) {
        return;
    }
    const ProduceProgressView view{progressBar.Get(), progressText.Get()};
    view.Show(configsService_, localizationService_, false, converter_->GetNormalizedProgress(),
              converter_->GetSecondsLeft());
    if (engine::Text* count = producedCountText.Get()) {
        count->SetText(std::to_string(converter_->GetProducedAmount()));
    }
    // Runs after the count is written, so the frame that reaches the limit still shows the final
    // amount before updates stop.
    CheckLimit();
}

}  // namespace game

/*
 * Gives a courier card its timed entrance and its response to a highlight request. Init ties the
 * card to a converter's configuration, Animate hides it and reveals it after its delay, and
 * Hightlight acts only when the request names that same configuration.
 */
#include "economy/ui/CourierConverterWidget.h"

#include "economy/converters/IConverter.h"
#include "economy/ui/CourierConverterAnimations.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/frame/ICoroutineRunner.h"

namespace game {

void CourierConverterWidget::Describe(engine::Schema<CourierConverterWidget>&) {}

void CourierConverterWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CourierConverterWidget::ConstructCard);
}

void CourierConverterWidget::ConstructCard(ICoroutineRunner& coroutineRunner) {
    coroutineRunner_ = &coroutineRunner;
}

CourierConverterAnimations* CourierConverterWidget::Animations() const {
    return GetComponent<CourierConverterAnimations>();
}

void CourierConverterWidget::Init(IConverter& converter) {
    // Points into the converter, whose configuration must stay alive as long as the card uses it.
    cardConfig_ = &converter.Config();
}

void CourierConverterWidget::Animate(float animationDelay) {
    gameObject()->SetActive(false);
    // The card may be destroyed during the delay, so the callback holds a Ref and does nothing
    // once it is gone.
    const auto open = [card = engine::Ref<CourierConverterWidget>(this)] {
        CourierConverterWidget* live = card.Get();
        if (live == nullptr) {
            return;
        }
        if (CourierConverterAnimations* animations = live->Animations()) {
            animations->PlayOpenAnimation();
        } else {
            // A card without the animations component simply appears.
            live->gameObject()->SetActive(true);
        }
    };
    if (coroutineRunner_ == nullptr) {
        // With no runner to wait on, the card opens at once whatever its delay.
        open();
        return;
    }
    coroutineRunner_->Delay(animationDelay, open);
}

void CourierConverterWidget::Hightlight(const ConverterConfig& converterConfig) {
    CourierConverterAnimations* animations = Animations();
    // Configurations are matched by address, so an equal copy would not highlight the card.
    if (CardConfig() == &converterConfig && animations != nullptr) {
        animations->PlayHighlightAnimation();
    }
}

}  // namespace game

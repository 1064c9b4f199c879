#include "economy/ui/CourierConverterWidget.h"

#include "economy/converters/IConverter.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/frame/ICoroutineRunner.h"

namespace game {

void CourierConverterWidget::Describe(engine::Schema<CourierConverterWidget>& s) {
    s.Field("highlighterGlow", &CourierConverterWidget::highlighterGlow);
}

void CourierConverterWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CourierConverterWidget::ConstructCard);
}

void CourierConverterWidget::ConstructCard(ICoroutineRunner& coroutineRunner) {
    coroutineRunner_ = &coroutineRunner;
}

void CourierConverterWidget::Init(IConverter& converter) {
    cardConfig_ = &converter.Config();
}

void CourierConverterWidget::Animate(float animationDelay) {
    gameObject()->SetActive(false);
    if (coroutineRunner_ == nullptr) {
        gameObject()->SetActive(true);
        return;
    }
    coroutineRunner_->Delay(animationDelay, [card = engine::Ref<CourierConverterWidget>(this)] {
        if (CourierConverterWidget* live = card.Get()) {
            live->gameObject()->SetActive(true);
        }
    });
}

void CourierConverterWidget::Hightlight(const ConverterConfig& converterConfig) {
    engine::GameObject* glow = highlighterGlow.Get();
    if (CardConfig() != &converterConfig || glow == nullptr) {
        return;
    }
    glow->SetActive(true);
    if (coroutineRunner_ != nullptr) {
        coroutineRunner_->Delay(kHighlightDuration, [lit = engine::Ref<engine::GameObject>(glow)] {
            if (engine::GameObject* live = lit.Get()) {
                live->SetActive(false);
            }
        });
    }
}

}  // namespace game

/*
 * Raises the widget's own event whenever the slider reports a change, and lets two buttons step
 * the slider by timeAmount. The three subscriptions are made in OnEnable and dropped in OnDisable.
 * A button press writes to the slider and raises nothing itself, so listeners hear of a step
 * through the slider.
 */
#include "debug/panel/DebugSliderWidget.h"

#if ASHCAMP_DEBUG_TOOLS

#include "engine/schema/Schema.h"
#include "engine/ui/Slider.h"
#include "ui/core/Button.h"

namespace game::debugpanel {

void DebugSliderWidget::Describe(engine::Schema<DebugSliderWidget>& s) {
    s.Field("addButton", &DebugSliderWidget::addButton);
    s.Field("reduceButton", &DebugSliderWidget::reduceButton);
    s.Field("slider", &DebugSliderWidget::slider);
    s.Field("timeAmount", &DebugSliderWidget::timeAmount);
}

void DebugSliderWidget::OnEnable() {
    Widget::OnEnable();
    if (engine::Slider* target = slider.Get()) {
        valueChanged_ = engine::ScopedSubscription(
            target->OnValueChanged, [this](float value) { HandleValueChanged(value); });
    }
    if (Button* add = addButton.Get()) {
        added_ = engine::ScopedSubscription(add->OnClick, [this] { AddValue(); });
    }
    if (Button* reduce = reduceButton.Get()) {
        reduced_ = engine::ScopedSubscription(reduce->OnClick, [this] { ReduceValue(); });
    }
}

void DebugSliderWidget::OnDisable() {
    valueChanged_ = {};
    added_ = {};
    reduced_ = {};
    Widget::OnDisable();
}

// A missing slider reads as 0, which the caller can't tell from a slider standing at 0.
float DebugSliderWidget::GetValue() const {
    const engine::Slider* target = slider.Get();
    return target != nullptr ? target->Value() : 0.0F;
}

void DebugSliderWidget::AddValue() {
    Step(static_cast<float>(timeAmount));
}

void DebugSliderWidget::ReduceValue() {
    Step(-static_cast<float>(timeAmount));
}

// No limit is applied here: at 98 with timeAmount 5 it asks for 103.
void DebugSliderWidget::Step(float by) {
    if (engine::Slider* target = slider.Get()) {
        target->SetValue(target->Value() + by);
    }
}

}  // namespace game::debugpanel

#endif

#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "ui/core/Widget.h"

namespace engine {
class Slider;
template <typename T>
class Schema;
}  // namespace engine

namespace game {
class Button;
}  // namespace game

namespace game::debugpanel {

// A slider with two buttons stepping it by timeAmount; the slider keeps itself in its range.
class DebugSliderWidget : public Widget {
public:
    engine::Ref<Button> addButton;  // set in the template
    engine::Ref<Button> reduceButton;
    engine::Ref<engine::Slider> slider;
    int timeAmount = 1;

    engine::Event<float> OnValueChanged;

    static void Describe(engine::Schema<DebugSliderWidget>& s);

    float GetValue() const;
    void AddValue();
    void ReduceValue();
    void HandleValueChanged(float value) { OnValueChanged.Raise(value); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step(float by);

    engine::ScopedSubscription valueChanged_;
    engine::ScopedSubscription added_;
    engine::ScopedSubscription reduced_;
};

}  // namespace game::debugpanel

#endif

#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"

namespace game {

// A bar filled from 0 to 1.
class ProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> fill;

    static void Describe(engine::Schema<ProgressBar>& s) { s.Field("fill", &ProgressBar::fill); }

    float value() const { return value_; }
    // Sets the value at once, clamped to 0..1. Once set, a change of 0.001 or less is ignored.
    void DirectValue(float newValue);

    // (value, direct)
    engine::Event<float, bool> OnProgressChange;

private:
    float value_ = 0.0F;
    bool set_ = false;
};

}  // namespace game

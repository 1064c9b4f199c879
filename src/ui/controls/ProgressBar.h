#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/ui/IProgressBar.h"

namespace game {

// A fraction shown by stretching a fill rectangle: the fill's right anchor moves (its left one
// when reversed). Changes animate on unscaled time, so a paused game still moves its bars.
class ProgressBar : public engine::Component, public IProgressBar {
public:
    static constexpr float kSmallestChange = 0.001F;
    static constexpr float kFilledAnchor = 0.99F;

    float fillDuration = 0.0F;
    engine::AnimationCurve ease;
    float delay = 0.3F;
    bool reverse = false;
    engine::Ref<engine::Image> fillImage;
    std::vector<engine::Ref<engine::Image>> stripesImages;
    engine::Ref<engine::RectTransform> fill;

    static void Describe(engine::Schema<ProgressBar>& s);

    float Value() const override { return value_; }
    // Animates to the fraction, limited to 0..1. Once a value was set, a change of 0.001 or
    // less does nothing.
    void SetValue(float value);
    void DirectValue(float value) override;
    void SetBarColor(const engine::Color& color);
    void SetFillDuration(float duration) { fillDuration = duration; }
    bool IsFilled() const;

    // (fraction, direct)
    engine::Event<float, bool> OnProgressChange;
    engine::Event<> OnProgressFilled;

protected:
    void OnDestroy() override;

private:
    // False when the change is too small to show.
    bool Accept(float value);
    void AnimateTo(float fraction);
    void PlaceAnchor(float fraction);

    bool initialValueChange_ = false;
    float value_ = 0.0F;
};

}  // namespace game

#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"

namespace game {

// A fraction shown as the fill amount of a filled image. Every animated set restarts the
// animation, on unscaled time; an optional clip plays as the bar starts to move.
class FillProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> fill;
    float fillDuration = 0.0F;
    engine::AnimationCurve ease;
    float delay = 0.3F;
    engine::Ref<engine::AnimationPlayer> animation;
    engine::ClipTransition fillBarAnimation;

    static void Describe(engine::Schema<FillProgressBar>& s);

    float Value() const { return value_; }
    void SetValue(float value);
    void DirectValue(float value);

protected:
    void OnDestroy() override;

private:
    float value_ = 0.0F;
    float progress_ = 0.0F;
};

}  // namespace game

#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// The "more than needed" badge of a resource converter widget: slides to its opened or hidden
// height with a slight overshoot, snapping to whole values.
class ResourceConverterWarningBadge final : public engine::Component {
public:
    float openedPositionY = 0.0F;
    float hiddenPositionY = 0.0F;
    float showDuration = 0.35F;
    float hideDuration = 0.35F;

    static void Describe(engine::Schema<ResourceConverterWarningBadge>& s);

    void Show() { MoveTo(openedPositionY, showDuration); }
    void Hide() { MoveTo(hiddenPositionY, hideDuration); }
    // Where the running move ends.
    float TargetY() const { return toY_; }
    bool Shown() const { return toY_ == openedPositionY; }

protected:
    void Update() override;

private:
    void MoveTo(float y, float duration);

    float fromY_ = 0.0F;
    float toY_ = 0.0F;
    float duration_ = 0.0F;
    float elapsed_ = 0.0F;
    bool moving_ = false;
};

}  // namespace game

/*
 * Slides a badge to a target height, one frame at a time. MoveTo just records start, target and
 * duration; Update does the moving and clears moving_ at the end, so it stays idle between moves.
 */
#include "economy/ui/ResourceConverterWarningBadge.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ResourceConverterWarningBadge::Describe(engine::Schema<ResourceConverterWarningBadge>& s) {
    s.Field("openedPositionY", &ResourceConverterWarningBadge::openedPositionY);
    s.Field("hiddenPositionY", &ResourceConverterWarningBadge::hiddenPositionY);
    s.Field("showDuration", &ResourceConverterWarningBadge::showDuration);
    s.Field("hideDuration", &ResourceConverterWarningBadge::hideDuration);
}

void ResourceConverterWarningBadge::MoveTo(float y, float duration) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    // Starting at the present height lets a move that interrupts another continue without a jump.
    fromY_ = rect != nullptr ? rect->AnchoredPosition().y : y;
    toY_ = y;
    duration_ = duration;
    elapsed_ = 0.0F;
    moving_ = true;
}

void ResourceConverterWarningBadge::Update() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!moving_ || rect == nullptr) {
        return;
    }
    elapsed_ += engine::Time::DeltaTime();
    const bool done = duration_ <= 0.0F || elapsed_ >= duration_;
    // OutBack passes 1 before settling: from 0 to 100, an eased 1.1 gives 110. The last step uses
    // exactly 1 to end on the target.
    const float eased =
        done ? 1.0F : engine::EvaluateEase(engine::Ease::OutBack, elapsed_, duration_);
    engine::Vector2 position = rect->AnchoredPosition();
    position.y = std::round(fromY_ + (toY_ - fromY_) * eased);
    rect->SetAnchoredPosition(position);
    moving_ = !done;
}

}  // namespace game

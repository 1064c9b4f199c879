/*
 * Draws a ring around the player as a line of points. Update moves and turns the transform, while
 * Draw eases the radius towards range, lays out the points and sets colour and width. SetRange
 * changes the goal and draws once; the ring gets there over later draws.
 */
#include "combat/projectiles/RangeIndicator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

void RangeIndicator::Describe(engine::Schema<RangeIndicator>& s) {
    s.Field("range", &RangeIndicator::range);
    s.Field("width", &RangeIndicator::width);
    s.Field("compensateWidth", &RangeIndicator::compensateWidth);
    s.Field("rotationSpeed", &RangeIndicator::rotationSpeed);
    s.Field("resolution", &RangeIndicator::resolution);
    s.Field("lineRenderer", &RangeIndicator::lineRenderer);
    s.Implements<IRangeIndicator>();
}

void RangeIndicator::Start() {
    transform()->SetParent(nullptr, true);
    currentRotation_ = transform()->Rotation();
    Draw();
}

void RangeIndicator::SetRange(float newRange) {
    if (newRange != range) {
        range = newRange;
        Draw();
    }
}

void RangeIndicator::ClearPoints() {
    if (engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetPositions({});
    }
}

void RangeIndicator::Update() {
    if (const PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        transform()->SetPosition(player->transform()->Position() +
                                 engine::Vector3(0.0F, MIN_Y_POSITION, 0.0F));
        currentRotation_ =
            currentRotation_ * engine::Quaternion::AngleAxis(
                                   rotationSpeed * engine::Time::DeltaTime(), engine::Vector3::up);
        transform()->SetRotation(currentRotation_);
    }
    if (gameObject()->ActiveInHierarchy()) {
        Draw();
    }
}

void RangeIndicator::Draw() {
    // A negative resolution counts as 0, which leaves the line empty and skips the loop that
    // divides by count.
    const auto count = static_cast<std::size_t>(std::max(resolution, 0));
    if (points_.size() != count) {
        points_.assign(count, engine::Vector3::zero);
    }
    // Each call covers part of the remaining way, at 60 frames per second a tenth (6 / 60): from 0
    // towards 4 it goes 0.4, then 0.76. The clamp keeps a long frame from overshooting.
    lastRange_ +=
        (range - lastRange_) * std::clamp(engine::Time::DeltaTime() * kEaseRate, 0.0F, 1.0F);
    const float radius = compensateWidth ? lastRange_ - width * 0.5F : lastRange_;
    // A radius of 0.25 gives a fade of 0.5, and a width of 0.1 is then drawn as 0.125; from a
    // radius of 0.5 up it is 0.15.
    const float fade = std::clamp(2.0F * radius, 0.0F, 1.0F);
    for (std::size_t i = 0; i < count; ++i) {
        // Four points would stand at 0, 90, 180 and 270 degrees; the first is not repeated at the
        // end.
        const float angle =
            static_cast<float>(i) / static_cast<float>(count) * 2.0F * std::numbers::pi_v<float>;
        points_[i] = {radius * std::cos(angle), 0.0F, radius * std::sin(angle)};
    }
    if (engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetColors({fade, fade, fade, fade}, {fade, fade, fade, fade});
        line->SetWidthMultiplier(width + fade * (1.5F * width - width));
        line->SetPositions(points_);
    }
}

}  // namespace game

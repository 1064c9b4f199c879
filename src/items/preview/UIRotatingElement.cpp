/*
 * Turns a target by dragging it, then eases it onward or back to the pose it had at Awake. A drag
 * runs through OnRotatingStart, Rotate for each pointer move and OnRotatingEnd, which builds the
 * release tween. During the drag lastRotation_ holds the working pose in signed degrees, so Rotate
 * adds to it instead of reading the target back. The rotating_ flag keeps Update's own turning out
 * of the way while the element is held.
 */
#include "items/preview/UIRotatingElement.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// fmod keeps the sign of its input, so a negative remainder is moved up one turn: -30 stays -30
// after fmod and becomes 330, while 750 becomes 30.
float Positive(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0F);
    return wrapped < 0.0F ? wrapped + 360.0F : wrapped;
}

engine::Vector3 Positive(const engine::Vector3& angles) {
    return {Positive(angles.x), Positive(angles.y), Positive(angles.z)};
}

// Read in [0, 360), a pose of -30 would be 330 and clamp to +30: a limit would flip sides.
float Signed(float degrees) {
    // Wrapping first lets one comparison do for inputs of several turns: 690 becomes 330 and then
    // -30. Exactly 180 stays 180.
    const float positive = Positive(degrees);
    return positive > 180.0F ? positive - 360.0F : positive;
}

engine::Vector3 Signed(const engine::Vector3& angles) {
    return {Signed(angles.x), Signed(angles.y), Signed(angles.z)};
}

// A limit of 0 is a real limit that pins the angle to 0; only a negative one leaves the angle
// free.
float Clamped(float degrees, float limit) {
    return limit >= 0.0F ? std::clamp(degrees, -limit, limit) : degrees;
}

}  // namespace

void UIRotatingElement::Describe(engine::Schema<UIRotatingElement>& s) {
    s.Field("target", &UIRotatingElement::target);
    s.Field("rotationSpeed", &UIRotatingElement::rotationSpeed);
    s.Field("allowVertical", &UIRotatingElement::allowVertical);
    s.Field("limitVertical", &UIRotatingElement::limitVertical);
    s.Field("allowHorizontal", &UIRotatingElement::allowHorizontal);
    s.Field("limitHorizontal", &UIRotatingElement::limitHorizontal);
    s.Field("autoRotateHorizontal", &UIRotatingElement::autoRotateHorizontal);
    s.Field("autoRotateHorizontalSpeed", &UIRotatingElement::autoRotateHorizontalSpeed);
    s.Field("autoRotateVertical", &UIRotatingElement::autoRotateVertical);
    s.Field("autoRotateVerticalSpeed", &UIRotatingElement::autoRotateVerticalSpeed);
}

// The rest pose is taken once here. ResetRotation and the release return to it, so later changes
// of the target's pose do not move it.
void UIRotatingElement::Awake() {
    if (target) {
        initialRotation_ = Positive(target->LocalEulerAngles());
    }
}

// Reaches the release sequence because OnRotatingEnd registers that sequence under this same
// target.
void UIRotatingElement::StopTweens() {
    if (target) {
        engine::TweenManager::Current().KillTarget(target.Get());
    }
}

void UIRotatingElement::OnRotatingStart() {
    rotating_ = true;
    // A release still playing would go on writing angles over the drag, so it is stopped before
    // the pose is read.
    StopTweens();
    if (target) {
        const engine::Vector3 current = target->LocalEulerAngles();
        const float facing = Positive(current.y) - 180.0F;
        // True for a y angle from 90 to 270, when the element shows its back: 180 gives a facing
        // of 0, while 0 gives -180. It is settled once per drag, so turning past the side midway
        // does not reverse the vertical direction under the finger.
        invertedYRotation_ = facing >= -90.0F && facing <= 90.0F;
        lastRotation_ = Signed(current);
    }
    OnDragStarted.Raise();
}

void UIRotatingElement::Rotate(const engine::Vector2& delta) {
    float x = lastRotation_.x;
    if (allowVertical) {
        // With the back showing, a turn about x looks reversed, so the vertical delta changes
        // sign.
        x += rotationSpeed * (invertedYRotation_ ? -delta.y : delta.y);
    }
    float y = lastRotation_.y;
    if (allowHorizontal) {
        y -= delta.x * rotationSpeed;
    }
    // The clamped value is what gets stored, so no overshoot builds up. With speed 1 and a limit
    // of 30, y at -25 and a delta.x of 20 gives -45, kept as -30; dragging back then moves the
    // element at once.
    y = Clamped(y, limitHorizontal);
    x = Clamped(x, limitVertical);
    lastDelta_ = delta;
    lastRotation_ = {x, y, lastRotation_.z};
    if (target) {
        target->SetLocalEulerAngles(lastRotation_);
    }
}

void UIRotatingElement::OnBeginDrag(engine::PointerEventData&) {
    OnRotatingStart();
}

void UIRotatingElement::OnDrag(engine::PointerEventData& eventData) {
    Rotate(eventData.delta);
}

void UIRotatingElement::OnEndDrag(engine::PointerEventData&) {
    OnRotatingEnd();
}

// The release keeps the drag's last push for a moment, then eases on or back to rest.
void UIRotatingElement::OnRotatingEnd() {
    rotating_ = false;
    if (target) {
        const float a = allowVertical ? -lastDelta_.y : 0.0F;
        const float b = allowHorizontal ? -lastDelta_.x : 0.0F;
        // Read in the same positive range as initialRotation_, since the two are combined in the
        // tween targets below.
        const engine::Vector3 e = Positive(target->LocalEulerAngles());
        StopTweens();
        engine::Sequence release = engine::TweenManager::Current().CreateSequence();
        release.SetTarget(target.Get()).SetUpdate(true);
        release.Append(engine::DoLocalRotate(*target, {e.x + a, e.y + b, e.z}, 0.35F)
                           .SetEase(engine::Ease::OutQuad));
        // The second step starts where the 0.35 second push ends. An axis that turns by itself
        // goes on by what its speed covers in 0.75 seconds, so 20 degrees per second adds 15; the
        // other axes return to rest.
        if (autoRotateHorizontal || autoRotateVertical) {
            const engine::Vector3 on{
                autoRotateVertical ? e.x + a + 0.75F * autoRotateVerticalSpeed : initialRotation_.x,
                autoRotateHorizontal ? e.y + b + 0.75F * autoRotateHorizontalSpeed
                                     : initialRotation_.y,
                initialRotation_.z};
            release.Append(engine::DoLocalRotate(*target, on, 0.75F).SetEase(engine::Ease::InQuad));
        } else {
            release.Append(engine::DoLocalRotate(*target, initialRotation_, 0.75F)
                               .SetEase(engine::Ease::InOutQuad));
        }
    }
    OnDragEnded.Raise();
}

void UIRotatingElement::Update() {
    if (rotating_ || !target || (!autoRotateHorizontal && !autoRotateVertical)) {
        return;
    }
    // Unscaled time keeps the turn at its set speed when game time is slowed or paused: 30 degrees
    // per second over 0.02 seconds adds 0.6 degrees.
    const float step = engine::Time::UnscaledDeltaTime();
    engine::Vector3 angles = Positive(target->LocalEulerAngles());
    if (autoRotateHorizontal) {
        angles.y += autoRotateHorizontalSpeed * step;
    }
    if (autoRotateVertical) {
        angles.x += autoRotateVerticalSpeed * step;
    }
    target->SetLocalEulerAngles(angles);
}

// Adds the angle about the element's own y axis instead of turning to that angle, so 360 is a full
// turn. Without a target the caller gets an empty tween.
engine::Tween UIRotatingElement::Spin(float angle, float duration) {
    if (!target) {
        return {};
    }
    return engine::DoLocalRotate(*target, {0.0F, angle, 0.0F}, duration,
                                 engine::RotateMode::LocalAxisAdd)
        .SetEase(engine::Ease::OutQuart)
        .SetUpdate(true);
}

// Sets the rest pose at once, without easing. The next drag reads the pose anew, so lastRotation_
// needs no update here.
void UIRotatingElement::ResetRotation() {
    if (target) {
        target->SetLocalEulerAngles(initialRotation_);
    }
}

}  // namespace game

#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Offsets that punch, shake, jump and path tweens add to or put in place of a straight move.
// Each is a pure function of the eased progress (clamped to [0, 1] where overshoot makes no
// sense), so a tween can be shown at any time.

// A punch towards `direction` that springs back: `swings` half-oscillations per second of
// duration x vibrato (at least one), the swings back scaled by `elasticity` in [0, 1], each
// swing smaller than the last, ending at zero.
struct Punch {
    Vector3 direction;
    int swings = 1;
    float elasticity = 1.0f;

    static Punch Make(const Vector3& direction, float duration, int vibrato, float elasticity);
    Vector3 Offset(float progress) const;
};

// A shake through random offsets, one per 1/vibrato seconds: each turns away from the reverse
// of the previous by up to `randomness` degrees; with fadeOut the offsets shrink to zero.
// Axes with zero strength stay still. `random01` supplies uniform numbers in [0, 1).
struct Shake {
    std::vector<Vector3> points;  // starts and ends at zero

    static Shake Make(float duration, const Vector3& strength, int vibrato, float randomness,
                      bool fadeOut, const std::function<float()>& random01);
    Vector3 Offset(float progress) const;
};

// The height above the straight line of `count` jumps of `power`, each a parabola.
float JumpHeight(float progress, float power, int count);

// A Catmull-Rom curve through points, travelled at even speed: each segment is measured in
// `resolution` straight pieces.
class CatmullRomPath {
public:
    CatmullRomPath(std::vector<Vector3> points, int resolution);
    Vector3 At(float progress) const;
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

private:
    Vector3 OnSegment(int segment, float t) const;

    std::vector<Vector3> points_;
    int resolution_;
    std::vector<float> lengths_;  // cumulative, one entry per piece end
};

}  // namespace engine

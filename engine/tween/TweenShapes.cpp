/*
 * Computes offsets and positions for punches, shakes, jumps and curved paths from a progress
 * value. Shake::Make draws its random points and the CatmullRomPath constructor measures its
 * lengths once, so Offset and At can be asked for any progress in any order. Punches, shakes and
 * jumps stretch progress over their swings, segments or jumps: the whole part picks one, the
 * fraction is the place within it.
 */
#include "engine/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"

namespace engine {
namespace {

constexpr float Pi = 3.14159265f;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Keeps only the axes that may move and renormalises.
Vector3 Masked(const Vector3& direction, const Vector3& strength) {
    const Vector3 masked(strength.x != 0.0f ? direction.x : 0.0f,
                         strength.y != 0.0f ? direction.y : 0.0f,
                         strength.z != 0.0f ? direction.z : 0.0f);
    return masked.Normalized();
}

Vector3 FirstMovingAxis(const Vector3& strength) {
    if (strength.x != 0.0f) {
        return Vector3::right;
    }
    return strength.y != 0.0f ? Vector3::up : Vector3::forward;
}

Vector3 RandomUnit(const std::function<float()>& random01) {
    // A uniform height and a uniform angle spread directions evenly over the sphere. Separate
    // statements fix the order of the two draws, so a seeded source repeats its directions.
    const float z = random01() * 2.0f - 1.0f;
    const float angle = random01() * 2.0f * Pi;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace

Punch Punch::Make(const Vector3& direction, float duration, int vibrato, float elasticity) {
    Punch punch;
    punch.direction = direction;
    // Vibrato 10 over 0.5 seconds gives 5 swings; at least one is kept, as Offset divides by it.
    punch.swings = std::max(1, static_cast<int>(std::lround(vibrato * duration)));
    punch.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return punch;
}

Vector3 Punch::Offset(float progress) const {
    const float scaled = Clamp01(progress) * static_cast<float>(swings);
    const int swing = std::min(static_cast<int>(scaled), swings - 1);
    const float within = scaled - static_cast<float>(swing);
    // With 5 swings the factors are 1, 0.8, 0.6, 0.4 and 0.2. Progress 0.3 is the middle of swing
    // 1 and gives -0.8 x elasticity x direction.
    const float amplitude = 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
    const float sign = swing % 2 == 0 ? 1.0f : -elasticity;
    return direction * (sign * amplitude * std::sin(Pi * within));
}

Shake Shake::Make(float duration, const Vector3& strength, int vibrato, float randomness,
                  bool fadeOut, const std::function<float()>& random01) {
    Shake shake;
    const int count = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    shake.points.reserve(count + 1);
    shake.points.push_back(Vector3::zero);
    // Returns before drawing a random number; two points are the least Offset can blend.
    if (strength == Vector3::zero) {
        shake.points.push_back(Vector3::zero);
        return shake;
    }
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    Vector3 direction = Masked(RandomUnit(random01), strength);
    if (direction == Vector3::zero) {
        direction = FirstMovingAxis(strength);
    }
    for (int i = 1; i < count; ++i) {
        // With count 5 the four offsets fade by 1, 0.75, 0.5 and 0.25, and the closing zero
        // continues the series.
        const float fade =
            fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(count - 1) : 1.0f;
        shake.points.push_back(Vector3::Scale(direction, strength) * fade);
        // Perpendicular to `direction`, so the turn tilts the reversed direction by its full
        // angle. A parallel random direction would give zero.
        Vector3 axis = Vector3::Cross(direction, RandomUnit(random01)).Normalized();
        if (axis == Vector3::zero) {
            axis = Vector3::Cross(direction, Vector3::up).Normalized();
        }
        const float turn = (random01() * 2.0f - 1.0f) * randomness;
        const Vector3 turned = Masked(Quaternion::AngleAxis(turn, axis) * -direction, strength);
        // If the turn left nothing on the moving axes, a plain reversal keeps the shake going.
        direction = turned == Vector3::zero ? -direction : turned;
    }
    shake.points.push_back(Vector3::zero);
    return shake;
}

Vector3 Shake::Offset(float progress) const {
    const int segments = static_cast<int>(points.size()) - 1;
    const float scaled = Clamp01(progress) * static_cast<float>(segments);
    const int segment = std::min(static_cast<int>(scaled), segments - 1);
    return Vector3::LerpUnclamped(points[segment], points[segment + 1],
                                  scaled - static_cast<float>(segment));
}

float JumpHeight(float progress, float power, int count) {
    if (count <= 0) {
        return 0.0f;
    }
    const float scaled = Clamp01(progress) * static_cast<float>(count);
    // For 2 jumps, progress 0.25 is the middle of the first and gives the full `power`. Progress 1
    // wraps to 0 here, which still lands at height zero.
    const float within = scaled - std::floor(scaled);
    return power * 4.0f * within * (1.0f - within);
}

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
    const int segments = static_cast<int>(points_.size()) - 1;
    float total = 0.0f;
    for (int segment = 0; segment < segments; ++segment) {
        Vector3 previous = OnSegment(segment, 0.0f);
        // Stores exactly resolution_ entries per segment, in order, so At can recover the segment
        // from an index by division.
        for (int piece = 1; piece <= resolution_; ++piece) {
            const Vector3 next =
                OnSegment(segment, static_cast<float>(piece) / static_cast<float>(resolution_));
            total += Vector3::Distance(previous, next);
            lengths_.push_back(total);
            previous = next;
        }
    }
}

Vector3 CatmullRomPath::OnSegment(int segment, float t) const {
    const int last = static_cast<int>(points_.size()) - 1;
    // An end segment lacks an outer neighbour, so its end point is repeated. The curve meets p1 at
    // t = 0 and p2 at t = 1.
    const Vector3& p0 = points_[std::max(0, segment - 1)];
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    const Vector3& p3 = points_[std::min(last, segment + 2)];
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 CatmullRomPath::At(float progress) const {
    if (points_.empty()) {
        return Vector3::zero;
    }
    // There is no length to spread progress over, so the path holds its first point and jumps to
    // the last at 1.
    if (points_.size() == 1 || Length() <= 0.0f) {
        return progress >= 1.0f ? points_.back() : points_.front();
    }
    const float distance = Clamp01(progress) * Length();
    // Finds the first piece whose end reaches the distance. With lengths 1, 3, 4 and progress 0.5,
    // distance 2 lies halfway through piece 1; at resolution 3 that is segment 0, t = 1.5 / 3 =
    // 0.5.
    const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), distance);
    const int piece =
        std::min(static_cast<int>(it - lengths_.begin()), static_cast<int>(lengths_.size()) - 1);
    const float pieceStart = piece == 0 ? 0.0f : lengths_[piece - 1];
    const float pieceLength = lengths_[piece] - pieceStart;
    const float within = pieceLength > 0.0f ? (distance - pieceStart) / pieceLength : 0.0f;
    const int segment = piece / resolution_;
    const float t =
        (static_cast<float>(piece % resolution_) + within) / static_cast<float>(resolution_);
    return OnSegment(segment, t);
}

}  // namespace engine

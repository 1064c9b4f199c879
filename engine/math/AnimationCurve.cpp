/*
 * Evaluates and edits a curve of keys kept in time order. SetKeys establishes that order and
 * AddKey preserves it, which lets Evaluate find the segment around a time by binary search and
 * hand its two keys to Hermite.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Hermite(const Keyframe& start, const Keyframe& end, float time) {
    const float span = end.time - start.time;
    // Holding the start value makes the step for infinite tangents and also avoids dividing by a
    // zero span.
    if (!(span > 0.0f) || !std::isfinite(start.outTangent) || !std::isfinite(end.inTangent)) {
        return start.value;
    }
    const float s = (time - start.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Weights for the two values and two tangents: at s = 0 only h00 is 1 and at s = 1 only h01
    // is, so the curve meets both keys. Tangents are slopes per unit of time, hence the factor
    // span below.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * start.value + h10 * span * start.outTangent + h01 * end.value +
           h11 * span * end.inTangent;
}

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    }
    // From (0, 0) to (2, 4) the slope is 2. Giving it to both tangents inside the segment makes
    // the cubic a straight line.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    }
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, 0.0f, 0.0f}, Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // Written as a negation so that a NaN time also returns the first value.
    if (!(time > keys_.front().time)) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The checks above leave time strictly between the first and last keys, so next is neither
    // begin nor end.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0, 0, 0}, EarlierKey);
    return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto position = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    if (position != keys_.end() && position->time == key.time) {
        return -1;
    }
    const auto inserted = keys_.insert(position, key);
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < Length()) {
        keys_.erase(keys_.begin() + index);
    }
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Stable, so keys sharing a time keep their given order; unlike AddKey, this accepts such
    // duplicates.
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    keys_ = std::move(keys);
}

}  // namespace engine

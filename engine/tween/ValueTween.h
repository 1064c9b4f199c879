#pragma once

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// How a value moves: start + change x progress. Works for every type with +, - and * float
// (float, vectors, colours).
template <typename T>
struct TweenValue {
    static T Change(const T& from, const T& to) { return to - from; }
    static T At(const T& start, const T& change, float progress) {
        return start + change * progress;
    }
    static T Add(const T& base, const T& amount) { return base + amount; }
};

// Rotations: the "change" is the end rotation and progress beyond 1 keeps turning the same way,
// so incremental loops carry on along the arc.
template <>
struct TweenValue<Quaternion> {
    static Quaternion Change(const Quaternion&, const Quaternion& to) { return to; }
    static Quaternion At(const Quaternion& start, const Quaternion& end, float progress) {
        return Quaternion::SlerpUnclamped(start, end, progress);
    }
    static Quaternion Add(const Quaternion& base, const Quaternion& amount) {
        return base * amount;
    }
};

// A value read through a getter when the tween starts and written through a setter on every
// step. An optional shape replaces the straight path (punches, shakes, jumps, paths); an
// optional change rule replaces end - start (shortest-way rotations).
template <typename T>
class ValueTweenCore final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // (start, change, eased progress) -> value.
    using Shape = std::function<T(const T&, const T&, float)>;
    // (start, end) -> change, for absolute (not relative) ends.
    using ChangeRule = std::function<T(const T&, const T&)>;

    ValueTweenCore(Getter getter, Setter setter, T end, float duration, Shape shape = {},
                   ChangeRule changeRule = {})
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          given_(std::move(end)),
          duration_(duration > 0.0f ? duration : 0.0f),
          shape_(std::move(shape)),
          changeRule_(std::move(changeRule)) {}

    float Duration() const override { return duration_; }
    const T& StartValue() const { return start_; }
    const T& ChangeValue() const { return change_; }

    void ApplyFrom(bool fromIsRelative) override {
        if (Started()) {
            log::Warning("Tween: From() ignored on a tween that already started");
            return;
        }
        const T current = getter_();
        start_ = fromIsRelative ? TweenValue<T>::Add(current, given_) : given_;
        change_ = ChangeFor(start_, current);
        fromApplied_ = true;
        setter_(ValueAt(0.0f));
    }

protected:
    void Startup() override {
        if (fromApplied_) {
            return;
        }
        start_ = getter_();
        change_ = relative ? TweenValue<T>::Change(start_, TweenValue<T>::Add(start_, given_))
                           : ChangeFor(start_, given_);
    }

    void Render(int loop, float position, bool) override {
        float progress = Progress(loop, position);
        if (loopType == LoopType::Incremental && !shape_) {
            progress += static_cast<float>(loop);
        }
        setter_(ValueAt(progress));
    }

private:
    T ChangeFor(const T& start, const T& end) const {
        return changeRule_ ? changeRule_(start, end) : TweenValue<T>::Change(start, end);
    }
    T ValueAt(float progress) const {
        return shape_ ? shape_(start_, change_, progress)
                      : TweenValue<T>::At(start_, change_, progress);
    }

    Getter getter_;
    Setter setter_;
    T given_;
    T start_{};
    T change_{};
    float duration_;
    Shape shape_;
    ChangeRule changeRule_;
    bool fromApplied_ = false;
};

}  // namespace engine

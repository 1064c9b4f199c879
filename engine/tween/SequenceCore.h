#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks. Nested tweens start (capture their start values) when the
// playhead first reaches them; callbacks run whenever the playhead passes their time, in either
// direction, but not when a restart loop jumps back to 0. The sequence's own ease (linear by
// default) maps its time before the children see it.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    float Duration() const override { return duration_; }

    // Each refuses, with a logged error, once the sequence has started or when the tween cannot
    // be nested (ended, started, already nested, or the sequence itself).
    void Append(const std::shared_ptr<TweenCore>& tween) { Insert(duration_, tween); }
    void Join(const std::shared_ptr<TweenCore>& tween) { Insert(lastStart_, tween); }
    void Insert(float at, const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(TweenCallback callback) { InsertCallback(duration_, std::move(callback)); }
    void InsertCallback(float at, TweenCallback callback);

protected:
    void Startup() override;
    void Render(int loop, float position, bool fresh) override;
    void ShowStart() override;
    bool PlaysEveryLoop() const override { return true; }

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween;  // empty for a callback
        TweenCallback callback;
        float End() const {
            return tween ? start + static_cast<float>(tween->FullDuration()) : start;
        }
    };

    bool CanEdit(std::string_view what) const;
    bool Forward(float from, float to, bool includeFrom, std::uint64_t step);
    bool Backward(float from, float to, std::uint64_t step);
    void RewindItems();

    std::vector<Item> items_;
    float duration_ = 0.0f;
    float lastStart_ = 0.0f;
    float playhead_ = 0.0f;
    bool atStart_ = true;
};

}  // namespace engine

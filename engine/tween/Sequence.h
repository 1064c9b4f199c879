#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

// Handle of a sequence: tweens and callbacks placed on one timeline. Added tweens are taken
// over by the sequence (their own delay shifts their place); they must be fresh, i.e. created
// this frame and not yet stepped.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<TweenCore> core) : TweenOptions(std::move(core)) {}

    // At the current end.
    Sequence& Append(const Tween& tween);
    // At the start of the tween added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything placed so far later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float at, TweenCallback callback);

    // Sequences nest like tweens.
    operator Tween() const { return Tween(core_); }

private:
    std::shared_ptr<SequenceCore> Lock() const;
};

extern template class TweenOptions<Sequence>;

}  // namespace engine

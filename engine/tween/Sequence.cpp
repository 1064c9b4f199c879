/*
 * Forwards the edits made on a sequence handle to the timeline core behind it. Each editing method
 * gets that core from Lock(), which yields null and logs an error once the sequence has ended, so
 * a late edit does nothing. The handle is returned either way, and chained calls keep working.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

std::shared_ptr<SequenceCore> Sequence::Lock() const {
    auto core = core_.lock();
    if (!core || !core->Alive()) {
        log::Error("Sequence: the sequence has ended");
        return nullptr;
    }
    // The cast is unchecked, and the public constructor takes any TweenCore, so a handle must be
    // built over a SequenceCore.
    return std::static_pointer_cast<SequenceCore>(core);
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto sequence = Lock()) {
        sequence->Append(tween.Core());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto sequence = Lock()) {
        sequence->Join(tween.Core());
    }
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (auto sequence = Lock()) {
        sequence->Insert(at, tween.Core());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto sequence = Lock()) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto sequence = Lock()) {
        sequence->PrependInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (auto sequence = Lock()) {
        sequence->AppendCallback(std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float at, TweenCallback callback) {
    if (auto sequence = Lock()) {
        sequence->InsertCallback(at, std::move(callback));
    }
    return *this;
}

}  // namespace engine

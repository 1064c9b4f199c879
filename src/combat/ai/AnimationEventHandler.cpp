/*
 * Follows a playing clip with a clock of its own and calls back at the clip's events and at its
 * end. PlayAnimation picks the record and rewinds it, the returned reference lets callers chain
 * OnEvent and OnComplete, and Process then advances the clock. A null animationData_ means that
 * nothing is tracked. Callbacks may call back into this object, so Process compares its state
 * again after running them.
 */
#include "combat/ai/AnimationEventHandler.h"

#include "combat/actors/ActorView.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "player/behaviour/IActorAnimation.h"

namespace game {

void AnimationEventHandler::OnInit(ActorView& actorView) {
    animations_ = actorView.Get<IActorAnimation>();
}

IAnimationEventHandler& AnimationEventHandler::PlayAnimation(const engine::ClipTransition& clip) {
    timelapsed_ = 0.0F;
    if (animations_ != nullptr) {
        animations_->PlayAnimation(clip);
    }
    animationData_ = GetOrCreateData(clip);
    // Records are reused, and one whose clip was cut short may still have events marked as
    // triggered.
    animationData_->Revaluate();
    return *this;
}

IAnimationEventHandler& AnimationEventHandler::OnEvent(const std::string& name, Callback callback) {
    // Replaces an earlier callback of the same name. Entries are not tied to a clip and outlast
    // Stop.
    events_[name] = std::move(callback);
    return *this;
}

IAnimationEventHandler& AnimationEventHandler::OnComplete(Callback callback) {
    // An empty callback clears the completion. The shared pointer gives each registration an
    // identity, which Process uses to notice a new one.
    onComplete_ = callback ? std::make_shared<Callback>(std::move(callback)) : nullptr;
    return *this;
}

void AnimationEventHandler::Stop() {
    if (animations_ != nullptr) {
        animations_->StopAnimation();
    }
    // Drops the record, so Process does nothing until the next play; the completion is discarded
    // without being called.
    Revaluate();
    onComplete_ = nullptr;
}

void AnimationEventHandler::Replay() {
    timelapsed_ = 0.0F;
    if (animationData_ != nullptr) {
        animationData_->Revaluate();
    }
}

// Two transitions of one clip asset share its record.
AnimationData* AnimationEventHandler::GetOrCreateData(const engine::ClipTransition& clip) {
    for (auto& slot : cachedData_) {
        // Slots fill from the front and are never emptied, so the first empty one proves that the
        // clip is not cached.
        if (slot == nullptr) {
            slot = std::make_unique<AnimationData>(clip);
            return slot.get();
        }
        if (slot->clipTransition.clip.Get() == clip.clip.Get()) {
            return slot.get();
        }
    }
    const engine::AnimationClip* asset = clip.clip.Get();
    engine::log::Error("AnimationData cache is full, creating new data for " +
                       (asset != nullptr ? asset->name : clip.clip.Key()));
    // There is one spare record: the next uncached play frees this one, so no pointer to it may be
    // kept.
    uncached_ = std::make_unique<AnimationData>(clip);
    return uncached_.get();
}

void AnimationEventHandler::Revaluate() {
    if (animationData_ != nullptr) {
        animationData_->Revaluate();
        animationData_ = nullptr;
    }
    timelapsed_ = 0.0F;
}

void AnimationEventHandler::Fire(const std::string& name) {
    auto found = events_.find(name);
    if (found != events_.end() && found->second) {
        // A copy: the callback may register another under its own name.
        Callback callback = found->second;
        callback();
    }
}

void AnimationEventHandler::Process(float&) {
    if (animationData_ == nullptr) {
        return;
    }
    AnimationData* data = animationData_;
    // Scaled by the clip's speed, so the clock counts clip seconds: at speed 2 an event at 1.0
    // fires after 0.5 seconds of game time.
    timelapsed_ += engine::Time::DeltaTime() * data->clipTransition.speed;
    for (std::size_t i = 0; i < data->events.size(); ++i) {
        AnimationEventData& event = data->events[i];
        // A long step can pass several events; they all fire in this call, in time order.
        if (!event.isTriggered && timelapsed_ >= event.eventTime) {
            event.isTriggered = true;
            Fire(event.eventName);
            // Replaying the same clip passes this test, but the clock is then back at 0 and later
            // events wait for their time.
            if (animationData_ != data) {
                return;  // the callback played or stopped a clip
            }
        }
    }
    if (timelapsed_ < data->length) {
        return;
    }
    // A looping clip never reaches the completion below. Time past the end is dropped: a length of
    // 1.0 reached at 1.1 restarts at 0.
    if (data->isLooping) {
        timelapsed_ = 0.0F;
        data->Revaluate();
        return;
    }
    // Done before the completion runs, so a clip started by that callback is not wiped afterwards.
    Revaluate();
    // This copy keeps the callback alive while it runs, even if it replaces or clears onComplete_.
    std::shared_ptr<Callback> completed = onComplete_;
    if (completed != nullptr) {
        (*completed)();
    }
    // A callback that registered the next completion keeps it.
    if (onComplete_ == completed) {
        onComplete_ = nullptr;
    }
}

}  // namespace game

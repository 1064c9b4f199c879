#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class AnimationState;

// An event or end call found while advancing, delivered once every state has moved (a
// handler may play, stop or replace states).
struct PendingAnimationCall {
    AnimationState* state;
    unsigned play;  // the state's play count when found
    bool isEnd;     // the end event rather than `event`
    AnimationEvent event;
};

// One playing thing on a layer: a clip or a mixer. Time is kept normalised (1 = one length);
// it advances by delta x speed, and events fire by the rule in EventTiming.h. The player
// owns its states; they live as long as it does.
class AnimationState {
public:
    virtual ~AnimationState() = default;
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    int Layer() const { return layer_; }
    // The clip it plays (for a mixer, the input of most weight).
    virtual const AnimationClip* Clip() const = 0;
    // Seconds of one play at speed 1.
    virtual float Length() const = 0;
    virtual bool IsLooping() const = 0;

    // Normalised time: 1 is the end of the first play, 2.5 half way through a third loop.
    // Writing moves the state without firing events; writing 1 on a non-looping clip shows
    // its end pose. Negative values stand before the start. Non-finite values are refused.
    float NormalizedTime() const { return static_cast<float>(normalizedTime_); }
    void SetNormalizedTime(float normalizedTime);
    float Time() const { return NormalizedTime() * Length(); }
    void SetTime(float seconds);

    // Any finite value; negative runs time backwards without firing events.
    float Speed() const { return speed_; }
    void SetSpeed(float speed);

    bool IsPlaying() const { return playing_; }
    float Weight() const { return weight_; }

    // The state's events; a play replaces them with its transition's clip events.
    std::vector<AnimationEvent>& Events() { return events_; }
    const std::vector<AnimationEvent>& Events() const { return events_; }
    // Called when an advance reaches the end (normalised 1); a play clears it.
    void SetEndEvent(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }
    const std::function<void()>& EndEvent() const { return onEnd_; }

    // Plays so far; a handler that sees it change knows the state was played again.
    unsigned PlayCount() const { return plays_; }

protected:
    explicit AnimationState(int layer) : layer_(layer) {}
    std::string Describe() const;

private:
    friend class AnimationGraph;

    // A fresh play: new events, no end call, from the start unless it continues.
    void BeginPlay(std::vector<AnimationEvent> events, float speed, bool fromStart);
    void Stop();
    void Advance(float deltaTime, bool fireEvents, std::vector<PendingAnimationCall>& calls);

    int layer_;
    double normalizedTime_ = 0.0;
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    bool playing_ = false;
    bool beforeStart_ = false;  // played from the start and not advanced yet
    unsigned plays_ = 0;
    std::vector<AnimationEvent> events_;
    std::function<void()> onEnd_;
};

class ClipState final : public AnimationState {
public:
    ClipState(int layer, std::shared_ptr<const AnimationClip> clip)
        : AnimationState(layer), clip_(std::move(clip)) {}

    const AnimationClip* Clip() const override { return clip_.get(); }
    float Length() const override { return clip_->length; }
    bool IsLooping() const override { return clip_->loop; }

private:
    std::shared_ptr<const AnimationClip> clip_;
};

}  // namespace engine

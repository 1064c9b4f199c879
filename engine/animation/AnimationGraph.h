#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ClipTransition.h"
#include "engine/animation/MixerState.h"

namespace engine {

enum class FadeMode {
    FixedSpeed,  // the weight moves at 1 / fade per second; a playing state continues
    FromStart,   // the same, and the state restarts from the beginning
};

// The states of one animated object on two weighted layers (0 and 1), their cross-fades and
// their clocks. One state per clip (or mixer transition) and layer, kept for the graph's
// life. Playing a state makes it the layer's current one: its weight fades to 1 while the
// others on the layer fade out in proportion, so the weights on a layer keep summing to what
// they summed to (1 once anything has played) and the faded-out states stop. A play starts a
// stopped or finished state from the beginning and lets a playing one continue (FromStart
// restarts it). Only the current state of a layer fires events; see EventTiming.h.
class AnimationGraph {
public:
    static constexpr int kLayerCount = 2;
    using EventSink = std::function<void(const AnimationEvent&, const AnimationState&)>;

    // `sink` receives every fired event.
    explicit AnimationGraph(EventSink sink);
    virtual ~AnimationGraph();
    AnimationGraph(const AnimationGraph&) = delete;
    AnimationGraph& operator=(const AnimationGraph&) = delete;

    // With the transition's own fade. A transition without a playable clip, a bad fade or a
    // layer other than 0 and 1 is refused with a logged error and gives null.
    AnimationState* Play(const ClipTransition& transition, int layer = 0);
    AnimationState* Play(const ClipTransition& transition, float fadeDuration,
                         FadeMode mode = FadeMode::FixedSpeed, int layer = 0);
    MixerState* Play(const LinearMixerTransition& transition, int layer = 0);
    MixerState* Play(const LinearMixerTransition& transition, float fadeDuration,
                     FadeMode mode = FadeMode::FixedSpeed, int layer = 0);
    // The state, made if needed but not played.
    AnimationState* CreateState(const ClipTransition& transition, int layer = 0);
    MixerState* CreateState(const LinearMixerTransition& transition, int layer = 0);
    // The state already made for the transition, or null.
    AnimationState* GetState(const ClipTransition& transition, int layer = 0) const;
    MixerState* GetState(const LinearMixerTransition& transition, int layer = 0) const;

    // Every state stops, at weight 0 and time 0.
    void StopAll();
    // A paused graph moves neither time nor fades.
    void SetPaused(bool paused) { paused_ = paused; }
    bool IsPaused() const { return paused_; }

    // The clip of the layer's current state while it plays, else null.
    const AnimationClip* CurrentClip(int layer = 0) const;
    AnimationState* CurrentState(int layer = 0) const;
    bool IsPlaying(int layer = 0) const;
    bool IsPlayingClip(const AnimationClip* clip, int layer = 0) const;

    float LayerWeight(int layer) const;
    // Finite values in [0, 1]; others are refused with a logged error.
    void SetLayerWeight(int layer, float weight);

    // Moves fades and every playing state by deltaTime (seconds) x its speed, then delivers
    // the events and end calls crossed. dt 0 is a no-op; a negative or non-finite dt is
    // refused with a logged error.
    void Advance(float deltaTime);

    // What messages call the graph (its object's name).
    virtual std::string OwnerName() const = 0;

private:
    struct Layer {
        float weight = 1.0f;
        AnimationState* current = nullptr;
        float fadeSpeed = 0.0f;  // weight per second while fading
        bool fading = false;
    };
    struct Entry {
        const void* key;
        std::unique_ptr<AnimationState> state;
    };

    bool CheckLayer(int layer, std::string_view action) const;
    AnimationState* Find(const void* key, int layer) const;
    AnimationState* Add(const void* key, std::unique_ptr<AnimationState> state);
    // The state of a clip or mixer transition, made when missing (defined in the source).
    template <typename Transition>
    auto MakeOrFind(const Transition& transition, int layer);
    template <typename Transition>
    auto PlayTransition(const Transition& transition, float fadeDuration, FadeMode mode, int layer);
    void Start(AnimationState& state, std::vector<AnimationEvent> events, float speed,
               float fadeDuration, FadeMode mode);
    void StepFade(Layer& layer, float deltaTime);
    void Deliver(const std::vector<PendingAnimationCall>& calls);

    EventSink sink_;
    std::array<Layer, kLayerCount> layers_{};
    std::vector<Entry> states_;
    bool paused_ = false;
};

}  // namespace engine

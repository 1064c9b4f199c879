/*
 * Keeps the animation states of one object on two layers, fades between them and hands their
 * events to a sink. A play checks the fade, finds or makes the state for the transition and layer,
 * then makes it the layer's current one. Advance moves the fades first, then the playing states,
 * and only then runs the handlers for what those states passed. Handlers may call back into the
 * graph, so calls are gathered beforehand and checked again before each is delivered. Refused
 * requests are logged and leave the graph as it was.
 */
#include "engine/animation/AnimationGraph.h"

#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

AnimationGraph::AnimationGraph(EventSink sink) : sink_(std::move(sink)) {}

AnimationGraph::~AnimationGraph() = default;

bool AnimationGraph::CheckLayer(int layer, std::string_view action) const {
    if (layer >= 0 && layer < kLayerCount) {
        return true;
    }
    log::Error(std::string(action) + " on \"" + OwnerName() + "\" refused: layer " +
               std::to_string(layer) + " is not 0 or 1");
    return false;
}

// Key and layer together identify a state, so one clip played on both layers has two independent
// states.
AnimationState* AnimationGraph::Find(const void* key, int layer) const {
    for (const Entry& entry : states_) {
        if (entry.key == key && entry.state->Layer() == layer) {
            return entry.state.get();
        }
    }
    return nullptr;
}

// States are held by pointer, so their addresses stay put when the list grows; layers and pending
// calls keep raw pointers to them.
AnimationState* AnimationGraph::Add(const void* key, std::unique_ptr<AnimationState> state) {
    states_.push_back({key, std::move(state)});
    return states_.back().state.get();
}

namespace {

// What identifies a transition's state (with its layer), how one is made and the events a
// play gives it.
const void* StateKey(const ClipTransition& transition) {
    // Keyed by the clip, so different transitions to the same clip share one state per layer.
    return transition.clip.Get();
}
const void* StateKey(const LinearMixerTransition& transition) {
    // Keyed by the transition's own address, so a copy of a mixer transition gets a state of its
    // own.
    return &transition;
}

std::unique_ptr<ClipState> MakeState(const ClipTransition& transition, int layer) {
    return std::make_unique<ClipState>(layer, transition.clip.Shared());
}
std::unique_ptr<MixerState> MakeState(const LinearMixerTransition& transition, int layer) {
    return std::make_unique<MixerState>(layer, transition);
}

std::vector<AnimationEvent> PlayEvents(const ClipTransition& transition) {
    // Dereferences the clip, so PlayTransition calls this only once MakeOrFind has returned a
    // state.
    return EventsInTimeOrder(*transition.clip.Get());
}
std::vector<AnimationEvent> PlayEvents(const LinearMixerTransition&) {
    return {};
}

// Names the state class a transition leads to, from the return type of MakeState, which is never
// actually run here: ClipState for a clip, MixerState for a mixer.
template <typename Transition>
using StateOf =
    std::remove_pointer_t<decltype(MakeState(std::declval<const Transition&>(), 0).get())>;

}  // namespace

// Returns null for a bad layer or an unplayable transition. A state found is returned untouched,
// so creating one twice does not restart it. The casts rely on a key always leading to the state
// type of its own transition.
template <typename Transition>
auto AnimationGraph::MakeOrFind(const Transition& transition, int layer) {
    using State = StateOf<Transition>;
    if (!CheckLayer(layer, "Creating a state")) {
        return static_cast<State*>(nullptr);
    }
    if (const std::string problem = TransitionProblem(transition); !problem.empty()) {
        log::Error("A transition on \"" + OwnerName() + "\" cannot be played: " + problem);
        return static_cast<State*>(nullptr);
    }
    AnimationState* state = Find(StateKey(transition), layer);
    if (state == nullptr) {
        state = Add(StateKey(transition), MakeState(transition, layer));
    }
    return static_cast<State*>(state);
}

template <typename Transition>
auto AnimationGraph::PlayTransition(const Transition& transition, float fadeDuration, FadeMode mode,
                                    int layer) {
    // Checked before MakeOrFind, so a refused play does not leave a new state behind.
    if (const std::string problem = FadeProblem(fadeDuration); !problem.empty()) {
        log::Error("A play on \"" + OwnerName() + "\" refused: " + problem);
        return static_cast<StateOf<Transition>*>(nullptr);
    }
    auto* state = MakeOrFind(transition, layer);
    if (state != nullptr) {
        Start(*state, PlayEvents(transition), transition.speed, fadeDuration, mode);
    }
    return state;
}

AnimationState* AnimationGraph::CreateState(const ClipTransition& transition, int layer) {
    return MakeOrFind(transition, layer);
}

MixerState* AnimationGraph::CreateState(const LinearMixerTransition& transition, int layer) {
    return MakeOrFind(transition, layer);
}

AnimationState* AnimationGraph::GetState(const ClipTransition& transition, int layer) const {
    // Without a clip there is no key to look up.
    return transition.clip.Get() == nullptr ? nullptr : Find(StateKey(transition), layer);
}

MixerState* AnimationGraph::GetState(const LinearMixerTransition& transition, int layer) const {
    return static_cast<MixerState*>(Find(StateKey(transition), layer));
}

AnimationState* AnimationGraph::Play(const ClipTransition& transition, int layer) {
    return Play(transition, transition.fadeDuration, FadeMode::FixedSpeed, layer);
}

AnimationState* AnimationGraph::Play(const ClipTransition& transition, float fadeDuration,
                                     FadeMode mode, int layer) {
    return PlayTransition(transition, fadeDuration, mode, layer);
}

MixerState* AnimationGraph::Play(const LinearMixerTransition& transition, int layer) {
    return Play(transition, transition.fadeDuration, FadeMode::FixedSpeed, layer);
}

MixerState* AnimationGraph::Play(const LinearMixerTransition& transition, float fadeDuration,
                                 FadeMode mode, int layer) {
    return PlayTransition(transition, fadeDuration, mode, layer);
}

void AnimationGraph::Start(AnimationState& state, std::vector<AnimationEvent> events, float speed,
                           float fadeDuration, FadeMode mode) {
    // A clip that ran to its end would have nothing left to play, so it starts over. A looping
    // state at normalized time 2.3 carries on from there, unless the mode is FromStart or it was
    // stopped.
    const bool finished = !state.IsLooping() && state.normalizedTime_ >= 1.0;
    const bool fromStart = mode == FadeMode::FromStart || !state.IsPlaying() || finished;
    state.BeginPlay(std::move(events), speed, fromStart);
    Layer& layer = layers_[static_cast<std::size_t>(state.Layer())];
    layer.current = &state;
    if (fadeDuration > 0.0f) {
        // Weight gained per second: a fade of 0.25 s gives 4. A target already at weight 0.5
        // therefore arrives in 0.125 s, not 0.25 s. The other states keep playing while StepFade
        // lowers them.
        layer.fadeSpeed = 1.0f / fadeDuration;
        layer.fading = true;
        return;
    }
    // Without a fade the switch is immediate: the layer's other states stop and this one takes
    // full weight. The other layer is left alone.
    layer.fading = false;
    for (Entry& entry : states_) {
        if (entry.state.get() != &state && entry.state->Layer() == state.Layer()) {
            entry.state->Stop();
        }
    }
    state.weight_ = 1.0f;
}

void AnimationGraph::StepFade(Layer& layer, float deltaTime) {
    if (!layer.fading || layer.current == nullptr) {
        return;
    }
    AnimationState& target = *layer.current;
    const float before = target.weight_;
    const float after = Mathf::MoveTowards(before, 1.0f, deltaTime * layer.fadeSpeed);
    // The others give up what the target gains, each in proportion to its weight.
    const float keep = before < 1.0f ? (1.0f - after) / (1.0f - before) : 0.0f;
    target.weight_ = after;
    const bool done = after >= 1.0f;
    for (Entry& entry : states_) {
        AnimationState& other = *entry.state;
        if (&other == &target || other.Layer() != target.Layer()) {
            continue;
        }
        // At full weight the others are stopped rather than scaled, so they no longer advance or
        // raise events.
        if (done) {
            if (other.playing_) {
                other.Stop();
            }
        } else {
            other.weight_ *= keep;
        }
    }
    layer.fading = !done;
}

// The states themselves are kept, so pointers to them stay valid and a later play finds them
// again.
void AnimationGraph::StopAll() {
    for (Entry& entry : states_) {
        entry.state->Stop();
    }
    for (Layer& layer : layers_) {
        layer.current = nullptr;
        layer.fading = false;
    }
}

AnimationState* AnimationGraph::CurrentState(int layer) const {
    if (!CheckLayer(layer, "Reading the current state")) {
        return nullptr;
    }
    return layers_[static_cast<std::size_t>(layer)].current;
}

const AnimationClip* AnimationGraph::CurrentClip(int layer) const {
    const AnimationState* state = CurrentState(layer);
    // A layer's current state may have stopped playing since it was set; it then counts as no
    // clip.
    return state != nullptr && state->IsPlaying() ? state->Clip() : nullptr;
}

bool AnimationGraph::IsPlaying(int layer) const {
    if (!CheckLayer(layer, "Asking what plays")) {
        return false;
    }
    for (const Entry& entry : states_) {
        if (entry.state->Layer() == layer && entry.state->IsPlaying()) {
            return true;
        }
    }
    return false;
}

bool AnimationGraph::IsPlayingClip(const AnimationClip* clip, int layer) const {
    if (clip == nullptr || !CheckLayer(layer, "Asking what plays")) {
        return false;
    }
    // Looks at every state of the layer, so a clip still fading out counts as playing, though
    // CurrentClip no longer returns it.
    for (const Entry& entry : states_) {
        const AnimationState& state = *entry.state;
        if (state.Layer() == layer && state.IsPlaying() && state.Clip() == clip) {
            return true;
        }
    }
    return false;
}

float AnimationGraph::LayerWeight(int layer) const {
    return CheckLayer(layer, "Reading a layer weight")
               ? layers_[static_cast<std::size_t>(layer)].weight
               : 0.0f;
}

void AnimationGraph::SetLayerWeight(int layer, float weight) {
    if (!CheckLayer(layer, "Setting a layer weight")) {
        return;
    }
    // NaN passes both comparisons, hence the finite test. A refused weight leaves the old one in
    // place.
    if (!std::isfinite(weight) || weight < 0.0f || weight > 1.0f) {
        log::Error("Layer weight " + std::to_string(weight) + " on \"" + OwnerName() +
                   "\" refused: it must lie in [0, 1]");
        return;
    }
    layers_[static_cast<std::size_t>(layer)].weight = weight;
}

void AnimationGraph::Advance(float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) {
        log::Error("Animation step of " + std::to_string(deltaTime) + " s on \"" + OwnerName() +
                   "\" refused");
        return;
    }
    // A zero step returns early too, so it neither moves a fade nor delivers an event.
    if (paused_ || deltaTime == 0.0f) {
        return;
    }
    // Fades go first: a state whose fade-out completes in this step is stopped before the loop
    // below and raises no further events.
    for (Layer& layer : layers_) {
        StepFade(layer, deltaTime);
    }
    // Only collected during the loop. Running a handler there could add to states_ or stop a state
    // halfway through its advance.
    std::vector<PendingAnimationCall> calls;
    // By index: states made by a handler join from the next advance.
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count; ++i) {
        AnimationState& state = *states_[i].state;
        if (state.IsPlaying()) {
            const bool current = layers_[static_cast<std::size_t>(state.Layer())].current == &state;
            state.Advance(deltaTime, current, calls);
        }
    }
    Deliver(calls);
}

void AnimationGraph::Deliver(const std::vector<PendingAnimationCall>& calls) {
    for (const PendingAnimationCall& call : calls) {
        // A handler that played, stopped or replaced the state ends what it had found.
        if (call.state->PlayCount() != call.play || !call.state->IsPlaying()) {
            continue;
        }
        if (call.isEnd) {
            // Copied before it runs, so a handler that sets or clears the state's end event does
            // not destroy the function being executed.
            if (const std::function<void()> onEnd = call.state->EndEvent()) {
                onEnd();
            }
        } else if (sink_) {
            sink_(call.event, *call.state);
        }
    }
}

}  // namespace engine

/*
 * Blends the clips of a linear mixer by one parameter. CurrentBlend turns the parameter into at
 * most two weighted inputs, and the played clip, the length and the input weights are derived from
 * it on each call, so a new parameter or clip takes effect with no cached state to refresh.
 */
#include "engine/animation/MixerState.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// Length and IsLooping read each clip without a null check, so every input of the transition must
// have one. SetInputClip keeps that rule by refusing null.
MixerState::MixerState(int layer, const LinearMixerTransition& transition)
    : AnimationState(layer), parameter_(transition.parameter) {
    inputs_.reserve(transition.inputs.size());
    for (const MixerInput& input : transition.inputs) {
        inputs_.push_back({input.clip.Shared(), input.threshold, input.speed});
    }
}

// Scans for the first threshold at or above the parameter, which relies on ascending thresholds.
// With thresholds 0, 2 and 6 and parameter 3 it stops at input 2 with share (3 - 2) / (6 - 2) =
// 0.25, leaving 0.75 to input 1. An empty mixer also gets the default blend, so callers must check
// inputs_ before indexing.
MixerState::Blend MixerState::CurrentBlend() const {
    if (inputs_.empty() || parameter_ <= inputs_.front().threshold) {
        return {};
    }
    for (std::size_t i = 1; i < inputs_.size(); ++i) {
        const float low = inputs_[i - 1].threshold;
        const float high = inputs_[i].threshold;
        if (parameter_ <= high) {
            return {i - 1, i, high > low ? (parameter_ - low) / (high - low) : 1.0f};
        }
    }
    return {inputs_.size() - 1, inputs_.size() - 1, 1.0f};
}

// The comparison is strict, so at an even 0.5 to 0.5 split the lower input's clip is reported.
const AnimationClip* MixerState::Clip() const {
    const Blend blend = CurrentBlend();
    std::size_t heaviest = 0;
    for (std::size_t i = 1; i < inputs_.size(); ++i) {
        if (blend.WeightOf(i) > blend.WeightOf(heaviest)) {
            heaviest = i;
        }
    }
    return inputs_.empty() ? nullptr : inputs_[heaviest].clip.get();
}

float MixerState::Length() const {
    const Blend blend = CurrentBlend();
    float length = 0.0f;
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        // An input at speed 0 adds nothing, which avoids a division by zero, and a negative speed
        // counts by its size. A 2 s clip at speed 1 with weight 0.75 and a 3 s clip at speed -2
        // with weight 0.25 give 1.5 + 0.375 = 1.875 s.
        if (inputs_[i].speed != 0.0f) {
            length += blend.WeightOf(i) * inputs_[i].clip->length / std::fabs(inputs_[i].speed);
        }
    }
    return length;
}

bool MixerState::IsLooping() const {
    for (const Input& input : inputs_) {
        if (!input.clip->loop) {
            return false;
        }
    }
    return true;
}

void MixerState::SetParameter(float parameter) {
    // NaN compares false with every threshold, so it would fall through CurrentBlend to the last
    // input.
    if (!std::isfinite(parameter)) {
        log::Error("A mixer parameter of " + std::to_string(parameter) + " is refused");
        return;
    }
    parameter_ = parameter;
}

const AnimationClip* MixerState::InputClip(std::size_t index) const {
    return index < inputs_.size() ? inputs_[index].clip.get() : nullptr;
}

float MixerState::InputWeight(std::size_t index) const {
    return index < inputs_.size() ? CurrentBlend().WeightOf(index) : 0.0f;
}

bool MixerState::SetInputClip(std::size_t index, std::shared_ptr<const AnimationClip> clip) {
    if (index >= inputs_.size()) {
        log::Error("Mixer input " + std::to_string(index) + " is out of range; the mixer has " +
                   std::to_string(inputs_.size()) + " inputs");
        return false;
    }
    if (clip == nullptr) {
        log::Error("Mixer input " + std::to_string(index) + " cannot be set to no clip");
        return false;
    }
    if (const std::string problem = ClipProblem(*clip); !problem.empty()) {
        log::Error("Mixer input " + std::to_string(index) + " refused: " + problem);
        return false;
    }
    inputs_[index].clip = std::move(clip);
    return true;
}

}  // namespace engine

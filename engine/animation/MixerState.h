#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/ClipTransition.h"

namespace engine {

// A linear mixer being played: its inputs' weights follow one parameter. Its length blends
// the inputs' lengths (each at its own speed) by weight, so the inputs stay in step.
class MixerState final : public AnimationState {
public:
    MixerState(int layer, const LinearMixerTransition& transition);

    const AnimationClip* Clip() const override;
    float Length() const override;
    // True when every input loops.
    bool IsLooping() const override;

    float Parameter() const { return parameter_; }
    // Non-finite values are refused with a logged error.
    void SetParameter(float parameter);

    std::size_t InputCount() const { return inputs_.size(); }
    const AnimationClip* InputClip(std::size_t index) const;
    float InputWeight(std::size_t index) const;
    // Replaces one input's clip; an index out of range or a clip that cannot be played is
    // refused with a logged error (false).
    bool SetInputClip(std::size_t index, std::shared_ptr<const AnimationClip> clip);

private:
    struct Input {
        std::shared_ptr<const AnimationClip> clip;
        float threshold;
        float speed;
    };
    // The inputs the parameter falls between and the upper one's share; the lower one has
    // the rest and every other input none. Below the first threshold or above the last, both
    // are that end's input with the whole share.
    struct Blend {
        std::size_t lower = 0;
        std::size_t upper = 0;
        float upperShare = 1.0f;
        float WeightOf(std::size_t index) const {
            return index == upper ? upperShare : index == lower ? 1.0f - upperShare : 0.0f;
        }
    };
    Blend CurrentBlend() const;

    std::vector<Input> inputs_;
    float parameter_;
};

}  // namespace engine

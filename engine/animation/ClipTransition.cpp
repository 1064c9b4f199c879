/*
 * Lists the transition fields for the schema and checks whether a transition can be played. The
 * checks return the first problem found as a text fragment for the caller's message, or an empty
 * string. They look at the clip or inputs first and the speed last.
 */
#include "engine/animation/ClipTransition.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Zero and negative speeds pass, since a state can stand still or run backwards; only NaN and
// infinity are problems.
std::string SpeedProblem(float speed) {
    return std::isfinite(speed) ? std::string() : "a speed of " + std::to_string(speed);
}

std::string ClipRefProblem(const AssetRef<AnimationClip>& clip) {
    // A null clip has two causes, told apart for the message: the reference is empty, or it names
    // a clip that is not loaded.
    if (clip.Get() == nullptr) {
        return clip.Empty() ? "no clip" : "clip \"" + clip.Key() + "\" is not loaded";
    }
    return ClipProblem(*clip.Get());
}

}  // namespace

float ClipTransition::MaximumDuration() const {
    if (clip.Get() == nullptr) {
        return 0.0f;
    }
    if (speed == 0.0f) {
        return std::numeric_limits<float>::infinity();
    }
    // The sign is dropped because playing backwards takes as long: a 3 s clip at speed -1.5 takes
    // 2 s.
    return clip.Get()->length / std::fabs(speed);
}

void ClipTransition::Describe(Schema<ClipTransition>& s) {
    s.Field("clip", &ClipTransition::clip);
    s.Field("fadeDuration", &ClipTransition::fadeDuration);
    s.Field("speed", &ClipTransition::speed);
}

void MixerInput::Describe(Schema<MixerInput>& s) {
    s.Field("clip", &MixerInput::clip);
    s.Field("threshold", &MixerInput::threshold);
    s.Field("speed", &MixerInput::speed);
}

void LinearMixerTransition::Describe(Schema<LinearMixerTransition>& s) {
    s.Field("inputs", &LinearMixerTransition::inputs);
    s.Field("fadeDuration", &LinearMixerTransition::fadeDuration);
    s.Field("speed", &LinearMixerTransition::speed);
    s.Field("parameter", &LinearMixerTransition::parameter);
}

std::string FadeProblem(float fadeDuration) {
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(fadeDuration) || fadeDuration < 0.0f) {
        return "a fade of " + std::to_string(fadeDuration) + " s";
    }
    return {};
}

std::string TransitionProblem(const ClipTransition& transition) {
    if (std::string problem = ClipRefProblem(transition.clip); !problem.empty()) {
        return problem;
    }
    if (std::string problem = FadeProblem(transition.fadeDuration); !problem.empty()) {
        return problem;
    }
    return SpeedProblem(transition.speed);
}

std::string TransitionProblem(const LinearMixerTransition& transition) {
    if (transition.inputs.empty()) {
        return "a mixer without inputs";
    }
    for (std::size_t i = 0; i < transition.inputs.size(); ++i) {
        const MixerInput& input = transition.inputs[i];
        std::string problem = ClipRefProblem(input.clip);
        if (problem.empty()) {
            problem = SpeedProblem(input.speed);
        }
        if (problem.empty() && !std::isfinite(input.threshold)) {
            problem = "a threshold of " + std::to_string(input.threshold);
        }
        // Equal neighbours pass: 0, 1, 1 is accepted, while 0, 2, 1 is reported at input 2. The
        // previous threshold is known to be finite, as the loop would have returned otherwise.
        if (problem.empty() && i > 0 && input.threshold < transition.inputs[i - 1].threshold) {
            problem = "thresholds that fall";
        }
        if (!problem.empty()) {
            return "mixer input " + std::to_string(i) + ": " + problem;
        }
    }
    if (std::string problem = FadeProblem(transition.fadeDuration); !problem.empty()) {
        return problem;
    }
    if (!std::isfinite(transition.parameter)) {
        return "a parameter of " + std::to_string(transition.parameter);
    }
    return SpeedProblem(transition.speed);
}

}  // namespace engine

#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/schema/References.h"

namespace engine {

// How to play one clip: the clip, the cross-fade into it and its speed. A scene field or a
// configuration member; the player keeps one state per clip and layer.
struct ClipTransition {
    AssetRef<AnimationClip> clip;
    float fadeDuration = 0.25f;  // seconds; 0 switches at once
    float speed = 1.0f;

    // Seconds one play of the clip takes at this speed; infinite at speed 0.
    float MaximumDuration() const;

    static void Describe(Schema<ClipTransition>& s);
};

// One input of a linear mixer: a clip, the parameter value where it has full weight and
// the speed it plays at.
struct MixerInput {
    AssetRef<AnimationClip> clip;
    float threshold = 0.0f;
    float speed = 1.0f;

    static void Describe(Schema<MixerInput>& s);
};

// A blend of clips along one parameter (a walk/run cycle by speed, say). Thresholds rise
// with the index; between two thresholds the weight moves linearly from one clip to the
// next, and outside them the nearest end clip has it all.
struct LinearMixerTransition {
    std::vector<MixerInput> inputs;
    float fadeDuration = 0.25f;
    float speed = 1.0f;
    float parameter = 0.0f;  // where a new state starts

    static void Describe(Schema<LinearMixerTransition>& s);
};

// What stops a transition from being played (no clip, a bad clip, a bad fade or speed),
// naming it; empty when it can be played.
std::string TransitionProblem(const ClipTransition& transition);
std::string TransitionProblem(const LinearMixerTransition& transition);
// The same for a fade given with a play.
std::string FadeProblem(float fadeDuration);

}  // namespace engine

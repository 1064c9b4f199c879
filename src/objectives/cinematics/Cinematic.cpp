/*
 * Plays a group of legacy animations as one cinematic and reports which clip lasts longest. The
 * objects are normally switched off on waking, so a caller switches them on, then calls
 * PlayAnimations, and takes its waiting time from LongestClip. Both of those pick clips through
 * FirstClip, so the clip measured is the clip played.
 */
#include "objectives/cinematics/Cinematic.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

// Looks at the first slot only: if that reference is empty the result is null, even when later
// slots hold clips.
const engine::AnimationClip* FirstClip(const engine::LegacyAnimation& player) {
    return player.clips.empty() ? nullptr : player.clips.front().Get();
}

}  // namespace

void Cinematic::Describe(engine::Schema<Cinematic>& s) {
    s.Field("animationsToPlay", &Cinematic::animationsToPlay);
    s.Field("doNotDisableCameraAtStart", &Cinematic::doNotDisableCameraAtStart);
    s.Field("requestMute", &Cinematic::requestMute);
    s.Field("requestMuffle", &Cinematic::requestMuffle);
    s.Field("fadeInDuration", &Cinematic::fadeInDuration);
    s.Field("fadeOutDuration", &Cinematic::fadeOutDuration);
}

void Cinematic::Awake() {
    if (!doNotDisableCameraAtStart) {
        SetAnimationObjectsActive(false);
    }
}

void Cinematic::SetAnimationObjectsActive(bool state) {
    for (const engine::Ref<engine::LegacyAnimation>& entry : animationsToPlay) {
        if (engine::LegacyAnimation* player = entry.Get()) {
            // Switches the object that holds the animation player; the list decides what is
            // touched, not the scene hierarchy.
            player->gameObject()->SetActive(state);
        }
    }
}

void Cinematic::PlayAnimations() {
    for (const engine::Ref<engine::LegacyAnimation>& entry : animationsToPlay) {
        engine::LegacyAnimation* player = entry.Get();
        if (player == nullptr) {
            continue;
        }
        if (const engine::AnimationClip* clip = FirstClip(*player)) {
            player->Play(clip->name);
        } else {
            engine::log::Warning("[Cinematic] " + gameObject()->Name() + ": \"" +
                                 player->gameObject()->Name() + "\" has no clip to play");
        }
    }
}

const engine::AnimationClip* Cinematic::LongestClip() const {
    // Only an empty list is logged here. A list whose players are gone or have no clip also gives
    // null, but silently.
    if (animationsToPlay.empty()) {
        engine::log::Error("[Cinematic] No animations in cinematic \"" + gameObject()->Name() +
                           "\"");
        return nullptr;
    }
    const engine::AnimationClip* longest = nullptr;
    for (const engine::Ref<engine::LegacyAnimation>& entry : animationsToPlay) {
        const engine::LegacyAnimation* player = entry.Get();
        const engine::AnimationClip* clip = player != nullptr ? FirstClip(*player) : nullptr;
        // Clips of 3, 5 and 5 seconds give the second one: the strict comparison keeps the third
        // from replacing it.
        if (clip != nullptr && (longest == nullptr || clip->length > longest->length)) {
            longest = clip;
        }
    }
    return longest;
}

}  // namespace game

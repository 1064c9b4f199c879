/*
 * Small helpers that start a clip and report its length, so that dialogs can time their next step.
 * The length depends on the clip alone: a missing player plays nothing but still yields the full
 * time.
 */
#include "minigames/games/MiniGameClips.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/GameObject.h"

namespace game {

void PlayClip(engine::AnimationPlayer* player, const engine::ClipTransition& clip) {
    if (player != nullptr && clip.clip.Get() != nullptr) {
        player->Play(clip);
    }
}

float ClipLength(const engine::ClipTransition& clip) {
    if (clip.clip.Get() == nullptr) {
        return 0.0F;
    }
    const float length = clip.MaximumDuration();
    // An infinite or NaN duration becomes 0, so a caller waiting for this time is never stuck.
    return std::isfinite(length) ? length : 0.0F;
}

float ShowCompletedWindow(engine::GameObject* window, engine::AnimationPlayer* player,
                          const engine::ClipTransition& clip) {
    if (window != nullptr) {
        window->SetActive(true);
    }
    // A 2 s clip gives a wait of 1.5 s; a 0.3 s clip or a missing one gives 0.
    return std::max(0.0F, PlayForLength(player, clip) - 0.5F);
}

float PlayForLength(engine::AnimationPlayer* player, const engine::ClipTransition& clip) {
    PlayClip(player, clip);
    return ClipLength(clip);
}

}  // namespace game

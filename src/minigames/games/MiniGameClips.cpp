#include "minigames/games/MiniGameClips.h"

#include <cmath>

#include "engine/animation/AnimationPlayer.h"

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
    return std::isfinite(length) ? length : 0.0F;
}

}  // namespace game

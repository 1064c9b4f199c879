/*
 * Looks the player up again at each enable, keeping no pointer to it, and starts the transition
 * with its own fade on the default layer.
 */
#include "engine/animation/ClipPlayOnEnable.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"

namespace engine {

void ClipPlayOnEnable::Describe(Schema<ClipPlayOnEnable>& s) {
    s.Field("clipTransition", &ClipPlayOnEnable::clipTransition);
}

void ClipPlayOnEnable::OnEnable() {
    auto* player = GetComponent<AnimationPlayer>();
    if (player == nullptr) {
        log::Error("Clip play on enable on \"" + Name() + "\" has no animation player to play on");
        return;
    }
    player->Play(clipTransition);
}

}  // namespace engine

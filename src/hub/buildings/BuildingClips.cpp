/*
 * Helpers that start a building's clip or switch its objects, tolerating absent ones.
 */
#include "hub/buildings/BuildingClips.h"

#include <utility>

#include "engine/animation/AnimationState.h"

namespace game {

void PlayBuildingClip(engine::AnimationPlayer* player, const engine::ClipTransition& clip,
                      std::function<void()> onEnd) {
    engine::AnimationState* state =
        player != nullptr && !clip.clip.Empty() ? player->Play(clip) : nullptr;
    // The end callback either goes to the started state or runs before this function returns, so
    // callers must have their own state ready beforehand.
    if (state != nullptr && onEnd) {
        state->SetEndEvent(std::move(onEnd));
    } else if (onEnd) {
        onEnd();
    }
}

void SetObjectsActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

}  // namespace game

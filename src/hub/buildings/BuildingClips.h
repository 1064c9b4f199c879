#pragma once

#include <functional>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// Plays the clip when there is a player and a clip; the end runs afterwards (at once without
// one), so a building without its clips still moves on.
void PlayBuildingClip(engine::AnimationPlayer* player, const engine::ClipTransition& clip,
                      std::function<void()> onEnd = {});

void SetObjectsActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);

}  // namespace game

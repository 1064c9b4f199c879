#pragma once

#include "engine/schema/References.h"

namespace engine {
class AnimationClip;
class GameObject;
class LegacyAnimation;
}  // namespace engine

namespace game {

// The small producer panels' look: the full label or the count, and the shrunk pose held at the
// limit. The panels own their clips; this only plays them.
struct ProduceShrink {
    engine::LegacyAnimation* animation = nullptr;
    const engine::AssetRef<engine::AnimationClip>* unshrinkClip = nullptr;
    const engine::AssetRef<engine::AnimationClip>* shrinkClip = nullptr;
    const engine::AssetRef<engine::AnimationClip>* shrinkedClip = nullptr;

    // At the limit the full label; below it the count, only once something is made.
    static void ShowIndicators(engine::GameObject* fullLabel, engine::GameObject* countHolder,
                               bool full, int made);
    // Shrinks at the limit (holding the pose when already shrunk), unshrinks below it; returns
    // the new shrunk state.
    bool Choose(bool full, bool shrunk) const;
    void Play(const engine::AssetRef<engine::AnimationClip>* clip) const;
};

}  // namespace game

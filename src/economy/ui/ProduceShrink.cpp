/*
 * Picks which indicator and which pose clip a small producer panel shows. It stores no pose
 * itself: the caller passes in the last shrunk state and must keep the one returned by Choose()
 * for the next call.
 */
#include "economy/ui/ProduceShrink.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/scene/GameObject.h"

namespace game {

void ProduceShrink::ShowIndicators(engine::GameObject* fullLabel, engine::GameObject* countHolder,
                                   bool full, int made) {
    if (fullLabel != nullptr) {
        fullLabel->SetActive(full);
    }
    if (countHolder != nullptr) {
        // With 3 made below the limit the count shows; with 0 made neither indicator does.
        countHolder->SetActive(!full && made != 0);
    }
}

bool ProduceShrink::Choose(bool full, bool shrunk) const {
    if (full) {
        Play(shrunk ? shrinkedClip : shrinkClip);
        return true;
    }
    if (shrunk) {
        // A panel that is neither full nor shrunk plays nothing, so repeated calls do not restart
        // the unshrink clip.
        Play(unshrinkClip);
    }
    return false;
}

void ProduceShrink::Play(const engine::AssetRef<engine::AnimationClip>* clip) const {
    const engine::AnimationClip* played = clip != nullptr ? clip->Get() : nullptr;
    if (animation == nullptr || played == nullptr) {
        return;
    }
    bool known = false;
    for (const auto& entry : animation->clips) {
        known = known || entry.Get() == played;
    }
    // Play() is given a name, so the clip must be in the component's list first. The check by
    // pointer keeps repeated plays from adding it again.
    if (!known) {
        animation->clips.push_back(*clip);
    }
    animation->Play(played->name);
}

}  // namespace game

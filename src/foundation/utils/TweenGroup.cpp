#include "foundation/utils/TweenGroup.h"

namespace game {

void TweenGroup::Add(engine::Tween tween) {
    group_.push_back(std::move(tween));
}

void TweenGroup::Kill(bool complete) {
    // Completing a tween may run callbacks that add to this group; kill a detached list.
    std::vector<engine::Tween> running;
    running.swap(group_);
    for (engine::Tween& tween : running) {
        tween.Kill(complete);
    }
}

}  // namespace game

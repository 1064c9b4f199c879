#pragma once

#include <cstddef>
#include <vector>

#include "engine/tween/Tween.h"

namespace game {

// Running tweens of one owner, killed together when it restarts, skips or goes away.
class TweenGroup {
public:
    void Add(engine::Tween tween);
    // Tweens that already ended are passed over harmlessly; the group is empty afterwards.
    void Kill(bool complete = false);
    std::size_t Count() const { return group_.size(); }

private:
    std::vector<engine::Tween> group_;
};

}  // namespace game

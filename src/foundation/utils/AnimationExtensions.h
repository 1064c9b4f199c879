#pragma once

#include <functional>

namespace engine {
class AnimationState;
}

namespace game::Extensions {

// When the state ends, every event of the state is cleared and onComplete (when given) runs, so
// it runs once. Returns the state.
engine::AnimationState& OnComplete(engine::AnimationState& state, std::function<void()> onComplete);

}  // namespace game::Extensions

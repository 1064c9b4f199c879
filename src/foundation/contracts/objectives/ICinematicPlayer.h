#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

// Plays the cinematic a scene object carries, for callers below the cinematics' own layer.
class ICinematicPlayer {
public:
    virtual ~ICinematicPlayer() = default;
    // As the cinematics service's Play; an object without a cinematic is logged and refused.
    virtual bool PlayCinematicOf(engine::GameObject& holder, std::function<void()> onCompleted,
                                 bool fadeEnabled) = 0;
};

}  // namespace game

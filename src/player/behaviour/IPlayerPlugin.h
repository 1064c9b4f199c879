#pragma once

namespace game {

class PlayerBehaviour;

// One ability of the player: a component on the player's root, initialised once, in
// component order, when the player initialises.
class IPlayerPlugin {
public:
    virtual ~IPlayerPlugin() = default;
    virtual void Init(PlayerBehaviour& player) = 0;
};

}  // namespace game

#pragma once

namespace game {

class PlayerBehaviour;

// Makes the scene's player character.
class IPlayerFactory {
public:
    virtual ~IPlayerFactory() = default;

    // A new injected player at the origin with no parent, which the factory does not keep;
    // none (logged) when the player's template cannot be loaded or carries no player.
    virtual PlayerBehaviour* CreatePlayer() = 0;
};

}  // namespace game

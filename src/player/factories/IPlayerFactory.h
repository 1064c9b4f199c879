#pragma once

namespace game {

class PlayerBehaviour;
}  // namespace game

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Makes the scene's player character.
class IPlayerFactory {
public:
    virtual ~IPlayerFactory() = default;

    // A new injected player at the origin with no parent, which the factory does not keep;
    // none (logged) when the player's template cannot be loaded or carries no player. It is a
    // root of the scene of `sceneOf` when given (a scene being set up is not active yet), else
    // of the active scene.
    virtual PlayerBehaviour* CreatePlayer(engine::Transform* sceneOf = nullptr) = 0;
};

}  // namespace game

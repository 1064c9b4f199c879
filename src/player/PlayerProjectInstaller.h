#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The player rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class PlayerProjectInstaller {
public:
    static void BindPlayerCore(engine::DiContainer& container);
    // The row of the world and items run: the avatar rig part factory.
    static void BindRigFactory(engine::DiContainer& container);
    static void BindSkins(engine::DiContainer& container);
    static void BindPlayerCalculator(engine::DiContainer& container);
    static void BindPlayerGameplay(engine::DiContainer& container);
    // A play scene's row: the player factory.
    static void BindPlayerFactory(engine::DiContainer& container);

    // Scene rows.
    // The player's stats that harvestable resources read.
    static void BindResourceStats(engine::DiContainer& container);
    // Moves the player within the scene's map.
    static void BindPlayerTeleport(engine::DiContainer& container);
};

}  // namespace game

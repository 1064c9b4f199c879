#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The assets rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class AssetsProjectInstaller {
public:
    // A play scene's row: the UI widget pool.
    static void BindUiPool(engine::DiContainer& container);
};

}  // namespace game

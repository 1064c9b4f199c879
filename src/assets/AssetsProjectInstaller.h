#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The assets rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class AssetsProjectInstaller {
public:
    static void BindItemAndRigFactories(engine::DiContainer& container);
    static void BindEffectAreaFactory(engine::DiContainer& container);
    static void BindProjectilePool(engine::DiContainer& container);
};

}  // namespace game

#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The audiofx rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class AudioFxProjectInstaller {
public:
    static void BindParticlesAndEasing(engine::DiContainer& container);
    static void BindCameraShake(engine::DiContainer& container);
    static void BindIndicatorsPool(engine::DiContainer& container);
    static void BindIndicators(engine::DiContainer& container);
};

}  // namespace game

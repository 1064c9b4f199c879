#pragma once

namespace engine {
class DiContainer;
class Transform;
}  // namespace engine

namespace game {

// The foundation rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class FoundationProjectInstaller {
public:
    static void BindTickablePause(engine::DiContainer& container);
    static void BindAsyncInitialization(engine::DiContainer& container);
    static void BindCoroutineRunner(engine::DiContainer& container);
    static void BindSceneService(engine::DiContainer& container, engine::Transform* parent);
    static void BindErrorLogs(engine::DiContainer& container);
    static void BindUpdateService(engine::DiContainer& container);
    static void BindStatesFactory(engine::DiContainer& container);
    static void BindGraphicsQuality(engine::DiContainer& container);
    static void BindGameplayFadeProvider(engine::DiContainer& container);
};

}  // namespace game

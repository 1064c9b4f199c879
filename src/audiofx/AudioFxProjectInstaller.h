#pragma once

namespace engine {
class DiContainer;
class Transform;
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
    // Effects the combat abilities play by template address.
    static void BindPooledEffects(engine::DiContainer& container);
    // A play scene's rows: the death splashes (made as the scene starts), the effect factory
    // and the damage effect areas.
    static void BindDeathSplashVfxPool(engine::DiContainer& container);
    static void BindVfxFactory(engine::DiContainer& container);
    static void BindLootDropVfx(engine::DiContainer& container);
    static void BindResourceVfx(engine::DiContainer& container);
    static void BindDamageEffectAreaPool(engine::DiContainer& container);
    // A scene's currency flights: an instance of its own, under `parent` so it lives in the
    // scene being built, that takes the pooled flights.
    static void BindCurrencyFlight(engine::DiContainer& container, engine::Transform& parent);
    static void BindTapAnimationService(engine::DiContainer& container);
};

}  // namespace game

#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The combat rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class CombatProjectInstaller {
public:
    static void BindBosses(engine::DiContainer& container);
    static void BindStatusesAndDamage(engine::DiContainer& container);
    static void BindEnemies(engine::DiContainer& container);
    static void BindActorsAndNavigation(engine::DiContainer& container);
    static void BindAlerts(engine::DiContainer& container);
    static void BindEffectAreaFactory(engine::DiContainer& container);
    static void BindProjectilePool(engine::DiContainer& container);
};

}  // namespace game

#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The world rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class WorldProjectInstaller {
public:
    // A play scene's rows: the birds in the trees and the treasure holes.
    static void BindFlyingBirdFactory(engine::DiContainer& container);
    static void BindFlyingBirdPool(engine::DiContainer& container);
    static void BindEnvironmentFactory(engine::DiContainer& container);
    static void BindMapTypeProvider(engine::DiContainer& container);
    static void BindLevelEvents(engine::DiContainer& container);
    static void BindLights(engine::DiContainer& container);
    static void BindScenePresence(engine::DiContainer& container);
    static void BindCompass(engine::DiContainer& container);
    static void BindNavigation(engine::DiContainer& container);
    static void BindActorRepository(engine::DiContainer& container);

    // Scene rows.
    // The saved world objects of hubs, the tutorial zone and drives.
    static void BindMapWorldObjectsSave(engine::DiContainer& container);
    static void BindWorldObjects(engine::DiContainer& container);
    static void BindWaypointArrow(engine::DiContainer& container);
};

}  // namespace game

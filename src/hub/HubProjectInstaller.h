#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The hub rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class HubProjectInstaller {
public:
    static void BindHubServices(engine::DiContainer& container);
    static void BindScavengers(engine::DiContainer& container);
    static void BindRepairables(engine::DiContainer& container);
    // A play scene's row: the custom progress timers.
    static void BindSceneTimers(engine::DiContainer& container);
    // A fresh, empty registry of waiting NPC encounters per scene.
    static void BindNpcEncounterRegistry(engine::DiContainer& container);
    // A play scene's row: the garage dialog's objective cards.
    static void BindGarageObjectiveWidgetPool(engine::DiContainer& container);
};

}  // namespace game

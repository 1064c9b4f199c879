#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The objectives rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class ObjectivesProjectInstaller {
public:
    static void BindObjectiveHighlight(engine::DiContainer& container);
    static void BindCheckpoints(engine::DiContainer& container);
    static void BindObjectiveSystem(engine::DiContainer& container);
    static void BindTutorial(engine::DiContainer& container);
    static void BindCinematics(engine::DiContainer& container);
    // A gameplay scene's row.
    static void BindPopupFactory(engine::DiContainer& container);
};

}  // namespace game

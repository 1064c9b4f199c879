#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The expeditions rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class ExpeditionsProjectInstaller {
public:
    static void BindZones(engine::DiContainer& container);
};

}  // namespace game

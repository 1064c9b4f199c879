#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The debug rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class DebugProjectInstaller {
public:
    static void BindDiagnosis(engine::DiContainer& container);
};

}  // namespace game

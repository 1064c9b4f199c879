#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The ui rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class UiProjectInstaller {
public:
    static void BindUiManagerProvider(engine::DiContainer& container);
    static void BindInput(engine::DiContainer& container);
};

}  // namespace game

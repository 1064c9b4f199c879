#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The config rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class ConfigProjectInstaller {
public:
    static void BindTime(engine::DiContainer& container);
    static void BindConfigs(engine::DiContainer& container);
    static void BindCsv(engine::DiContainer& container);
};

}  // namespace game

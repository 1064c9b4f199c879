#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The nests rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class NestsProjectInstaller {
public:
    static void BindZombieNestsCore(engine::DiContainer& container);

    // Scene rows.
    // The nest run's facade and services, from a child container of their own.
    static void BindNestGameplay(engine::DiContainer& container);
    // The saved world objects of the nest run in progress.
    static void BindNestWorldObjectsSave(engine::DiContainer& container);
    // What the nest run in progress has collected.
    static void BindNestResourceHandle(engine::DiContainer& container);
};

}  // namespace game

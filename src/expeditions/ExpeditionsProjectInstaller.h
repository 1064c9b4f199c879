#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

class ExpeditionLocationGenerator;

// The expeditions rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class ExpeditionsProjectInstaller {
public:
    static void BindZones(engine::DiContainer& container);
    // The project's gamble-chest records, chest rules and chest factory, in this order.
    static void BindWorldChests(engine::DiContainer& container);
    // A play scene's rows: the chest and unique-item registries.
    static void BindSceneRegistries(engine::DiContainer& container);
    // The expedition scene's rows, each where the scene's installer places it.
    static void BindProgress(engine::DiContainer& container);
    static void BindBuilder(engine::DiContainer& container);
    static void BindLocationGenerator(engine::DiContainer& container,
                                      ExpeditionLocationGenerator& generator);
    static void BindReferences(engine::DiContainer& container);
    static void BindFactory(engine::DiContainer& container);
    static void BindResourceHandle(engine::DiContainer& container);
    static void BindFinisher(engine::DiContainer& container);
    static void BindWorldObjectsSave(engine::DiContainer& container);
    // A play scene's pools of expedition map nodes.
    static void BindMapNodePools(engine::DiContainer& container);
};

}  // namespace game

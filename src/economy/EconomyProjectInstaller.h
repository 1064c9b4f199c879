#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The economy rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class EconomyProjectInstaller {
public:
    static void BindRewardedSkip(engine::DiContainer& container);
    static void BindRewards(engine::DiContainer& container);
    static void BindTrading(engine::DiContainer& container);
    static void BindLootDrops(engine::DiContainer& container);
    // Scene rows. The converter facade comes from its own child container, created with the
    // scene, with the factory it makes converters with.
    static void BindLootDropHolder(engine::DiContainer& container);
    static void BindResourceCollecting(engine::DiContainer& container);
    static void BindConverters(engine::DiContainer& container);
    static void BindConvertersFactory(engine::DiContainer& container);
    // Where the converters and the trader supply a resource, for the world's guidance.
    static void BindResourceSupply(engine::DiContainer& container);
};

}  // namespace game

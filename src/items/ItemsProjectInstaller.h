#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The items rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class ItemsProjectInstaller {
public:
    static void BindInventory(engine::DiContainer& container);
    static void BindEquipmentFactory(engine::DiContainer& container);
    static void BindItemsFactory(engine::DiContainer& container);
    static void BindTrinkets(engine::DiContainer& container);
    static void BindEquipmentRefund(engine::DiContainer& container);
    static void BindCollectingTrackers(engine::DiContainer& container);
    static void BindArtifacts(engine::DiContainer& container);
};

}  // namespace game

#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The shop rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class ShopProjectInstaller {
public:
    static void BindShopManager(engine::DiContainer& container);
    static void BindOffers(engine::DiContainer& container);
    static void BindPaidProducts(engine::DiContainer& container);
    // Bound at the nests' commands row.
    static void BindGetMoreGasMasksCommand(engine::DiContainer& container);
    static void BindStore(engine::DiContainer& container);
    static void BindSandwichOffer(engine::DiContainer& container);
    // Scene row: the paid skip and get-resource dialogs as the features below the shop open them.
    static void BindPaidSkipDialogs(engine::DiContainer& container);
};

}  // namespace game

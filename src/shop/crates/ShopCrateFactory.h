#pragma once

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "shop/crates/IShopCrateFactory.h"

namespace game {

class Dialog;
class IAssets;
class IUIManager;

// The crate models of a scene: one template per crate look, loaded in the common category and
// copied through the assets, so the copy is injected. Each opening of the shop loads the three
// again (the assets keep the loads, so the crate dialog finds them ready).
class ShopCrateFactory final : public IShopCrateFactory, public engine::IDisposable {
public:
    static constexpr std::array<const char*, 3> kModelKeys{"SimpleCrate", "BetterCrate",
                                                           "BestCrate"};

    using Deps = engine::Deps<IAssets, IUIManager>;
    using Contracts = engine::Contracts<IShopCrateFactory, engine::IDisposable>;

    ShopCrateFactory(IAssets& assets, IUIManager& uiManager);

    // "SimpleCrate" for the simple and fine crates, "BetterCrate" for the better and great
    // ones, "BestCrate" for every other.
    static std::string ModelKey(CrateType type);

    engine::Task<CrateView*> CreateCrate(CrateType type) override;
    void Dispose() override;
    void HandleDialogOpened(Dialog& dialog);
    engine::Task<void> WarmUp();

private:
    IAssets& assets_;
    engine::ScopedSubscription dialogOpened_;
    engine::Lifetime lifetime_;
};

}  // namespace game

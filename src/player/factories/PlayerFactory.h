#pragma once

#include "assets/IAssets.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "player/factories/IPlayerFactory.h"

namespace game {

// The player comes from the built-in template "Character/Player", read synchronously and
// outside every release category, and is copied through the asset service so the scene's
// container injects it.
class PlayerFactory final : public IPlayerFactory, public engine::IDisposable {
public:
    using Deps = engine::Deps<IAssets, engine::BuiltInResources>;
    using Contracts = engine::Contracts<IPlayerFactory, engine::IDisposable>;

    PlayerFactory(IAssets& assets, engine::BuiltInResources& resources)
        : assets_(assets), resources_(resources) {}

    PlayerBehaviour* CreatePlayer(engine::Transform* sceneOf = nullptr) override;
    void Dispose() override {}

private:
    IAssets& assets_;
    engine::BuiltInResources& resources_;
};

}  // namespace game

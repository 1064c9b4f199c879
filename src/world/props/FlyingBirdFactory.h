#pragma once

#include "assets/IAssets.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "world/props/IFlyingBirdFactory.h"

namespace game {

// Birds from the template "Flying_Pigeon", loaded into "common"; the factory keeps none.
class FlyingBirdFactory final : public IFlyingBirdFactory, public engine::IDisposable {
public:
    using Deps = engine::Deps<IAssets>;
    using Contracts = engine::Contracts<IFlyingBirdFactory, engine::IDisposable>;

    explicit FlyingBirdFactory(IAssets& assets) : assets_(assets) {}

    engine::Task<FlyingBird*> CreateFlyingBird(engine::Vector3 at) override;
    void Dispose() override {}

private:
    IAssets& assets_;
};

}  // namespace game

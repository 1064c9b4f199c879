/*
 * Fits the general AbstractPool to the interface the flocks use: Take and Put forward to the base,
 * which gets new birds from the factory through CreateNewItem.
 */
#pragma once

#include "assets/pools/AbstractPool.h"
#include "engine/di/Declarations.h"
#include "world/props/FlyingBird.h"
#include "world/props/IFlyingBirdFactory.h"
#include "world/props/IFlyingBirdPool.h"

namespace game {

class FlyingBirdPool final : public AbstractPool<FlyingBird>, public IFlyingBirdPool {
public:
    using Deps = engine::Deps<IFlyingBirdFactory, engine::World, engine::Scene>;
    using Contracts = engine::Contracts<IFlyingBirdPool>;

    FlyingBirdPool(IFlyingBirdFactory& flyingBirdFactory, engine::World& world,
                   engine::Scene& scene)
        : AbstractPool(world, "FlyingBirdPool"), flyingBirdFactory_(flyingBirdFactory) {
        HoldIn(scene);
    }

    // The qualified name matters here and in Put: a plain call would reach this override again and
    // recurse without end.
    engine::Task<FlyingBird*> Take() override { return AbstractPool::Take(); }
    void Put(FlyingBird* bird) override { AbstractPool::Put(bird); }

protected:
    engine::Task<FlyingBird*> CreateNewItem() override {
        // The origin is only a placeholder, since a flight sets its own start position.
        return flyingBirdFactory_.CreateFlyingBird(engine::Vector3::zero);
    }

private:
    IFlyingBirdFactory& flyingBirdFactory_;
};

}  // namespace game

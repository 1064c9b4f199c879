/*
 * Joins the pooling base to the environment factory interface, so treasure holes are requested
 * through one typed call and returned through the pool's own put. Creation is a task because the
 * first request may have to load the template.
 */
#pragma once

#include <string>

#include "assets/IAssets.h"
#include "assets/pools/AbstractPoolV2.h"
#include "engine/di/Declarations.h"
#include "world/treasure/IEnvironmentFactory.h"

namespace game {

// Loads nothing in advance: the hole's template is loaded by the first hole.
class EnvironmentFactory final : public AbstractPoolV2, public IEnvironmentFactory {
public:
    using Deps = engine::Deps<IAssets, engine::World, engine::Scene>;
    using Contracts = engine::Contracts<IEnvironmentFactory, engine::IInitializable>;

    EnvironmentFactory(IAssets& assets, engine::World& world, engine::Scene& scene)
        : AbstractPoolV2(assets, world) {
        HoldIn(scene);
    }
    using IComponentPool::Put;

    // Forwards to the pooling base, so a hole returned through the interface goes back to the pool
    // it was taken from.
    void PutComponent(engine::Component* item) override { AbstractPoolV2::PutComponent(item); }
    engine::Task<TreasureHole*> CreateTreasureHole(engine::Transform& parent,
                                                   engine::Vector3 position) override;

protected:
    std::string GetName() const override { return "EnvironmentFactory"; }
    engine::Task<void> LoadResources() override { return engine::CompletedTask(); }
};

}  // namespace game

#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "assets/IAssets.h"
#include "assets/pools/GeneralFactory.h"
#include "assets/pools/PoolHolder.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/audiofx/IPooledEffects.h"

namespace game {

class ParticleController;
class PlayingEffect;

// Effects played by template address, for the whole game since enemies made at start-up are
// carried into later scenes. One inactive copy of each template, loaded into "common", is the
// model the scene's effect pool copies; it lives in the scene it was made in and is made again
// in the next.
class PooledEffects final : public IPooledEffects {
public:
    using Deps = engine::Deps<IAssets, engine::World>;
    using Contracts = engine::Contracts<IPooledEffects>;

    PooledEffects(IAssets& assets, engine::World& world)
        : assets_(assets), templates_(assets), holder_(world) {}

    std::shared_ptr<IPlayingEffect> PlayPooled(std::string address, engine::Vector3 position,
                                               engine::Transform* follow) override;

private:
    // Static: the template may still be loading when this service goes.
    static engine::Task<void> PlayCopy(engine::LifetimeWatch alive, PooledEffects* effects,
                                       std::string address, engine::Vector3 position,
                                       std::shared_ptr<PlayingEffect> playing);
    ParticleController* LiveModel(const std::string& address) const;
    // None (logged once per address) when the template has no particle controller.
    ParticleController* AddModel(const std::string& address, const engine::Template& prefab);

    IAssets& assets_;
    GeneralFactory templates_;
    PoolHolder holder_;
    std::map<std::string, engine::Ref<ParticleController>, std::less<>> models_;
    // Templates without a particle controller, not loaded again.
    std::set<std::string, std::less<>> unplayable_;
    engine::Lifetime lifetime_;
};

}  // namespace game

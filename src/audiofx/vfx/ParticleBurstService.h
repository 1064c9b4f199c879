/*
 * Declares one object that serves three contracts over the same player, pool and configs. The Play
 * overloads return a builder for further settings, while Request returns nothing, so its caller
 * has to put the settings into the request itself.
 */
#pragma once

#include "audiofx/vfx/IParticleBurstPlayer.h"
#include "audiofx/vfx/IParticleBurstPool.h"
#include "audiofx/vfx/IParticleBurstService.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/audiofx/IParticleBurstRequests.h"

namespace game {

class IConfigsService;

// The run's particle bursts: builders handed out at once, instances from the pool.
class ParticleBurstService final : public IParticleBurstService,
                                   public IParticleBurstCoreService,
                                   public IParticleBurstRequests {
public:
    using Deps = engine::Deps<IParticleBurstPlayer, IParticleBurstPool, IConfigsService>;
    using Contracts =
        engine::Contracts<IParticleBurstService, IParticleBurstCoreService, IParticleBurstRequests>;

    // Stores references without owning them, so the player, the pool and the configs must outlive
    // the service.
    ParticleBurstService(IParticleBurstPlayer& player, IParticleBurstPool& pool,
                         IConfigsService& configs)
        : player_(player), pool_(pool), configs_(configs) {}

    ParticleBurstBuilder Play(const engine::Vector3& from, const engine::Vector3& to,
                              std::shared_ptr<const engine::Sprite> sprite) override;
    ParticleBurstBuilder Play(const engine::Vector3& from, const engine::Vector3& to,
                              const std::string& resourceKey) override;
    ParticleBurstBuilder Play(ParticleBurst& instance, const engine::Vector3& from,
                              const engine::Vector3& to,
                              std::shared_ptr<const engine::Sprite> sprite) override;
    void Request(ParticleBurstRequest request) override;

private:
    // Static, with the watch passed in, so that a resumed coroutine can ask whether the service
    // still exists without going through a dead object.
    static engine::Task<void> TakeAndPlay(engine::LifetimeWatch alive, ParticleBurstService* self,
                                          ParticleBurstBuilder builder);

    IParticleBurstPlayer& player_;
    IParticleBurstPool& pool_;
    IConfigsService& configs_;
    // Source of the watch given to TakeAndPlay; it ends with the service.
    engine::Lifetime lifetime_;
};

}  // namespace game

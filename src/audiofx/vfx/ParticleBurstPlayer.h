#pragma once

#include <vector>

#include "audiofx/tweening/IEaseService.h"
#include "audiofx/vfx/IParticleBurstPlayer.h"
#include "audiofx/vfx/IParticleBurstPool.h"
#include "engine/di/Declarations.h"
#include "engine/render/Particle.h"

namespace game {

// Moves a burst's particles in the system's own buffer each frame, on real time. A failure
// (an instance gone with its scene) is logged and ends that burst alone; its instance goes
// back to the pool if it still exists, and onComplete is not raised.
class ParticleBurstPlayer final : public IParticleBurstPlayer {
public:
    static constexpr float MIN_REACH_DISTANCE = 0.1f;
    static constexpr const char* kMissingInstance =
        "ParticleBurst: ParticleBurst instance is null, use SetInstance() method to assign it.";

    using Deps = engine::Deps<IEaseService, IParticleBurstPool>;
    using Contracts = engine::Contracts<IParticleBurstPlayer>;

    ParticleBurstPlayer(IEaseService& eases, IParticleBurstPool& pool)
        : eases_(eases), pool_(pool) {}

    engine::Task<void> Play(ParticleBurstBuilder builder) override;

private:
    engine::Task<void> Flight(ParticleBurstInfo& info);
    void Move(const ParticleBurstInfo& info, const SingleParticleBurst& slot,
              engine::Particle& particle, float dt) const;
    static void DropArrived(std::vector<SingleParticleBurst>& slots,
                            std::vector<engine::Particle>& particles);
    static void CheckArrival(const ParticleBurstInfo& info, SingleParticleBurst& slot,
                             engine::Particle& particle);

    IEaseService& eases_;
    IParticleBurstPool& pool_;
};

}  // namespace game

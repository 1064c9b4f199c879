#pragma once

#include <string>
#include <vector>

#include "assets/pools/AbstractPoolV2.h"
#include "audiofx/vfx/IParticleBurstPool.h"
#include "engine/di/Declarations.h"

namespace game {

// The burst copies on the asset-backed pool; the template loads when the feature starts, with
// no copies made in advance.
class ParticleBurstPool final : public AbstractPoolV2, public IParticleBurstPool {
public:
    static constexpr const char* kTemplate = "ParticleBurst";

    using Deps = engine::Deps<IAssets, engine::World>;
    using Contracts = engine::Contracts<IParticleBurstPool, engine::IInitializable>;

    using AbstractPoolV2::AbstractPoolV2;

    engine::Task<ParticleBurst*> Take() override;
    void Put(ParticleBurst* instance) override;
    void Put(std::vector<ParticleBurst*>& instances) override;

protected:
    std::string GetName() const override { return "ParticleBurstPool"; }
    engine::Task<void> LoadResources() override;
};

}  // namespace game

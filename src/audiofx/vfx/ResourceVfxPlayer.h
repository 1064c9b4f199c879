#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "assets/pools/GeneralFactory.h"
#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/audiofx/IResourceVfx.h"

namespace game {

class ParticleController;

// Plays the spark of the scene's VfxPool on a struck resource, and a destroyed resource's
// effect from the effect pool, one parked copy of each effect template serving as its model.
class ResourceVfxPlayer final : public IResourceVfx {
public:
    using Deps = engine::Deps<engine::All<VfxPool>, IAssets>;
    using Contracts = engine::Contracts<IResourceVfx>;

    ResourceVfxPlayer(std::vector<VfxPool*> pools, IAssets& assets)
        : pool_(pools.empty() ? nullptr : pools.front()), templates_(assets) {}

    void PlayHitSparkAt(const engine::Vector3& position) override;
    void PlayDestroyedAt(const std::string& effectAddress,
                         const engine::Vector3& position) override;

private:
    using Parked = std::map<std::string, engine::Ref<ParticleController>>;

    // Holds the parked copies itself, so a load that ends after the scene is gone is harmless.
    static engine::Task<void> LoadAndPlay(std::shared_ptr<Parked> parked, GeneralFactory templates,
                                          std::string effectAddress, engine::Vector3 position);

    VfxPool* pool_;
    GeneralFactory templates_;
    std::shared_ptr<Parked> parked_ = std::make_shared<Parked>();
    bool sparkReported_ = false;
};

}  // namespace game

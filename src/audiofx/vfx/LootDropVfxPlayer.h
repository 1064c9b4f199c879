#pragma once

#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/audiofx/ILootDropVfx.h"

namespace game {

// Plays the pick-up puff from the scene's effect pool; a scene without the pool, or a pool
// without the puff, plays nothing and says so once.
class LootDropVfxPlayer final : public ILootDropVfx {
public:
    using Deps = engine::Deps<engine::All<VfxPool>>;
    using Contracts = engine::Contracts<ILootDropVfx>;

    explicit LootDropVfxPlayer(std::vector<VfxPool*> pools)
        : pool_(pools.empty() ? nullptr : pools.front()) {}

    void PlayAt(const engine::Vector3& position) override;

private:
    void ReportMissing(const char* what);

    VfxPool* pool_;
    bool reported_ = false;
};

}  // namespace game

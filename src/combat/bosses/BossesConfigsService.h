#pragma once

#include "combat/bosses/IBossesConfigsService.h"
#include "engine/di/Declarations.h"

namespace game {

class IAssets;

// Starts loading at construction without waiting; a request made while a load runs starts
// one of its own.
class BossesConfigsService final : public IBossesConfigsService {
public:
    using Deps = engine::Deps<IAssets>;
    using Contracts = engine::Contracts<IBossesConfigsService>;

    explicit BossesConfigsService(IAssets& assets);

    engine::Task<std::shared_ptr<const BossLevelConfig>> GetBossLevelConfig(
        EnemyType bossType, engine::CancellationToken token) override;
    engine::Task<std::shared_ptr<const BossLevelConfig>> GetBossLevelConfig(
        ExpeditionZoneName zone) override;
    engine::Task<BossLevelConfigs> GetBossLevelsConfigs(engine::CancellationToken token) override;

private:
    IAssets& assets_;
    // Shared with running loads, which may finish after the service is gone.
    std::shared_ptr<BossLevelConfigs> bossLevelsConfigs_;
};

}  // namespace game

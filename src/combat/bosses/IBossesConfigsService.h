#pragma once

#include <memory>
#include <vector>

#include "config/balance/EnemyType.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

class BossLevelConfig;

using BossLevelConfigs = std::vector<std::shared_ptr<const BossLevelConfig>>;

// The boss level configurations of the label "boss_config", in the label's address order.
// A lookup answers the first match, or none. A failed load faults the returned task and
// leaves the cache as it was; an empty result is not kept, so the next request loads again.
class IBossesConfigsService {
public:
    virtual ~IBossesConfigsService() = default;
    virtual engine::Task<std::shared_ptr<const BossLevelConfig>> GetBossLevelConfig(
        EnemyType bossType, engine::CancellationToken token) = 0;
    virtual engine::Task<std::shared_ptr<const BossLevelConfig>> GetBossLevelConfig(
        ExpeditionZoneName zone) = 0;
    virtual engine::Task<BossLevelConfigs> GetBossLevelsConfigs(
        engine::CancellationToken token) = 0;
};

}  // namespace game

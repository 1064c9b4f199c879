#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/combat/IAlertService.h"

namespace game {

class IEnemyFacade;

// Walks the registered enemies in order and tells those in reach through their combat part.
class AlertService final : public IAlertService {
public:
    using Deps = engine::Deps<IEnemyFacade>;
    using Contracts = engine::Contracts<IAlertService>;

    explicit AlertService(IEnemyFacade& enemyFacade) : enemyFacade_(enemyFacade) {}

    void Alert(IDamageable& owner, const engine::Vector3& pivot, float range) override;

private:
    IEnemyFacade& enemyFacade_;
};

}  // namespace game

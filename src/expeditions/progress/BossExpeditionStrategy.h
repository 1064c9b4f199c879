#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "expeditions/progress/IExpeditionProgressStrategy.h"

namespace game {

class IBossFacade;
class IEnemyFacade;
class IExpeditionProgress;

// A boss fight: complete once the boss introduction has activated it and no boss is alive.
// Counts each boss kill while it is the current rule.
class BossExpeditionStrategy final : public IExpeditionProgressStrategy,
                                     public engine::IDisposable {
public:
    using Deps = engine::Deps<IExpeditionProgress, IEnemyFacade, IBossFacade>;

    BossExpeditionStrategy(IExpeditionProgress& progress, IEnemyFacade& enemyFacade,
                           IBossFacade& bossFacade);

    bool IsActivated() const override { return activated_; }
    void SetActivated(bool activated) override { activated_ = activated; }
    bool IsCompleted() override;
    void Dispose() override { enemyDeath_ = engine::ScopedSubscription(); }

private:
    IEnemyFacade& enemyFacade_;
    bool activated_ = false;
    engine::ScopedSubscription enemyDeath_;
};

}  // namespace game

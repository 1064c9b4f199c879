#pragma once

#include "config/balance/EnemyType.h"
#include "engine/tasks/Task.h"
#include "objectives/Objective.h"

namespace game {

class IBossFacade;
class UIManagerProvider;

// Have beaten a boss: checked only when the objective starts, so a boss beaten while it runs
// counts at its next start. A tap shows the boss's zone on the expedition map.
class DefeatBossObjective : public Objective {
public:
    EnemyType targetBossType{};

    static void Describe(engine::Schema<DefeatBossObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructDefeatBoss(IBossFacade& bossFacade, UIManagerProvider& uiManagerProvider);

    void StartObjective() override;
    void OnObjectiveClicked() override;

private:
    engine::Task<void> ShowBossZone();

    IBossFacade* bossFacade_ = nullptr;
    UIManagerProvider* uiManagerProvider_ = nullptr;
};

}  // namespace game

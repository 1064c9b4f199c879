#pragma once

#include "engine/behaviour/Composites.h"
#include "engine/behaviour/SharedVariable.h"

namespace game {

class ActorView;
class EnemyAbilityConfig;
class IAbilityOwner;

// Runs one ability's tasks in order behind the owner's decision gate. On awake it takes the
// configuration of its first ability task (depth first) and hands it to every condition and
// decorator below that has none. A success closes the gate unless the sequence ignores the
// decision time; while the gate is closed it reports failure.
class AbilitySequence final : public engine::behaviour::Sequence {
public:
    engine::behaviour::SharedVariable<bool> ignoreDecisionTime;

    static void Describe(engine::Schema<AbilitySequence>& s) {
        s.Base<engine::behaviour::Sequence>();
        s.Field("ignoreDecisionTime", &AbilitySequence::ignoreDecisionTime);
    }

    const EnemyAbilityConfig* Config() const { return enemyAbilityConfig_; }

    bool CanExecute() const override;
    engine::behaviour::TaskStatus OverrideStatus(engine::behaviour::TaskStatus status) override;

protected:
    void OnAwake() override;
    void OnEnd() override;

private:
    static class IAbilityProvider* FindAbilityProvider(engine::behaviour::Task& task);
    void ProvideAbilityConfigRecursively(engine::behaviour::Task& task);

    bool hasProvider_ = false;
    const EnemyAbilityConfig* enemyAbilityConfig_ = nullptr;
    ActorView* actorView_ = nullptr;
    IAbilityOwner* abilityOwner_ = nullptr;
    engine::behaviour::TaskStatus status_ = engine::behaviour::TaskStatus::Inactive;
};

}  // namespace game

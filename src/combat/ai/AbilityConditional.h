#pragma once

#include "combat/ai/AbilityConfigLinks.h"
#include "engine/behaviour/ParentTask.h"
#include "engine/behaviour/Task.h"

namespace game {

// A condition of an ability: success on each tick on which CanExecute holds. Its ability
// sequence hands it the configuration it tests against.
class AbilityConditional : public engine::behaviour::Conditional, public IAbilityReceiver {
public:
    static void Describe(engine::Schema<AbilityConditional>& s) {
        s.Base<engine::behaviour::Conditional>();
    }

    const EnemyAbilityConfig* GetEnemyAbilityConfig() const override { return config_; }
    void SetEnemyAbilityConfig(const EnemyAbilityConfig* config) override { config_ = config; }

protected:
    virtual bool CanExecute() { return true; }
    engine::behaviour::TaskStatus OnUpdate() override {
        return CanExecute() ? engine::behaviour::TaskStatus::Success
                            : engine::behaviour::TaskStatus::Failure;
    }

private:
    const EnemyAbilityConfig* config_ = nullptr;
};

// A decorator of an ability, given the configuration like the conditions.
class AbilityDecorator : public engine::behaviour::Decorator, public IAbilityReceiver {
public:
    static void Describe(engine::Schema<AbilityDecorator>& s) {
        s.Base<engine::behaviour::Decorator>();
    }

    const EnemyAbilityConfig* GetEnemyAbilityConfig() const override { return config_; }
    void SetEnemyAbilityConfig(const EnemyAbilityConfig* config) override { config_ = config; }

private:
    const EnemyAbilityConfig* config_ = nullptr;
};

}  // namespace game

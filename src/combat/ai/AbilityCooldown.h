#pragma once

#include "combat/ai/AbilityConditional.h"
#include "engine/di/Injectable.h"
#include "engine/tasks/RoutineRunner.h"

namespace game {

class ICoroutineRunner;

// Lets its child run only while the ability is not cooling down. The child's end, success or
// failure, starts the cooldown on the shared routine runner (so it goes on while the enemy is
// away); during it a success is reported once and failure after that.
class AbilityCooldown final : public AbilityDecorator, public engine::IInjectable {
public:
    AbilityCooldown() = default;
    ~AbilityCooldown() override;

    static void Describe(engine::Schema<AbilityCooldown>& s) { s.Base<AbilityDecorator>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICoroutineRunner& coroutineRunner) { coroutineRunner_ = &coroutineRunner; }

    bool IsOnCooldown() const { return isOnCooldown_; }

    bool CanExecute() const override;
    int CurrentChildIndex() const override;
    void OnChildExecuted(engine::behaviour::TaskStatus status) override;
    engine::behaviour::TaskStatus OverrideStatus(engine::behaviour::TaskStatus status) override;

private:
    void StartCooldown();

    engine::behaviour::TaskStatus executionStatus_ = engine::behaviour::TaskStatus::Inactive;
    bool isOnCooldown_ = false;
    engine::RoutineHandle coroutine_;
    ICoroutineRunner* coroutineRunner_ = nullptr;
};

}  // namespace game

/*
 * Gates a child task behind a timed cooldown. OnChildExecuted stores the child's result and starts
 * the timer; until its callback clears isOnCooldown_, CanExecute refuses the child and
 * OverrideStatus answers from the stored result.
 */
#include "combat/ai/AbilityCooldown.h"

#include "config/records/EnemyConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/frame/ICoroutineRunner.h"

namespace game {

using engine::behaviour::TaskStatus;

AbilityCooldown::~AbilityCooldown() {
    // The pending callback captures this, so it must not run after destruction.
    if (coroutineRunner_ != nullptr && !coroutine_.Empty()) {
        coroutineRunner_->Stop(coroutine_);
    }
}

void AbilityCooldown::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &AbilityCooldown::Construct);
}

bool AbilityCooldown::CanExecute() const {
    return !isOnCooldown_ && ParentTask::CanExecute();
}

int AbilityCooldown::CurrentChildIndex() const {
    return isOnCooldown_ ? -1 : 0;
}

void AbilityCooldown::OnChildExecuted(TaskStatus status) {
    ParentTask::OnChildExecuted(status);
    executionStatus_ = status;
    // An unfinished status starts nothing, and a pending timer is not started twice.
    if ((status == TaskStatus::Failure || status == TaskStatus::Success) && !isOnCooldown_ &&
        coroutine_.Empty()) {
        StartCooldown();
    }
}

TaskStatus AbilityCooldown::OverrideStatus(TaskStatus status) {
    if (!isOnCooldown_) {
        return status;
    }
    const TaskStatus reported = executionStatus_;
    // After a child's success the first call returns Success and later ones Failure, so one run is
    // not counted as several.
    if (executionStatus_ == TaskStatus::Success) {
        executionStatus_ = TaskStatus::Failure;
    }
    return reported;
}

void AbilityCooldown::StartCooldown() {
    if (coroutineRunner_ == nullptr) {
        engine::log::Error("[AbilityCooldown] No routine runner was injected; no cooldown runs");
        return;
    }
    const EnemyAbilityConfig* config = GetEnemyAbilityConfig();
    // Without a configuration the delay is 0 s.
    const float cooldown = config != nullptr ? config->Cooldown() : 0.0F;
    isOnCooldown_ = true;
    coroutine_ = coroutineRunner_->DelayScaled(cooldown, [this] {
        // The handle is cleared too, since OnChildExecuted needs it empty to start the next
        // cooldown.
        coroutine_ = {};
        isOnCooldown_ = false;
    });
}

}  // namespace game

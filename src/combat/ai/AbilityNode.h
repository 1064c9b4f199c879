/*
 * Gives ability actions their configuration, their owner and the status that the tree reads on
 * each update. Injection has to supply the configs service before a lookup can succeed; awake then
 * caches the owner, start resets the status, and update reports what a subclass callback has
 * stored since. The second template keeps that wiring but replaces the callback's success with a
 * clock that the subclass starts.
 */
#pragma once

#include <memory>

#include "combat/ai/AbilityConfigLinks.h"
#include "combat/ai/IAbilityOwner.h"
#include "combat/ai/TreeActor.h"
#include "config/IConfigsService.h"
#include "config/records/EnemyConfigs.h"
#include "engine/behaviour/Task.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/time/Time.h"

namespace game {

// Base of every ability action: it finds its configuration by the enemy's kind and runs
// until a callback of its subclass calls ThrowSuccess or ThrowFailure. Without a
// configuration it fails. Ending it stops the owner's clip handling.
template <typename TConfig>
class AbilityNode : public engine::behaviour::Action,
                    public IAbilityProvider,
                    public engine::IInjectable {
public:
    static void Describe(engine::Schema<AbilityNode>& s) {
        s.template Base<engine::behaviour::Action>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override {
        instantiator.InjectMethod(*this, &AbilityNode::Construct);
    }
    void Construct(IConfigsService& configsService) { configsService_ = &configsService; }

    // Looked up again while none was found, kept once found.
    const EnemyAbilityConfig* GetAbilityConfig() override {
        // Fetches the actor view itself, not relying on OnAwake, because AbilitySequence asks for
        // the configuration from its own OnAwake.
        if (config_ == nullptr && configsService_ != nullptr) {
            actorView_ = ActorViewOf(*this);
            const EnemyConfig2* enemy =
                actorView_ != nullptr ? actorView_->GetConfig<EnemyConfig2>() : nullptr;
            if (enemy != nullptr) {
                config_ = configsService_->GetEnemyAbilityConfig<TConfig>(enemy->enemyType);
            }
        }
        return config_.get();
    }

protected:
    // Returns what the last lookup found and never starts one, unlike GetAbilityConfig.
    const TConfig* Config() const { return config_.get(); }
    IAbilityOwner* AbilityOwner() const { return abilityOwner_; }
    ActorView* GetActorView() const { return actorView_; }
    engine::behaviour::TaskStatus StoredStatus() const { return status_; }
    void SetStoredStatus(engine::behaviour::TaskStatus status) { status_ = status; }
    // Only stores the result; the tree learns of it at the next OnUpdate.
    void ThrowSuccess() { status_ = engine::behaviour::TaskStatus::Success; }
    void ThrowFailure() { status_ = engine::behaviour::TaskStatus::Failure; }

    void OnAwake() override {
        GetAbilityConfig();
        actorView_ = ActorViewOf(*this);
        abilityOwner_ = actorView_ != nullptr ? actorView_->Get<IAbilityOwner>() : nullptr;
    }
    // Clears the result of the previous run, which would otherwise end the new one at its first
    // update.
    void OnStart() override { status_ = engine::behaviour::TaskStatus::Running; }
    engine::behaviour::TaskStatus OnUpdate() override {
        // Tested before the stored status, so a node without configuration or owner fails even
        // after ThrowSuccess.
        if (config_ == nullptr || abilityOwner_ == nullptr) {
            return engine::behaviour::TaskStatus::Failure;
        }
        return status_;
    }
    void OnEnd() override {
        if (abilityOwner_ != nullptr) {
            abilityOwner_->StopAnimation();
        }
    }

private:
    // Shared ownership keeps the record alive for the raw pointers that GetAbilityConfig and
    // Config hand out.
    std::shared_ptr<const TConfig> config_;
    engine::behaviour::TaskStatus status_ = engine::behaviour::TaskStatus::Inactive;
    ActorView* actorView_ = nullptr;
    IAbilityOwner* abilityOwner_ = nullptr;
    IConfigsService* configsService_ = nullptr;
};

// An ability action that, once its subclass calls StartContinous, runs for that many seconds
// of scaled game time and then succeeds; a ThrowFailure fails it at once.
template <typename TConfig>
class ContinousAbilityNode : public AbilityNode<TConfig> {
public:
    static void Describe(engine::Schema<ContinousAbilityNode>& s) {
        s.template Base<AbilityNode<TConfig>>();
    }

protected:
    // Sets the duration but leaves the elapsed time alone; OnStart is what puts that back to zero.
    void StartContinous(float duration) {
        duration_ = duration;
        this->SetStoredStatus(engine::behaviour::TaskStatus::Running);
    }

    void OnStart() override {
        AbilityNode<TConfig>::OnStart();
        timelapsed_ = 0.0F;
        // Overwrites the Running set by the base: here Inactive means that StartContinous has not
        // been called yet, and OnUpdate waits without counting time.
        this->SetStoredStatus(engine::behaviour::TaskStatus::Inactive);
    }
    engine::behaviour::TaskStatus OnUpdate() override {
        if (this->Config() == nullptr || this->AbilityOwner() == nullptr) {
            return engine::behaviour::TaskStatus::Failure;
        }
        if (this->StoredStatus() == engine::behaviour::TaskStatus::Inactive) {
            return engine::behaviour::TaskStatus::Running;
        }
        if (this->StoredStatus() == engine::behaviour::TaskStatus::Failure) {
            return engine::behaviour::TaskStatus::Failure;
        }
        // A stored Success is not tested, so past this point only the clock ends the run. With a
        // duration of 0.5 and steps of 0.2 the node runs at 0.2 and 0.4 and succeeds at 0.6;
        // exactly 0.5 would still run.
        timelapsed_ += engine::Time::DeltaTime();
        return timelapsed_ <= duration_ ? engine::behaviour::TaskStatus::Running
                                        : engine::behaviour::TaskStatus::Success;
    }

private:
    float timelapsed_ = 0.0F;
    float duration_ = 0.0F;
};

}  // namespace game

#pragma once

#include "engine/behaviour/Task.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"

namespace game {

class IAINavigation;
class IActorLocomotion;
class ICombat;
class IPlayerGameplayFacade;
class MapTypeProvider;

// Stands for idleTime plus a random extra in [idleTimeRandomMin, idleTimeRandomMax] seconds.
class IdleNode final : public engine::behaviour::Action {
public:
    float idleTime = 3.0F;
    float idleTimeRandomMin = 0.7F;
    float idleTimeRandomMax = 1.1F;

    static void Describe(engine::Schema<IdleNode>& s) {
        s.Base<Action>();
        s.Field("idleTime", &IdleNode::idleTime);
        s.Field("idleTimeRandomMin", &IdleNode::idleTimeRandomMin);
        s.Field("idleTimeRandomMax", &IdleNode::idleTimeRandomMax);
    }

    float Duration() const { return idleTimeDuration_; }

protected:
    void OnAwake() override;
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    IActorLocomotion* locomotion_ = nullptr;
    IAINavigation* navigation_ = nullptr;
    float timelapsed_ = 0.0F;
    float idleTimeDuration_ = 0.0F;
};

// Succeeds at once.
class WalkNode final : public engine::behaviour::Action {
public:
    static void Describe(engine::Schema<WalkNode>& s) { s.Base<Action>(); }
};

// Walks to the target until within 1.5 m of it; fails without a target.
class SeekNode final : public engine::behaviour::Action {
public:
    static constexpr float kMinDistance = 1.5F;

    static void Describe(engine::Schema<SeekNode>& s) { s.Base<Action>(); }

protected:
    void OnAwake() override;
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    IActorLocomotion* locomotion_ = nullptr;
    IAINavigation* navigation_ = nullptr;
    ICombat* combat_ = nullptr;
};

// Drifts about 4 m towards the player with up to 3 m of scatter, or towards the world origin
// on an expedition while the player is outside its main combat area; a point no path reaches
// is refused, and after five refusals the enemy stays. It gives up after 10 seconds.
class WanderNode final : public engine::behaviour::Action, public engine::IInjectable {
public:
    static constexpr int kRetryCount = 5;
    static constexpr float kGiveUpTime = 10.0F;

    static void Describe(engine::Schema<WanderNode>& s) { s.Base<Action>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPlayerGameplayFacade& playerGameplay, MapTypeProvider& mapTypeProvider);

    engine::Vector3 Destination() const { return destination_; }

protected:
    void OnAwake() override;
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    engine::Vector3 GetRandomPoint() const;
    bool TryGetRandomPoint(engine::Vector3& point) const;

    IAINavigation* navigation_ = nullptr;
    IActorLocomotion* locomotion_ = nullptr;
    IPlayerGameplayFacade* playerGameplay_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    float timeElapsed_ = 0.0F;
    engine::Vector3 destination_;
};

// Turns towards the target at 250 degrees a second until it is at most 10 degrees off on the
// ground plane, or until the target is within 0.5 m; fails without a target.
class RotateTowardsTargetNode final : public engine::behaviour::Action {
public:
    static constexpr float kTurnRate = 250.0F;
    static constexpr float kFacingAngle = 10.0F;
    static constexpr float kCloseDistance = 0.5F;

    static void Describe(engine::Schema<RotateTowardsTargetNode>& s) { s.Base<Action>(); }

protected:
    void OnAwake() override;
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    ICombat* combat_ = nullptr;
    IAINavigation* navigation_ = nullptr;
};

}  // namespace game

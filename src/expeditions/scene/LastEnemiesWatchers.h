#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class ActorEnemy;
class IEnemyFacade;
class IExpeditionProgress;
class IPlayerGameplayFacade;

// Watches the level's kills: once few enough are still needed, every death does its part to
// every registered living enemy, so the last ones are easy to find.
class LastEnemiesWatcher : public engine::Component, public engine::IInjectable {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IExpeditionProgress& progress, IEnemyFacade& enemyFacade,
                   IPlayerGameplayFacade& playerGameplay);

protected:
    // Subscribed once the scene runs, so the run's progress has counted a kill before a
    // watcher reads what is left.
    void Start() override;
    virtual std::int32_t Threshold() const = 0;
    virtual void Reach(ActorEnemy& enemy) = 0;
    IPlayerGameplayFacade* PlayerGameplay() const { return playerGameplay_; }

private:
    void HandleEnemyDeath();

    IExpeditionProgress* progress_ = nullptr;
    IEnemyFacade* enemyFacade_ = nullptr;
    IPlayerGameplayFacade* playerGameplay_ = nullptr;
    engine::ScopedSubscription enemyDeath_;
};

// The last living enemies all go for the player.
class LastEnemiesAggro final : public LastEnemiesWatcher {
public:
    std::int32_t enemiesAmountToForceAggro = 4;

    static void Describe(engine::Schema<LastEnemiesAggro>& s) {
        s.Field("enemiesAmountToForceAggro", &LastEnemiesAggro::enemiesAmountToForceAggro);
    }

protected:
    std::int32_t Threshold() const override { return enemiesAmountToForceAggro; }
    void Reach(ActorEnemy& enemy) override;
};

// The last living enemies show their waypoints.
class LastEnemiesWaypoints final : public LastEnemiesWatcher {
public:
    std::int32_t enemiesAmountToShowWaypoints = 4;

    static void Describe(engine::Schema<LastEnemiesWaypoints>& s) {
        s.Field("enemiesAmountToShowWaypoints",
                &LastEnemiesWaypoints::enemiesAmountToShowWaypoints);
    }

protected:
    std::int32_t Threshold() const override { return enemiesAmountToShowWaypoints; }
    void Reach(ActorEnemy& enemy) override;
};

}  // namespace game

#pragma once

#include <set>
#include <vector>

#include "combat/enemies/IActorSpawner.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "objectives/Objective.h"

namespace game {

class ActorEnemy;
class ActorView;
class IActorSpawner;
class IEnemy;
class IEnemyFacade;
class ISceneService;

// Kill what the spawners bring once the objective starts: each spawned enemy outlives the
// map's clear-outs until it dies. Done only once every spawner has spawned and all their
// enemies are dead; the progress counts the dead.
class KillSpecificEnemiesObjective : public Objective {
public:
    std::vector<engine::Ref<IActorSpawner>> enemiesToKillSpawners;

    static void Describe(engine::Schema<KillSpecificEnemiesObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructKill(ISceneService& sceneService, IEnemyFacade& enemyFacade);

    // Raised on every spawn and death of its enemies.
    engine::Event<>& OnObjectiveEnemiesChanged() { return enemiesChanged_; }
    // The killed count, without reporting.
    void SetPointsCollected() { pointsCollected = killed_; }

    // The closest alive enemy; none while none is alive.
    engine::Transform* FollowTarget() const override;
    int GetPointsRequirement() override { return static_cast<int>(enemiesToKillSpawners.size()); }
    void StartObjective() override;
    void OnObjectiveClicked() override;
    void OnCameraPanned() override;

private:
    void EnemySpawned(std::size_t spawner, ActorView& actor);
    void EnemyDied(IEnemy& enemy);
    void Recount();
    ActorEnemy* ClosestEnemy() const;

    IEnemyFacade* enemyFacade_ = nullptr;
    bool isSpawned_ = false;
    int killed_ = 0;
    std::set<std::size_t> spawnersDone_;
    std::vector<engine::Ref<ActorEnemy>> aliveEnemies_;
    engine::Event<> enemiesChanged_;
    engine::SubscriptionBag listeners_;
};

}  // namespace game

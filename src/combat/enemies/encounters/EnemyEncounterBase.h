#pragma once

#include <string>

#include "config/balance/EnemyType.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class ActorEnemy;
class IEnemyFacade;
class ISceneService;
class PlayerProximityTrigger;

// A single enemy staged as a surprise: it shows up once per scene load, started by its activator
// (or by the kind itself), and is an ordinary enemy once released.
class EnemyEncounterBase : public engine::Component, public engine::IInjectable {
public:
    // Spawned enemies nobody may see yet wait here.
    static constexpr engine::Vector3 kParkingPosition{0.0F, 0.0F, 500.0F};

    engine::Ref<PlayerProximityTrigger> encounterActivator;
    engine::Ref<engine::Transform> enemyStartPosition;
    engine::Ref<engine::Transform> enemyEndPosition;
    EnemyType enemyType = EnemyType::Walker;
    engine::Ref<ActorEnemy> enemy;  // placed in the scene, or the one spawned

    static void Describe(engine::Schema<EnemyEncounterBase>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IEnemyFacade& enemyFacade);

    bool HasSpawnedEnemy() const { return hasSpawnedEnemy_; }
    // Uses the encounter up and brings its enemy in; one that cannot be staged is logged and
    // stays unused.
    virtual void StartEnemyEncounter();

protected:
    void OnDestroy() override { Unsubscribe(); }

    // What the kind still lacks to be staged ("enemy", "end position", a clip...); empty when
    // it can run.
    virtual std::string MissingPart() const;
    virtual void SpawnEnemy();
    virtual void StartEncounterAnimation() {}
    void Unsubscribe();
    // An enemy of `enemyType` spawned out of sight, not yet damageable or fighting, kept in
    // `enemy`; none (logged) when spawning gives none or the encounter went meanwhile.
    engine::Task<ActorEnemy*> SpawnStagedEnemy();
    // The missing part logged once, naming the encounter; true when it can run.
    bool CheckUsable();
    void MarkSpawned() { hasSpawnedEnemy_ = true; }
    bool Constructed() const { return enemyFacade_ != nullptr; }
    void LogError(const std::string& what) const;

private:
    IEnemyFacade* enemyFacade_ = nullptr;
    bool hasSpawnedEnemy_ = false;
    bool unusableLogged_ = false;
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription activated_;
};

}  // namespace game

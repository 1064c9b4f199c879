#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace game {

class EnemySpawner2;
class IDamageable;
class IPlayerGameplayFacade;

// When the damageable below it dies, its spawn points spawn in turn; with `notifyOnSpawn`
// each enemy is sent at the player at once.
class SpawnEnemyOnDeath final : public engine::Component, public engine::IInjectable {
public:
    bool notifyOnSpawn = false;
    std::vector<engine::Ref<EnemySpawner2>> enemySpawners;  // set in the scene

    static void Describe(engine::Schema<SpawnEnemyOnDeath>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPlayerGameplayFacade& playerGameplayFacade);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { death_.Reset(); }

private:
    static engine::Task<void> SpawnAll(engine::Ref<SpawnEnemyOnDeath> self);

    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    IDamageable* damageable_ = nullptr;
    engine::ScopedSubscription death_;
};

}  // namespace game

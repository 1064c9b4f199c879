#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace game {

class EnemySpawner2;
class IAlertService;
class ICompletedObjectives;
class IObjectiveIdEvents;
class IPlayerGameplayFacade;

// When its objective starts (or is the current one as the scene comes up, unless it is done),
// its spawn points spawn in turn; the enemies hunt the player for good, and with `forceAggro`
// every enemy within 300 m is called to the player.
class SpawnEnemyOnObjectiveStart final : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kAlertRange = 300.0F;

    std::string objectiveId;  // set in the scene
    bool forceAggro = true;
    std::vector<engine::Ref<EnemySpawner2>> enemySpawners;  // set in the scene

    static void Describe(engine::Schema<SpawnEnemyOnObjectiveStart>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveIdEvents& objectives, ICompletedObjectives& completed,
                   IAlertService& alertService, IPlayerGameplayFacade& playerGameplayFacade);

protected:
    void OnEnable() override;
    void OnDisable() override { started_.Reset(); }

private:
    static engine::Task<void> SpawnAll(engine::Ref<SpawnEnemyOnObjectiveStart> self);

    IObjectiveIdEvents* objectives_ = nullptr;
    IAlertService* alertService_ = nullptr;
    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    engine::ScopedSubscription started_;
};

}  // namespace game

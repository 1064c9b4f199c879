#pragma once

#include "config/balance/EnemyType.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/audiofx/ICameraFollowSequence.h"
#include "world/triggers/PlayerTrigger.h"

namespace game {

class ActorEnemy;
class IBossFacade;
class IEnemyFacade;
class IExpeditionStrategyActivation;

// The arena's introduction of its boss. The build step starts it: the boss is placed on its
// spawn point hidden, harmless and idle. The player's first walk into the trigger starts the
// fight: the run counts, the camera shows the boss, and the boss shows, takes hits and acts.
class BossIntroduction : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::Transform> bossSpawnPoint;
    engine::Ref<PlayerTrigger> trigger;
    engine::Ref<ICameraFollowSequence> sequence;

    static void Describe(engine::Schema<BossIntroduction>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEnemyFacade& enemyFacade, IBossFacade& bossFacade,
                   IExpeditionStrategyActivation& expeditionProgress);

    // Once per fight, not awaited. A boss the pool cannot give faults it, logged, and leaves
    // the trigger unheard.
    engine::Task<void> StartIntroduction(EnemyType bossEnemyType);
    // The kind last asked for, even when no boss could be made.
    EnemyType IntroducedBoss() const { return introducedBoss_; }
    ActorEnemy* BossEnemy() const { return bossEnemy_.Get(); }

protected:
    virtual void OnTriggered();

private:
    engine::Task<ActorEnemy*> CreateBoss(EnemyType bossEnemyType);
    void SetBossActive(bool active);

    IEnemyFacade* enemyFacade_ = nullptr;
    IBossFacade* bossFacade_ = nullptr;
    IExpeditionStrategyActivation* expeditionProgress_ = nullptr;
    EnemyType introducedBoss_{};
    engine::Ref<ActorEnemy> bossEnemy_;
    engine::Ref<engine::GameObject> materialControllerObject_;
    engine::ScopedSubscription entered_;
};

}  // namespace game

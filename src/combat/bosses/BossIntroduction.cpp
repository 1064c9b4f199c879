/*
 * Brings a boss into the arena asleep and wakes it when the player enters. Injection stores three
 * services; StartIntroduction then takes the boss from the enemy pool, puts it on its spawn point,
 * switches it off through SetBossActive and subscribes to the trigger. OnTriggered drops that
 * subscription, activates the expedition strategy, plays the camera shots and switches the boss
 * on. Injection must come before StartIntroduction, which suspends while the boss is made.
 */
#include "combat/bosses/BossIntroduction.h"

#include <stdexcept>
#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/bosses/IBossFacade.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/records/EnemyConfigs.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/audiofx/IHitFlash.h"
#include "foundation/contracts/expeditions/IExpeditionStrategyActivation.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

namespace {

constexpr const char* kLog = "[BossIntroduction] ";

}  // namespace

void BossIntroduction::Describe(engine::Schema<BossIntroduction>& s) {
    s.Field("bossSpawnPoint", &BossIntroduction::bossSpawnPoint);
    s.Field("trigger", &BossIntroduction::trigger);
    s.Field("sequence", &BossIntroduction::sequence);
}

void BossIntroduction::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &BossIntroduction::Construct);
}

// The services are kept as plain pointers and are not owned, so they must outlive this component.
// They stay null until this runs, which is what StartIntroduction tests.
void BossIntroduction::Construct(IEnemyFacade& enemyFacade, IBossFacade& bossFacade,
                                 IExpeditionStrategyActivation& expeditionProgress) {
    enemyFacade_ = &enemyFacade;
    bossFacade_ = &bossFacade;
    expeditionProgress_ = &expeditionProgress;
}

engine::Task<ActorEnemy*> BossIntroduction::CreateBoss(EnemyType bossEnemyType) {
    ActorEnemy* boss = co_await enemyFacade_->Pool().TakeEnemy(
        bossEnemyType, bossFacade_->CurrentBossDifficulty(), engine::Vector3::zero, {});
    if (boss == nullptr) {
        // The exception surfaces at the caller's co_await, so none of the later set-up runs
        // without a boss.
        throw std::runtime_error(std::string(kLog) + "no " + EnumText(bossEnemyType) +
                                 " could be taken from the enemy pool");
    }
    if (const engine::Transform* point = bossSpawnPoint.Get()) {
        boss->transform()->SetPosition(point->Position());
        boss->transform()->SetRotation(point->Rotation());
    } else {
        engine::log::Error(std::string(kLog) + gameObject()->Name() +
                           " has no boss spawn point; the boss stays at the origin");
    }
    co_return boss;
}

engine::Task<void> BossIntroduction::StartIntroduction(EnemyType bossEnemyType) {
    introducedBoss_ = bossEnemyType;
    // Missing injection is logged and ends the task normally, while an empty pool makes it fault.
    if (enemyFacade_ == nullptr || bossFacade_ == nullptr || expeditionProgress_ == nullptr) {
        engine::log::Error(std::string(kLog) + gameObject()->Name() +
                           " was never injected; no boss is introduced");
        co_return;
    }
    // Taken before the wait, since the component may be destroyed during it; the members used
    // further down in this method are touched only after the check.
    const engine::LifetimeWatch alive = Watch();
    // A fault reaches the build step's Forget, which logs it.
    ActorEnemy* boss = co_await CreateBoss(bossEnemyType);
    if (alive.Expired()) {
        co_return;  // the arena went with its scene while the boss was made
    }
    bossEnemy_ = boss;
    auto* flash = boss->GetComponentInChildren<IHitFlash>(true);
    // IHitFlash gives no way to its game object, so the cast goes sideways to Component. A cast of
    // null is null, so a boss without a flash ends up with no object to hide.
    auto* flashComponent = dynamic_cast<engine::Component*>(flash);
    materialControllerObject_ = flashComponent != nullptr ? flashComponent->gameObject() : nullptr;
    if (materialControllerObject_.Get() == nullptr) {
        engine::log::Warning(std::string(kLog) + EnumText(bossEnemyType) +
                             " has no material controller; it is not hidden");
    }
    // Must come before the trigger is heard: run after OnTriggered, it would put a woken boss back
    // to sleep.
    SetBossActive(false);
    PlayerTrigger* arenaTrigger = trigger.Get();
    if (arenaTrigger == nullptr) {
        engine::log::Error(std::string(kLog) + gameObject()->Name() +
                           " has no player trigger; the boss never wakes");
        co_return;
    }
    // The subscription has to exist before the direct call below, because OnTriggered resets it.
    // Subscribing afterwards would leave it live, and the next entry would start the fight again.
    entered_ = engine::ScopedSubscription(arenaTrigger->EnterTrigger, [this] { OnTriggered(); });
    // A player who walked in while the boss was being made starts the fight now.
    if (!arenaTrigger->ObjectsInTrigger().empty()) {
        OnTriggered();
    }
}

void BossIntroduction::OnTriggered() {
    // Dropped first so that leaving and re-entering the trigger does not repeat the steps below.
    entered_.Reset();
    expeditionProgress_->ActivateStrategy();
    // The shots are optional and are not waited for; without them the boss still wakes.
    if (ICameraFollowSequence* shots = sequence.Get()) {
        shots->Play();
    }
    SetBossActive(true);
}

// Hidden, harmless and idle, or the other way round; a boss gone meanwhile is left alone.
void BossIntroduction::SetBossActive(bool active) {
    if (engine::GameObject* model = materialControllerObject_.Get()) {
        model->SetActive(active);
    }
    ActorEnemy* boss = bossEnemy_.Get();
    if (boss == nullptr) {
        return;
    }
    boss->SetDamageable(active);
    // A boss the pool has just made starts its tree at its first frame unless told not to.
    boss->autoEnableBehavior = active;
    if (auto* tree = boss->GetComponent<engine::behaviour::BehaviourTreeComponent>()) {
        if (active) {
            tree->EnableBehaviour();
        } else {
            tree->DisableBehaviour();
        }
    }
}

}  // namespace game

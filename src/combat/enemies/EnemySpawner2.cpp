/*
 * Turns a spawn request into a placed enemy. Spawn works out the permitted kinds and the position
 * at once, then hands both to a static coroutine that awaits the weighted choice and the placing.
 * The spawner may be destroyed during those waits, so the coroutine holds a ref to it and looks it
 * up again before recording the actor and raising the event. Construct must have run before Spawn
 * or AvailableEnemies is called.
 */
#include "combat/enemies/EnemySpawner2.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorView.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Guid.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Settled.h"
#include "foundation/contracts/nests/IZombieNestsEnemyTracker.h"

namespace game {

void EnemySpawner2::Describe(engine::Schema<EnemySpawner2>& s) {
    // A scene names it where a spawner is asked for, as a kill objective's list does.
    s.Implements<IActorSpawner>();
    s.Field("guid", &EnemySpawner2::guid);
    s.Field("allowedEnemies", &EnemySpawner2::allowedEnemies);
    s.Field("spawnOffset", &EnemySpawner2::spawnOffset);
}

void EnemySpawner2::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &EnemySpawner2::Construct);
}

void EnemySpawner2::Construct(IEnemyFacade& enemyFacade, IEnemyExpeditionTrackerService& tracker,
                              IConfigsService& configsService,
                              std::vector<IZombieNestsEnemyTracker*> nestTrackers) {
    enemyFacade_ = &enemyFacade;
    tracker_ = &tracker;
    configsService_ = &configsService;
    // The collection is empty where no nest tracker is bound; otherwise the first one is used and
    // the rest are ignored.
    nestTracker_ = nestTrackers.empty() ? nullptr : nestTrackers.front();
}

void EnemySpawner2::SetGUID(bool forceRegenerate) {
    if (guid.empty() || forceRegenerate) {
        guid = engine::Guid::NewGuid().ToString();
    }
}

engine::GameObject* EnemySpawner2::GetGuidObject() const {
    return gameObject();
}

EnemyType EnemySpawner2::AvailableEnemies() {
    // Each step can narrow the mask further: unlocks first, then the expedition's filter, then the
    // nest's, the last two editing it in place.
    EnemyType mask = enemyFacade_->Unlock().JoinWithUnlocked(allowedEnemies);
    tracker_->FilterAvailableEnemies(mask);
    if (nestTracker_ != nullptr) {
        nestTracker_->FilterAvailableEnemies(mask);
    }
    if (mask == EnemyType{}) {
        engine::log::Info("Allowed enemies list for " + gameObject()->Name() +
                          " is empty, spawning Walker");
        // The fallback comes after the filters, so a Walker spawns even when they have just
        // removed it.
        mask = EnemyType::Walker;
    }
    return mask;
}

engine::Vector3 EnemySpawner2::SpawnPosition() const {
    const engine::Vector3 origin = transform()->Position();
    if (spawnOffset.empty()) {
        return origin;
    }
    // The upper bound has to be exclusive for the index to stay valid: three offsets give 0, 1 or
    // 2.
    const int index = engine::Random::Range(0, static_cast<int>(spawnOffset.size()));
    return origin + spawnOffset[static_cast<std::size_t>(index)];
}

engine::Task<ActorView*> EnemySpawner2::Spawn(engine::CancellationToken cancellationToken) {
    if (enemyFacade_ == nullptr || tracker_ == nullptr || configsService_ == nullptr) {
        engine::log::Error("EnemySpawner2 " + gameObject()->Name() +
                           " was never injected; nothing spawns");
        return engine::Task<ActorView*>::FromResult(nullptr);
    }
    const EnemyType mask = AvailableEnemies();
    return SpawnFrom(engine::Ref<EnemySpawner2>(this), mask, SpawnPosition(),
                     std::move(cancellationToken));
}

engine::Task<ActorView*> EnemySpawner2::SpawnFrom(engine::Ref<EnemySpawner2> self, EnemyType mask,
                                                  engine::Vector3 position,
                                                  engine::CancellationToken cancellationToken) {
    IConfigsService& configs = *self->configsService_;
    IEnemyFacade& facade = *self->enemyFacade_;
    // Copied before the first wait, because the warning below may be logged after the spawner is
    // gone.
    const std::string name = self->gameObject()->Name();
    // Settling hands back the finished task instead of throwing, so cancellation and failure can
    // be told apart below.
    const engine::Task<EnemyType> choice =
        co_await engine::Settle(configs.GetEnemyByWeights(mask, cancellationToken));
    if (choice.IsCancelled() || cancellationToken.IsCancellationRequested()) {
        co_return nullptr;
    }
    EnemyType kind = EnemyType::Walker;
    if (choice.IsFaulted()) {
        (void)choice.Exception();  // the fallback below is the answer to it
        engine::log::Warning("EnemySpawner2 " + name + kNoWeightedKind);
    } else {
        kind = choice.Result();
    }
    // The empty token means that a cancellation arriving after the kind is chosen no longer stops
    // the placing. The global level is read now, not when Spawn was called.
    ActorEnemy* enemy =
        co_await facade.Spawning().SpawnEnemy(kind, position, facade.GlobalLevel(), {});
    if (enemy == nullptr) {
        co_return nullptr;
    }
    ActorView* view = enemy->GetComponent<ActorView>();
    EnemySpawner2* spawner = self.Get();
    if (view == nullptr || spawner == nullptr) {
        // If the spawner is gone the enemy still exists, so its view is returned, but nothing is
        // recorded or raised.
        co_return view;
    }
    spawner->spawnedActors_.emplace_back(view);
    spawner->onSpawn_.Raise(*view);
    co_return view;
}

}  // namespace game

/*
 * Keeps enemies for reuse, found by the character template of their configuration. LoadResources
 * makes one enemy per usable configuration in advance. TakeEnemy looks up the configuration of a
 * kind, takes a copy of its template and runs Setup on it before handing it out; Put gives it
 * back. Because copies are reused, Setup has to restore what an earlier life may have changed.
 */
#include "combat/enemies/EnemyPool.h"

#include <exception>
#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorSkin.h"
#include "combat/actors/ActorView.h"
#include "combat/actors/DropLootOnDeath.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorStats.h"
#include "combat/actors/WaypointOwner.h"
#include "config/IConfigsService.h"
#include "config/records/EnemyConfigs.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Settled.h"
#include "engine/tasks/Waits.h"
#include "foundation/utils/EnumInfo.h"
#include "player/behaviour/IActorAnimation.h"

namespace game {

namespace {

// "EnemyWalker (Walker)": the configuration and the kind it covers.
std::string KindOf(const EnemyConfig2& config) {
    return config.name + " (" + EnumText(config.enemyType) + ")";
}

}  // namespace

EnemyPool::EnemyPool(IAssets& assets, engine::World& world, IConfigsService& configsService)
    : AbstractPoolV2(assets, world), configsService_(configsService) {}

engine::Task<void> EnemyPool::LoadResources() {
    // One check per frame, for at most kConfigWaitFrames frames, so configurations that never load
    // end in an error instead of an endless wait.
    for (int frame = 0; !configsService_.IsLoaded(); ++frame) {
        if (frame >= kConfigWaitFrames) {
            engine::log::Error(
                "[EnemyPool] The enemy configurations never loaded; no enemy is "
                "made in advance");
            co_return;
        }
        co_await engine::NextFrame();
    }
    // A copy: the held list may be replaced while a template loads.
    const ConfigArray<EnemyConfig2> configs = configsService_.EnemyConfigs();
    for (const auto& config : configs) {
        if (config == nullptr) {
            continue;
        }
        if (config->characterAssetRef.empty()) {
            engine::log::Warning("[EnemyPool] " + KindOf(*config) +
                                 " has no character template; none is made in advance");
            continue;
        }
        // Each kind on its own: one whose template does not load leaves the others made.
        try {
            // The template reference is the same key that TakeEnemy uses, so the copy made here
            // can serve the first request for the kind.
            co_await Populate<ActorEnemy>(config->characterAssetRef, 1);
        } catch (const std::exception& error) {
            engine::log::Error("[EnemyPool] " + KindOf(*config) +
                               ": the character template did not load; none is made in "
                               "advance: " +
                               error.what());
        }
    }
}

// The result is null after a cancellation, for a kind without configuration or template, and when
// the template fails to load, so callers must check it. Otherwise the enemy comes back fully set
// up at the given level and position.
engine::Task<ActorEnemy*> EnemyPool::TakeEnemy(EnemyType enemyType, int level,
                                               engine::Vector3 position,
                                               engine::CancellationToken cancellationToken) {
    const engine::Task<ConfigPtr<EnemyConfig2>> lookup =
        configsService_.GetEnemyConfigByType(enemyType, cancellationToken);
    // The await only tells whether the lookup ran to its end. The task is therefore kept in a
    // variable, and its result is read only after this check.
    if (!co_await engine::UnlessCancelled(lookup)) {
        co_return nullptr;
    }
    const ConfigPtr<EnemyConfig2> config = lookup.Result();
    if (config == nullptr) {
        co_return nullptr;  // the configuration service logged the kind
    }
    if (config->characterAssetRef.empty()) {
        engine::log::Error("[EnemyPool] " + KindOf(*config) +
                           " has no character template; no enemy is placed");
        co_return nullptr;
    }
    ActorEnemy* enemy = nullptr;
    // Only the taking is guarded: a failed load becomes a log entry and null, while an exception
    // from Setup further down still reaches the caller.
    try {
        const engine::Task<ActorEnemy*> take =
            Take<ActorEnemy>(config->characterAssetRef, cancellationToken);
        if (!co_await engine::UnlessCancelled(take)) {
            co_return nullptr;
        }
        enemy = take.Result();
    } catch (const std::exception& error) {
        engine::log::Error(
            "[EnemyPool] " + KindOf(*config) +
            ": the character template did not load; no enemy is placed: " + error.what());
        co_return nullptr;
    }
    if (enemy == nullptr) {
        co_return nullptr;
    }
    // Made or found before the cancellation was seen: back it goes, untouched.
    if (cancellationToken.IsCancellationRequested()) {
        Put(enemy);
        co_return nullptr;
    }
    // Setup comes after the last cancellation check, so a copy that goes straight back has not
    // been moved or switched on by it.
    Setup(*config, *enemy, level, position);
    co_return enemy;
}

// No state is reset here; that is left to Setup at the next take.
void EnemyPool::Put(ActorEnemy* enemy) {
    PutComponent(enemy);
}

// Brings a new or reused copy to one starting state. Anything a life can switch off, move or turn
// must be set again here, or the next life inherits it. Parts are optional, and a missing one is
// skipped.
void EnemyPool::Setup(const EnemyConfig2& config, ActorEnemy& enemy, int level,
                      const engine::Vector3& position) {
    if (IActorStats* stats = enemy.Stats()) {
        stats->SetLevel(level);
    }
    if (IAINavigation* navigation = enemy.Navigation()) {
        // A copy may come back with its navigation off, for instance after PauseAllNavigation, so
        // it is switched on at each take.
        navigation->SetActorEnabled(true);
        if (engine::PathFollower* path = navigation->Path()) {
            path->Teleport(position, true);
        }
    } else {
        // Without navigation there is no path follower to teleport, so the transform is moved
        // directly.
        enemy.transform()->SetPosition(position);
    }
    if (IActorAnimation* animation = enemy.Animations()) {
        animation->SetActorEnabled(true);
    }
    ActorSkin* skin = nullptr;
    ActorView* view = enemy.GetComponent<ActorView>();
    // TryGet fills in the pointer only for a view that has the part, so `skin` is used only when
    // it succeeds.
    if (view != nullptr && view->TryGet(skin)) {
        skin->SetVariations(config);
        if (engine::Transform* model = skin->Model()) {
            // Clears any offset or turn the model was left with, so that it sits exactly on the
            // enemy's own transform.
            model->SetLocalPosition(engine::Vector3::zero);
            model->SetLocalRotation(engine::Quaternion::identity);
        }
    }
    WaypointOwner* waypoint = nullptr;
    if (view != nullptr && view->TryGet(waypoint)) {
        waypoint->Setup(WaypointType::Enemy, config.smallIcon);
    }
    // A wave switches it off for one life only.
    if (auto* loot = enemy.GetComponent<DropLootOnDeath>()) {
        loot->SetEnabled(true);
    }
    auto* tree = enemy.GetComponent<engine::behaviour::BehaviourTreeComponent>();
    // An enemy that does not enable its behaviour automatically keeps its tree as it is, and
    // whoever took it has to start it.
    if (enemy.AutoEnableBehavior() && tree != nullptr) {
        tree->EnableBehaviour();
    }
    const std::vector<engine::Rigidbody*> bodies =
        enemy.gameObject()->GetComponentsInChildren<engine::Rigidbody>(true);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // Only the first body found is left to the physics simulation. With three bodies, index 0
        // is non-kinematic while 1 and 2 are kinematic and do not react to forces.
        bodies[i]->SetKinematic(i != 0);
    }
    if (auto* collider = enemy.GetComponent<engine::Collider>()) {
        // Switched on again in case the earlier life ended with it off; a disabled collider would
        // take no part in collisions.
        collider->SetEnabled(true);
    }
}

}  // namespace game

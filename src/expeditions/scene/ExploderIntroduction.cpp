/*
 * Runs the exploder's scene as one coroutine that starts when the arrival truck puts the player
 * down. A scripted exploder comes from the enemy pool, the coroutine waits for its death and then
 * a fixed delay, and a second exploder is taken from the pool for the eating zombie's spot. The
 * paths that end the scene while this component still exists go through Finish, which gives input
 * back and removes the decoration. After a wait the lifetime watch is checked before members are
 * used again, since the component may have been destroyed meanwhile.
 */
#include "expeditions/scene/ExploderIntroduction.h"

#include <cstdio>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/DropLootOnDeath.h"
#include "combat/actors/IActorSkin.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "ui/input/IInputService.h"

namespace game {

void ExploderIntroduction::Describe(engine::Schema<ExploderIntroduction>& s) {
    s.Base<NewEnemyIntroduction>();
    s.Field("exploderSpawnPoint", &ExploderIntroduction::exploderSpawnPoint);
    s.Field("explodingEnemyBehavior", &ExploderIntroduction::explodingEnemyBehavior);
    s.Field("eatingClip", &ExploderIntroduction::eatingClip);
    s.Field("eatingZombie", &ExploderIntroduction::eatingZombie);
    s.Field("eatingExploderSpawnPoint", &ExploderIntroduction::eatingExploderSpawnPoint);
    s.Field("eatingZombieTexture", &ExploderIntroduction::eatingZombieTexture);
}

void ExploderIntroduction::Awake() {
    if (!Constructed()) {
        return;
    }
    SetPanOnTapEnabled(false);
    // Finishing here marks the scene finished before Start, which then leaves input alone instead
    // of switching it off after Finish has given it back.
    if (IsLevelCompleted()) {
        Finish();
    }
}

void ExploderIntroduction::Start() {
    if (!Constructed() || Finished()) {
        return;
    }
    Input().Toggle(false);
    WaitForPlayerSpawn();
}

engine::Task<void> ExploderIntroduction::Introduction() {
    const engine::LifetimeWatch alive = Watch();
    if (engine::AnimationPlayer* eating = eatingZombie.Get()) {
        eating->Play(eatingClip);
    }
    const engine::Transform* at = exploderSpawnPoint.Get();
    // Both points are checked before an enemy is taken, because ReplaceEatingZombie later
    // dereferences the second one.
    if (at == nullptr || eatingExploderSpawnPoint.Get() == nullptr) {
        LogError("has no exploder spawn point; it finishes at once");
        Finish();
        co_return;
    }
    const engine::Ref<ActorEnemy> scripted{co_await SetupCinematicEnemy(
        EnemyType::Exploder, *at, "Enemy_Exploder_Cinematic", explodingEnemyBehavior)};
    if (alive.Expired()) {
        co_return;
    }
    if (!scripted) {
        Finish();
        co_return;
    }
    // For this life only: the body goes back to the pool, and the exploder it may become keeps
    // its loot (the pool turns it on again).
    if (auto* loot = scripted->GetComponent<DropLootOnDeath>()) {
        loot->SetEnabled(false);
    }
    // It may blow itself up or be shot; either way the scene goes on once it is dead.
    co_await engine::WaitUntil([scripted] { return !scripted || !scripted->Alive(); });
    if (alive.Expired()) {
        co_return;
    }
    // Comes before the replacement is taken: the pool may hand out this very body again, and it
    // would otherwise still carry the cinematic name and the scripted tree.
    SetupPreviousBehavior();
    // Taken before the delay, so the logged time holds the delay plus the wait for the pool: a
    // death at 40.0 s and a replacement at 42.6 s log 2.60.
    const double diedAt = engine::Time::TimeSinceStart();
    co_await engine::Delay(kReplaceWaitSeconds);
    if (alive.Expired()) {
        co_return;
    }
    // A failed replacement skips the log line but not Finish below, so the player still gets
    // control back.
    if (co_await ReplaceEatingZombie() != nullptr && !alive.Expired()) {
        LogReplaced(engine::Time::TimeSinceStart() - diedAt);
    }
    if (!alive.Expired()) {
        Finish();
    }
}

engine::Task<ActorEnemy*> ExploderIntroduction::ReplaceEatingZombie() {
    const engine::Transform& at = *eatingExploderSpawnPoint;
    // The pose is copied before the wait, so the spawn point is not read again once the pool has
    // answered.
    const engine::Vector3 position = at.Position();
    const engine::Quaternion rotation = at.Rotation();
    const engine::LifetimeWatch alive = Watch();
    const engine::Ref<ActorEnemy> exploder{co_await Enemies().Pool().TakeEnemy(
        EnemyType::Exploder, Enemies().GlobalLevel(), position, {})};
    if (alive.Expired()) {
        co_return nullptr;
    }
    if (!exploder) {
        LogError("got no exploder from the enemy pool for the eating zombie");
        co_return nullptr;
    }
    // Unlike the scripted enemy, this one is not parented to the introduction, so it stays in the
    // level when Finish destroys that object.
    eatingExploder_ = exploder;
    exploder->transform()->SetPosition(position);
    exploder->transform()->SetRotation(rotation);
    // The skin change is optional: without a skin or a loaded texture the exploder keeps its own
    // look and still counts as the replacement.
    if (exploder->Skin() != nullptr && eatingZombieTexture.Get() != nullptr) {
        exploder->Skin()->SetTexture(eatingZombieTexture.Shared());
    }
    co_return exploder.Get();
}

void ExploderIntroduction::LogReplaced(double secondsAfterDeath) const {
    char after[32];
    std::snprintf(after, sizeof after, "%.2f", secondsAfterDeath);
    engine::log::Info("Enemy introduction \"" + gameObject()->Name() +
                      "\": an exploder skinned \"" + eatingZombieTexture.Key() +
                      "\" took the eating zombie's place " + after +
                      " s after the scripted exploder died");
}

// Called by Finish, so the eating zombie also goes when the level was already completed or the
// scene failed early. In a full run the replacement already stands in its place by then.
void ExploderIntroduction::ReleaseSceneParts() {
    if (engine::AnimationPlayer* eating = eatingZombie.Get()) {
        eating->gameObject()->Destroy();
    }
}

}  // namespace game

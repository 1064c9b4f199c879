/*
 * Plays the spitter's scene, with the enemy prepared ahead of the player's arrival. Initialize
 * switches the controls off, takes the spitter from the pool, hides it and then waits for the
 * truck. Introduction shows it, gives it time to spit, and has the player turn and play the scared
 * animation before the enemy gets its own tree back. Finish then detaches the spitter, so it stays
 * in the level as an ordinary enemy, and reopens the joystick.
 */
#include "expeditions/scene/SpitterIntroduction.h"

#include <algorithm>

#include "combat/actors/ActorEnemy.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "ui/core/Dialog.h"
#include "ui/input/IInputService.h"
#include "ui/input/JoystickDialog.h"

namespace game {

void SpitterIntroduction::Describe(engine::Schema<SpitterIntroduction>& s) {
    s.Base<NewEnemyIntroduction>();
    s.Field("spitterSpawnPoint", &SpitterIntroduction::spitterSpawnPoint);
    s.Field("spitPoint", &SpitterIntroduction::spitPoint);
    s.Field("spitterIntroEnemyBehavior", &SpitterIntroduction::spitterIntroEnemyBehavior);
    s.Field("playerScaredAnimation", &SpitterIntroduction::playerScaredAnimation);
    s.Field("scaredPlayerRotation", &SpitterIntroduction::scaredPlayerRotation);
}

void SpitterIntroduction::Start() {
    // The flag keeps a repeated Start from taking a second spitter out of the pool.
    if (Constructed() && !started_) {
        started_ = true;
        Initialize().Forget();
    }
}

void SpitterIntroduction::SetJoystickOpen(bool open) {
    if (auto* joystick = Ui().GetDialog<JoystickDialog>()) {
        if (open) {
            joystick->Open();
        } else {
            joystick->Close();
        }
    }
}

engine::Task<void> SpitterIntroduction::Initialize() {
    const engine::LifetimeWatch alive = Watch();
    SetPanOnTapEnabled(false);
    if (IsLevelCompleted()) {
        Finish();
        co_return;
    }
    SetJoystickOpen(false);
    Input().Toggle(false);
    const engine::Transform* at = spitterSpawnPoint.Get();
    // Checked before the pool is asked, so a scene lacking either point ends without having
    // borrowed an enemy.
    if (at == nullptr || spitPoint.Get() == nullptr) {
        LogError("has no spawn or spit point; it finishes at once");
        Finish();
        co_return;
    }
    ActorEnemy* spitter = co_await SetupCinematicEnemy(
        EnemyType::Spitter, *at, "Enemy_Spitter_Cinematic", spitterIntroEnemyBehavior);
    if (alive.Expired()) {
        co_return;
    }
    if (spitter == nullptr) {
        Finish();
        co_return;
    }
    // Hidden until Introduction activates it. The wait for the truck starts after this, so the
    // event's handler finds the spitter ready.
    spitter->gameObject()->SetActive(false);
    WaitForPlayerSpawn();
}

// Called during the tree swap, after the scripted tree is set and before it is enabled, so the
// spit position is there from its first run. A failure is logged and the scene goes on.
void SpitterIntroduction::PrepareScriptedTree(engine::behaviour::BehaviourTreeComponent& tree) {
    engine::behaviour::VariableSet* variables = tree.Variables();
    const engine::Transform* target = spitPoint.Get();
    if (variables == nullptr || target == nullptr ||
        !variables->Set<engine::Vector3>(kSpitPositionVariable, target->Position())) {
        LogError("could not hand the spit point to the scripted tree");
    }
}

engine::Task<void> SpitterIntroduction::Introduction() {
    const engine::LifetimeWatch alive = Watch();
    if (ActorEnemy* spitter = CinematicEnemy()) {
        spitter->gameObject()->SetActive(true);
    }
    co_await engine::Delay(kSpitWaitSeconds);
    if (alive.Expired()) {
        co_return;
    }
    // Not awaited, so the turn runs alongside the scared animation and the delay that follows.
    TurnPlayer().Forget();
    // Without a player or an animation plugin the animation is skipped, but the timing of the
    // scene stays the same.
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        if (auto* animation = player->GetPlugin<PlayerAnimation>()) {
            animation->PlaySingleAnimation(playerScaredAnimation, {}, true, 0.0F);
        }
    }
    co_await engine::Delay(kScaredWaitSeconds);
    if (alive.Expired()) {
        co_return;
    }
    // A spitter killed during the scene gets its tree back all the same.
    SetupPreviousBehavior();
    Finish();
}

engine::Task<void> SpitterIntroduction::TurnPlayer() {
    // After this read the coroutine uses locals and the player singleton, so it can run on after
    // the introduction is gone. The player is looked up again each frame, and the turn stops if
    // there is none.
    const engine::Quaternion target = engine::Quaternion::Euler(scaredPlayerRotation);
    for (float factor = 0.0F; factor < 1.0F;) {
        // Reaches 1 after about half a second of game time, and stands still while the delta is
        // zero.
        factor += 2.0F * engine::Time::DeltaTime();
        PlayerBehaviour* player = PlayerBehaviour::Instance();
        if (player == nullptr) {
            co_return;
        }
        engine::Transform& turned = *player->transform();
        // Each step starts from the current rotation, so the turn is fast at first and then eases
        // out. With a delta of 0.125 s the factors are 0.25, 0.5, 0.75 and 1, leaving roughly
        // 0.75, 0.375, 0.094 and 0 of the turn. The cap at 1 makes the last step land on the
        // target.
        turned.SetRotation(
            engine::Quaternion::Lerp(turned.Rotation(), target, std::min(factor, 1.0F)));
        co_await engine::NextFrame();
    }
}

void SpitterIntroduction::ReleaseSceneParts() {
    // The spitter is a child of the introduction, which Finish destroys right after this call, so
    // it must be let go here to survive.
    DetachCinematicEnemy();
    SetJoystickOpen(true);
}

}  // namespace game

/*
 * Brings one enemy in through an opening and lets it fight once it has landed. SpawnEnemy starts a
 * coroutine that waits for the enemy, places it and hands over to StartEncounterAnimation. From
 * there two things run side by side: the clip callbacks change the gameplay state, while
 * jumpSequence_ only moves the transform. They meet at touchdown because the arc takes its
 * duration from the jump transition being played.
 */
#include "combat/enemies/encounters/EnemyWindowTrigger.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/encounters/EncounterEnemyParts.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void EnemyWindowTrigger::Describe(engine::Schema<EnemyWindowTrigger>& s) {
    s.Base<EnemyEncounterBase>();
    s.Field("endPositionCollider", &EnemyWindowTrigger::endPositionCollider);
    s.Field("enemyJumpAnimation", &EnemyWindowTrigger::enemyJumpAnimation);
    s.Field("enemyLandAnimation", &EnemyWindowTrigger::enemyLandAnimation);
    s.Field("landDuration", &EnemyWindowTrigger::landDuration);
    s.Field("landingDistance", &EnemyWindowTrigger::landingDistance);
    s.Field("jumpDurationMultiplier", &EnemyWindowTrigger::jumpDurationMultiplier);
    s.Field("jumpHeight", &EnemyWindowTrigger::jumpHeight);
}

void EnemyWindowTrigger::OnDestroy() {
    // The sequence moves the enemy's transform, not this object's, so it is stopped here before
    // the base class tears down.
    jumpSequence_.Kill();
    EnemyEncounterBase::OnDestroy();
}

std::string EnemyWindowTrigger::MissingPart() const {
    if (static_cast<int>(enemyType) == 0) {
        return "enemy type";
    }
    if (enemyStartPosition.Get() == nullptr || enemyEndPosition.Get() == nullptr) {
        return "start or end position";
    }
    if (enemyJumpAnimation.clip.Get() == nullptr || enemyLandAnimation.clip.Get() == nullptr) {
        return "jump or land clip";
    }
    // Written as a negated comparison so that NaN is reported too; StartEncounterAnimation divides
    // by this value.
    return !(jumpDurationMultiplier > 0.0F) ? "positive jump duration multiplier" : "";
}

void EnemyWindowTrigger::SpawnEnemy() {
    SpawnAndJump().Forget();
}

engine::Task<void> EnemyWindowTrigger::SpawnAndJump() {
    const engine::Ref<ActorEnemy> spawned{co_await SpawnStagedEnemy()};
    // Leaving before the end collider is switched on means there is nothing to undo.
    if (!spawned) {
        co_return;
    }
    SetEndColliderEnabled(true);
    spawned->gameObject()->SetActive(true);
    spawned->transform()->SetPosition(enemyStartPosition->Position());
    spawned->transform()->SetForward(enemyEndPosition->Forward());
    StartEncounterAnimation();
}

void EnemyWindowTrigger::StartEncounterAnimation() {
    ActorEnemy* jumper = enemy.Get();
    if (jumper == nullptr) {
        return;
    }
    engine::ClipTransition jump = enemyJumpAnimation;
    // Set on a local copy, so the configured transition keeps its own speed. A multiplier of 2
    // gives speed 0.5, which doubles the playing time.
    jump.speed = 1.0F / jumpDurationMultiplier;
    PlayClipThen(*jumper, jump, [self = engine::Ref<EnemyWindowTrigger>(this)] {
        if (self) {
            self->PlayLandAnimation();
        }
    });
    // The arc lasts as long as the slowed clip plays.
    const engine::Transform* end = enemyEndPosition.Get();
    // With the end at z = 10 facing +z and a distance of 1.5, the arc lands at z = 8.5 and the
    // second tween covers the remaining 1.5.
    const engine::Vector3 landing = end->Position() - end->Forward() * landingDistance;
    engine::Transform& moved = *jumper->transform();
    jumpSequence_ = engine::TweenManager::Current().CreateSequence();
    jumpSequence_
        .Append(engine::DoJump(moved, landing, jumpHeight, 1, jump.MaximumDuration())
                    .SetEase(engine::Ease::Linear))
        .Append(
            engine::DoMove(moved, end->Position(), landDuration).SetEase(engine::Ease::OutSine));
}

void EnemyWindowTrigger::PlayLandAnimation() {
    ActorEnemy* jumper = enemy.Get();
    if (jumper == nullptr) {
        // Without an enemy no clip can call back, so the finish runs directly to switch the end
        // collider off.
        LandAnimationFinished();
        return;
    }
    // Damage is possible from touchdown, but fighting waits until the land clip ends.
    jumper->SetDamageable(true);
    PlayClipThen(*jumper, enemyLandAnimation, [self = engine::Ref<EnemyWindowTrigger>(this)] {
        if (self) {
            self->LandAnimationFinished();
        }
    });
}

void EnemyWindowTrigger::LandAnimationFinished() {
    if (ActorEnemy* jumper = enemy.Get()) {
        SetEnemyFighting(*jumper, true);
        LogEncounterStep(*gameObject(), "landed; its enemy fights");
    }
    SetEndColliderEnabled(false);
}

void EnemyWindowTrigger::SetEndColliderEnabled(bool value) {
    if (engine::BoxCollider* collider = endPositionCollider.Get()) {
        collider->SetEnabled(value);
    }
}

}  // namespace game

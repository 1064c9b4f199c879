/*
 * Stages an enemy that waits at a start position and, when the player enters the trigger, climbs
 * over an edge, drops to the end position and gives chase. Start has it spawned and posed by
 * PrepareEnemy, OnTriggerEnter begins the encounter, and a tween sequence carries the enemy along
 * pathPoints_ to Land. From there PlayClipThen leads to ChasePlayer, which gives back gravity,
 * navigation and combat. enemy_ links these steps: it is empty until spawning succeeds and may be
 * empty again later, so Land and ChasePlayer check it.
 */
#include "combat/enemies/encounters/EnemyRailingTrigger.h"

#include <limits>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/AggresiveLocomotion.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/ICombat.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/encounters/EncounterEnemyParts.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/Helper.h"
#include "player/behaviour/IActorAnimation.h"

namespace game {
namespace {

// The climb ends this far beyond the edge, so the drop clears it.
constexpr float kBeyondEdge = 0.25F;
constexpr int kPathResolution = 10;

// The point of the line (origin, direction) closest to the other line; the origin of the world
// when the two are parallel.
engine::Vector3 ClosestPointOnLine(const engine::Vector3& origin, const engine::Vector3& direction,
                                   const engine::Vector3& otherOrigin,
                                   const engine::Vector3& otherDirection) {
    // The divisor below equals the squared length of this cross product, so parallel lines would
    // divide by zero.
    if (engine::Vector3::Cross(direction, otherDirection).Magnitude() <
        std::numeric_limits<float>::denorm_min()) {
        return engine::Vector3::zero;
    }
    const engine::Vector3 between = origin - otherOrigin;
    const float a = engine::Vector3::Dot(direction, direction);
    const float b = engine::Vector3::Dot(direction, otherDirection);
    const float e = engine::Vector3::Dot(otherDirection, otherDirection);
    const float c = engine::Vector3::Dot(direction, between);
    const float f = engine::Vector3::Dot(otherDirection, between);
    // For example, the line from (0, 0, 0) along (0, 0, 1) and the one through (5, 0, 3) along (1,
    // 0, 0) give a = 1, b = 0, e = 1, c = -3 and f = -5, so along = (0 + 3) / 1 = 3 and the point
    // is (0, 0, 3).
    const float along = (b * f - c * e) / (a * e - b * b);
    return origin + direction * along;
}

template <typename T>
void ApplyEase(T& tween, const AnimationArgs& args) {
    // A curve without keys would hold the move at its start.
    if (args.curve.Length() > 0) {
        tween.SetEase(args.curve);
    } else {
        tween.SetEase(engine::Ease::Linear);
    }
}

}  // namespace

void EnemyRailingTrigger::Describe(engine::Schema<EnemyRailingTrigger>& s) {
    s.Field("behaviourTree", &EnemyRailingTrigger::behaviourTree);
    s.Field("enemyType", &EnemyRailingTrigger::enemyType);
    s.Field("forwardOffset", &EnemyRailingTrigger::forwardOffset);
    s.Field("startPosition", &EnemyRailingTrigger::startPosition);
    s.Field("endPosition", &EnemyRailingTrigger::endPosition);
    s.Field("enemyPrepareAnimation", &EnemyRailingTrigger::enemyPrepareAnimation);
    s.Field("enemyIdleAnimation", &EnemyRailingTrigger::enemyIdleAnimation);
    s.Field("enemyLandAnimation", &EnemyRailingTrigger::enemyLandAnimation);
    s.Field("moveArgs", &EnemyRailingTrigger::moveArgs);
    s.Field("fallArgs", &EnemyRailingTrigger::fallArgs);
}

void EnemyRailingTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &EnemyRailingTrigger::Construct);
}

void EnemyRailingTrigger::Construct(IEnemyFacade& enemyFacade,
                                    IPlayerGameplayFacade& playerGameplayFacade) {
    enemyFacade_ = &enemyFacade;
    playerGameplayFacade_ = &playerGameplayFacade;
}

float EnemyRailingTrigger::FallDuration() const {
    const engine::Transform* start = startPosition.Get();
    const engine::Transform* end = endPosition.Get();
    if (start == nullptr || end == nullptr) {
        return 0.0F;
    }
    // fallArgs.time is the time for a distance of kFallProportion, and it grows in line with the
    // distance: twice as far takes twice as long.
    return fallArgs.time * engine::Vector3::Distance(start->Position(), end->Position()) /
           kFallProportion;
}

std::string EnemyRailingTrigger::MissingPart() const {
    if (static_cast<int>(enemyType) == 0) {
        return "enemy type";
    }
    if (startPosition.Get() == nullptr || endPosition.Get() == nullptr) {
        return "start or end position";
    }
    if (enemyPrepareAnimation.clip.Get() == nullptr || enemyIdleAnimation.clip.Get() == nullptr ||
        enemyLandAnimation.clip.Get() == nullptr) {
        return "prepare, idle or land clip";
    }
    return behaviourTree.Get() == nullptr ? "behaviour tree" : "";
}

void EnemyRailingTrigger::ProcessPath() {
    const engine::Transform& start = *startPosition;
    const engine::Transform& end = *endPosition;
    const engine::Transform& self = *transform();
    // The edge runs sideways through a point forwardOffset in front of the trigger. The enemy goes
    // over it where the start's forward line passes closest.
    const engine::Vector3 edge =
        ClosestPointOnLine(start.Position(), start.Forward(),
                           self.Position() + self.Forward() * forwardOffset, self.Right());
    pathPoints_[0] = edge + start.Forward() * kBeyondEdge;
    // The middle point shares x and z with the end and lies a quarter of the distance below the
    // start: from (0, 10, 0) to (0, 2, 6) the distance is 10, so the point is (0, 7.5, 6).
    pathPoints_[1] = {
        end.Position().x,
        start.Position().y - 0.25F * engine::Vector3::Distance(start.Position(), end.Position()),
        end.Position().z};
    pathPoints_[2] = end.Position();
}

void EnemyRailingTrigger::Start() {
    if (enemyFacade_ == nullptr) {
        return;
    }
    // Checked before spawning, because PrepareEnemy and ProcessPath first use these references
    // without testing them.
    if (const std::string missing = MissingPart(); !missing.empty()) {
        engine::log::Error("EnemyRailingTrigger \"" + gameObject()->Name() + "\" has no " +
                           missing + "; it stays unused");
        return;
    }
    PrepareEnemy().Forget();
}

void EnemyRailingTrigger::OnDestroy() {
    // The sequence belongs to the tween manager, so it is stopped here rather than left moving the
    // enemy after the trigger is gone.
    dropSequence_.Kill();
}

engine::Task<void> EnemyRailingTrigger::PrepareEnemy() {
    const engine::LifetimeWatch alive = Watch();
    // Worked out now and again one frame after posing: the player can enter in between, and the
    // points have to be filled by then.
    ProcessPath();
    const engine::Ref<ActorEnemy> spawned{co_await enemyFacade_->Spawning().SpawnEnemy(
        enemyType, startPosition->Position(), enemyFacade_->GlobalLevel(), {})};
    if (alive.Expired()) {
        co_return;
    }
    if (!spawned) {
        engine::log::Error("EnemyRailingTrigger \"" + gameObject()->Name() +
                           "\" got no enemy from spawning");
        co_return;
    }
    enemy_ = spawned;
    if (auto* body = spawned->GetComponent<engine::Rigidbody>()) {
        // With gravity on, the body could fall from the start position while the enemy waits, and
        // pull against the tweens later.
        body->SetUseGravity(false);
    }
    // OnTriggerEnter begins only with an enemy that is still invincible, so this also marks it as
    // waiting.
    spawned->SetDamageable(false);
    spawned->SetBehaviourTree(behaviourTree);
    if (spawned->Animations() != nullptr) {
        spawned->Animations()->PlayAnimation(enemyIdleAnimation);
    }
    spawned->transform()->SetPosition(startPosition->Position());
    spawned->transform()->SetRotation(startPosition->Rotation());
    co_await engine::NextFrame();
    if (!alive.Expired() && startPosition && endPosition) {
        ProcessPath();
    }
}

void EnemyRailingTrigger::OnTriggerEnter(engine::Collider& other) {
    const ActorEnemy* waiting = enemy_.Get();
    // encounterStarted_ makes it a single run however often the player walks in. Until spawning is
    // done enemy_ is empty and entering does nothing.
    if (other.gameObject()->Layer() != Constants::PLAYER_LAYER || encounterStarted_ ||
        waiting == nullptr || !waiting->Invincible() || !waiting->Alive()) {
        return;
    }
    StartEncounter();
}

void EnemyRailingTrigger::StartEncounter() {
    encounterStarted_ = true;
    LogEncounterStep(*gameObject(), "started");
    ActorEnemy& climber = *enemy_;
    if (climber.Navigation() != nullptr) {
        // Off for the climb and the fall, as navigation would compete with the tweens for the
        // enemy's position.
        climber.Navigation()->SetActorEnabled(false);
    }
    if (climber.Combat() != nullptr) {
        climber.Combat()->Notify(playerGameplayFacade_->GetPlayer());
    }
    climber.transform()->SetPosition(startPosition->Position());
    if (climber.Animations() != nullptr) {
        climber.Animations()->PlayAnimation(enemyPrepareAnimation);
    }
    // The climb ends at pathPoints_[0] and the fall begins there, so the two join without a jump.
    engine::Tween climb = engine::DoMove(*climber.transform(), pathPoints_[0], moveArgs.time);
    ApplyEase(climb, moveArgs);
    engine::Tween fall =
        engine::DoPath(*climber.transform(), {pathPoints_[0], pathPoints_[1], pathPoints_[2]},
                       FallDuration(), kPathResolution);
    ApplyEase(fall, fallArgs);
    dropSequence_ = engine::TweenManager::Current().CreateSequence();
    dropSequence_.Append(climb).Append(fall).OnComplete(
        [self = engine::Ref<EnemyRailingTrigger>(this)] {
            if (self) {
                self->Land();
            }
        });
}

void EnemyRailingTrigger::Land() {
    ActorEnemy* landed = enemy_.Get();
    if (landed == nullptr) {
        return;
    }
    // Has to come before the deadly roll below, or the blow would meet an enemy that can't be
    // hurt.
    landed->SetDamageable(true);
    if (landed->Combat() != nullptr) {
        // Combat stays off while the landing clip plays; ChasePlayer turns it on.
        landed->Combat()->SetActorEnabled(false);
    }
    if (Helper::RollChance(kDieOnLandingChance) && landed->Health() != nullptr) {
        // The blow equals the health the enemy has left. The landing clip is still asked for, and
        // ChasePlayer then returns early for a dead enemy.
        landed->Health()->TakeDamage(DamageArgs(
            landed->CurrentHealth(), nullptr, landed->Damageable(), 0.0F, 0.0F,
            engine::Vector3::zero, nullptr, DamageType::Bullet, true, DamageSoundType::Default));
    }
    PlayClipThen(*landed, enemyLandAnimation, [self = engine::Ref<EnemyRailingTrigger>(this)] {
        if (self) {
            self->ChasePlayer();
        }
    });
}

void EnemyRailingTrigger::ChasePlayer() {
    ActorEnemy* landed = enemy_.Get();
    if (landed == nullptr || !landed->Alive()) {
        return;
    }
    if (auto* body = landed->GetComponent<engine::Rigidbody>()) {
        // Undoes the setting from PrepareEnemy, now that no tween moves the enemy any more.
        body->SetUseGravity(true);
    }
    if (landed->Navigation() != nullptr) {
        landed->Navigation()->SetActorEnabled(true);
    }
    if (landed->Combat() != nullptr) {
        landed->Combat()->SetActorEnabled(true);
        landed->Combat()->SetTarget(playerGameplayFacade_->GetPlayer());
    }
    LogEncounterStep(*gameObject(), "landed; its enemy chases the player");
    PlayLocomotionNextFrame().Forget();
}

// Starts the locomotion animation one frame after navigation and combat were switched on; an enemy
// without AggresiveLocomotion is left as it is.
engine::Task<void> EnemyRailingTrigger::PlayLocomotionNextFrame() {
    const engine::LifetimeWatch alive = Watch();
    co_await engine::NextFrame();
    ActorEnemy* landed = enemy_.Get();
    if (alive.Expired() || landed == nullptr) {
        co_return;
    }
    if (auto* locomotion = landed->GetComponent<AggresiveLocomotion>()) {
        locomotion->PlayLocomotion(AnimationPlayMode::Default);
    }
}

}  // namespace game

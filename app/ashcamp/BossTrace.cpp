/*
 * Writes a running log of a boss fight by comparing each frame with the one before. AfterFrame
 * looks for a boss now and then, Follow resets the record for the one it found, and Sample then
 * runs every frame until the boss is dead. The members hold the last seen state, and a line is
 * printed when the new state differs. Hits on the player come through an event subscription
 * instead. Object pointers kept in the lists from earlier frames are only compared, never
 * dereferenced, because the objects may be gone.
 */
#include "app/ashcamp/BossTrace.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorSkin.h"
#include "combat/bosses/BossIntroduction.h"
#include "combat/effects/DamageArea.h"
#include "combat/effects/Explosion.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "combat/projectiles/Projectile.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "world/waypoints/WaypointManager.h"

namespace ashcamp {
namespace {

// Looking for a boss every frame would cost every run; a fight lasts far longer than this.
constexpr int kLookEveryFrames = 30;
// A ring that moved less than this stood still.
constexpr float kRingMoved = 1e-4F;
// How near a ring's centre must be to the boss's position to count as under it.
constexpr float kUnderBoss = 1e-3F;

// How many of `now` were not in `before`.
template <typename T>
int Newcomers(const std::vector<T>& before, const std::vector<T>& now) {
    return static_cast<int>(std::ranges::count_if(
        now, [&](const T& item) { return std::ranges::find(before, item) == before.end(); }));
}

// Searches the whole world, not just the boss's children, and returns pointers that are good for
// this frame's use.
template <typename T>
std::vector<const T*> Active(const engine::World& world) {
    std::vector<const T*> found;
    for (const T* item : world.FindObjectsOfType<T>()) {
        found.push_back(item);
    }
    return found;
}

}  // namespace

// Starts the record over for a new boss. With the projectile and explosion lists emptied, those
// already in the world are printed as new by the first sample.
void BossTrace::Follow(const engine::World& world, game::ActorEnemy& boss) {
    boss_ = &boss;
    waypoints_ = world.FindObjectOfType<game::WaypointManager>();
    marked_.clear();
    tree_ = nullptr;
    undamageable_ = false;
    hidden_ = false;
    ringShown_ = false;
    lines_ = 0;
    rocks_.clear();
    blasts_.clear();
    game::PlayerBehaviour* player = game::PlayerBehaviour::Instance();
    if (player == nullptr) {
        playerHit_.Reset();
        return;
    }
    playerHit_ =
        engine::ScopedSubscription(player->OnDamageTaken(), [this](const game::DamageArgs& args) {
            // The boss is looked up at the time of the hit, and hits by other attackers are passed
            // over.
            game::ActorEnemy* followed = boss_.Get();
            if (followed != nullptr && args.attacker == followed->Damageable()) {
                std::printf("boss: hit the player for %d\n", args.damage);
                if (args.criticalDamage) {
                    std::printf("boss: critical hit at %.2f\n", engine::Time::TimeSinceStart());
                }
                std::fflush(stdout);
            }
        });
}

// Prints a projectile when a waypoint starts to point at it. The match is by transform, so
// waypoints on anything else are skipped.
void BossTrace::SampleMarks(const std::vector<const game::Projectile*>& shots, double now) {
    const game::WaypointManager* waypoints = waypoints_.Get();
    if (waypoints == nullptr) {
        return;
    }
    std::vector<const game::Projectile*> marked;
    for (const game::TrackedWaypoint& mark : waypoints->TrackedWaypoints()) {
        const engine::Transform* target = mark.waypointTransform.Get();
        const auto shot = std::ranges::find_if(
            shots, [&](const game::Projectile* flying) { return flying->transform() == target; });
        if (target == nullptr || shot == shots.end()) {
            continue;
        }
        if (std::ranges::find(marked_, *shot) == marked_.end()) {
            std::printf("boss: %s marked at %.2f\n", (*shot)->gameObject()->Name().c_str(), now);
        }
        marked.push_back(*shot);
    }
    // Only the marks of this frame are kept, so a projectile that loses its mark and gets it back
    // is printed again.
    marked_ = std::move(marked);
}

void BossTrace::SampleRing(const engine::World& world, const engine::Vector3& bossAt, double now) {
    const std::vector<const game::DamageZoneIndicator*> rings =
        Active<game::DamageZoneIndicator>(world);
    // Counts the frames of one hidden spell, and those in which some ring lay under the boss.
    // Sample sets hidden_ before this call and clears it after, so the frame in which the model
    // returns is counted as well.
    if (hidden_) {
        ++hiddenFrames_;
        hiddenUnderRing_ +=
            std::ranges::any_of(rings,
                                [&](const auto* ring) {
                                    return (ring->transform()->Position() - bossAt).Magnitude() <
                                           kUnderBoss;
                                })
                ? 1
                : 0;
    }
    // The first ring in the list stands for all when it comes to movement. A ring shown at 10.00
    // that last moves at 11.50 and goes at 12.00 gives "ring hidden at 12.00, last moved at
    // 11.50"; one that never moves reports the time it was shown.
    if (!rings.empty() && !ringShown_) {
        ringShown_ = true;
        ringAt_ = rings.front()->transform()->Position();
        ringMovedAt_ = now;
        std::printf("boss: ring shown at %.2f\n", now);
    } else if (!rings.empty()) {
        const engine::Vector3 at = rings.front()->transform()->Position();
        if ((at - ringAt_).Magnitude() > kRingMoved) {
            ringMovedAt_ = now;
        }
        // Updated every frame, so the threshold applies to the step of one frame and not to the
        // distance from where the ring began.
        ringAt_ = at;
    } else if (ringShown_) {
        ringShown_ = false;
        std::printf("boss: ring hidden at %.2f, last moved at %.2f\n", now, ringMovedAt_);
    }
}

// Takes one frame's snapshot and prints what changed. The steps share the previous state, so each
// stored value is replaced only after its last comparison.
void BossTrace::Sample(const engine::World& world, game::ActorEnemy& boss, double now) {
    // With tree_ starting at null, a component without a tree prints nothing at first; "none"
    // appears only when a tree seen earlier is gone.
    if (const auto* tree = boss.GetComponent<engine::behaviour::BehaviourTreeComponent>();
        tree != nullptr && tree->Behaviour() != tree_) {
        tree_ = tree->Behaviour();
        std::printf("boss: tree %s at %.2f\n",
                    tree->Behaviour() != nullptr ? tree->Behaviour()->name.c_str() : "none", now);
    }
    if (const bool undamageable = boss.Damageable()->Invincible(); undamageable != undamageable_) {
        undamageable_ = undamageable;
        std::printf("boss: damageable %s at %.2f\n", undamageable ? "off" : "on", now);
    }
    const auto* skin = boss.GetComponent<game::ActorSkin>();
    const engine::Transform* model = skin != nullptr ? skin->Model() : nullptr;
    // A boss without a skin or model counts as shown.
    const bool hidden = model != nullptr && !model->gameObject()->ActiveInHierarchy();
    const engine::Vector3 bossAt = boss.transform()->Position();
    if (hidden && !hidden_) {
        hidden_ = true;
        hiddenFrames_ = 0;
        hiddenUnderRing_ = 0;
        std::printf("boss: hidden at %.2f\n", now);
    }
    SampleRing(world, bossAt, now);
    if (!hidden && hidden_) {
        hidden_ = false;
        std::printf("boss: shown at %.2f, under its ring %d/%d frames\n", now, hiddenUnderRing_,
                    hiddenFrames_);
    }
    const int lines = static_cast<int>(
        boss.gameObject()->GetComponentsInChildren<game::DamageLineIndicator>().size());
    // A drop to zero is stored but not printed, so 3, 0, 3 prints "3 lines" twice, while 3 to 2
    // prints "2 lines".
    if (lines != lines_ && lines > 0) {
        std::printf("boss: %d lines at %.2f\n", lines, now);
    }
    lines_ = lines;
    const std::vector<const game::Projectile*> rocks = Active<game::Projectile>(world);
    // One line per new projectile; the loop below adds its name. Both compare with rocks_, which
    // therefore keeps the previous frame's list until further down.
    for (int i = Newcomers(rocks_, rocks); i > 0; --i) {
        std::printf("boss: rock launched at %.2f\n", now);
    }
    for (const game::Projectile* shot : rocks) {
        if (std::ranges::find(rocks_, shot) == rocks_.end()) {
            std::printf("boss: %s out at %.2f\n", shot->gameObject()->Name().c_str(), now);
        }
    }
    SampleMarks(rocks, now);
    const std::vector<const game::DamageArea*> areas = Active<game::DamageArea>(world);
    for (int i = Newcomers(areas_, areas); i > 0; --i) {
        std::printf("boss: damage area at %.2f\n", now);
    }
    areas_ = areas;
    rocks_ = rocks;
    const std::vector<const game::Explosion*> blasts = Active<game::Explosion>(world);
    for (int i = Newcomers(blasts_, blasts); i > 0; --i) {
        std::printf("boss: blast at %.2f\n", now);
    }
    blasts_ = blasts;
    std::fflush(stdout);
}

void BossTrace::AfterFrame(const engine::World& world) {
    if (!boss_) {
        // The search runs on the 30th frame without a boss, not on the 29 before it.
        if (++framesWithoutBoss_ < kLookEveryFrames) {
            return;
        }
        framesWithoutBoss_ = 0;
        const auto* introduction = world.FindObjectOfType<game::BossIntroduction>();
        game::ActorEnemy* found = introduction != nullptr ? introduction->BossEnemy() : nullptr;
        // The boss that fell last is refused by address, as is one that is already dead.
        if (found == nullptr || !found->Alive() || found == fallenBoss_) {
            return;
        }
        Follow(world, *found);
    }
    game::ActorEnemy& boss = *boss_;
    // Sampled before the check for death, so changes in the boss's last frame are still printed.
    Sample(world, boss, engine::Time::TimeSinceStart());
    if (!boss.Alive()) {
        fallenBoss_ = &boss;
        boss_ = nullptr;
        playerHit_.Reset();
    }
}

}  // namespace ashcamp

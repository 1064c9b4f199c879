#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class World;
}

namespace game {
class ActorEnemy;
class BossIntroduction;
class DamageArea;
class Explosion;
class Projectile;
class WaypointManager;
}  // namespace game

namespace ashcamp {

// What a player watching a boss fight would note, one line each on the standard output, times
// in seconds of game time:
//   boss: tree <name> at <t>                  boss: damageable off at <t> | on at <t>
//   boss: hidden at <t>                       boss: shown at <t>, under its ring <n>/<m> frames
//   boss: ring shown at <t>                   boss: ring hidden at <t>, last moved at <t>
//   boss: <n> lines at <t>                    boss: rock launched at <t>
//   boss: blast at <t>                        boss: hit the player for <damage>
//   boss: <projectile> out at <t>             boss: critical hit at <t>
//   boss: damage area at <t>               boss: <projectile> marked at <t>
// (the last: the compass marks one of the projectiles out)
class BossTrace {
public:
    // Follows the boss of a scene's boss introduction once it is there.
    void AfterFrame(const engine::World& world);

private:
    void Follow(const engine::World& world, game::ActorEnemy& boss);
    void Sample(const engine::World& world, game::ActorEnemy& boss, double now);
    void SampleMarks(const std::vector<const game::Projectile*>& shots, double now);
    void SampleRing(const engine::World& world, const engine::Vector3& bossAt, double now);

    engine::Ref<game::ActorEnemy> boss_;
    // Not followed again: its introduction keeps naming it after its fall.
    const game::ActorEnemy* fallenBoss_ = nullptr;
    int framesWithoutBoss_ = 0;
    engine::ScopedSubscription playerHit_;
    const void* tree_ = nullptr;
    bool undamageable_ = false;
    bool hidden_ = false;
    int hiddenFrames_ = 0;
    int hiddenUnderRing_ = 0;
    bool ringShown_ = false;
    engine::Vector3 ringAt_;
    double ringMovedAt_ = 0.0;
    int lines_ = 0;
    std::vector<const game::Projectile*> rocks_;
    engine::Ref<game::WaypointManager> waypoints_;
    std::vector<const game::Projectile*> marked_;
    std::vector<const game::Explosion*> blasts_;
    std::vector<const game::DamageArea*> areas_;
};

}  // namespace ashcamp

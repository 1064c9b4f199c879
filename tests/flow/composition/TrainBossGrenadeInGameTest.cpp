/*
 * Sets a train boss from the enemy pool against a camp player, moves the player once the grenade
 * is in the air, and compares the blast with the spot the player left. The fixture's helpers
 * search the world and the sound records for the grenade, the explosion and its sound, and the
 * test steps frames until they appear. The same body runs for each Step, which decides whether
 * damage and knockback are expected or must be absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/Combat.h"
#include "combat/effects/Explosion.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/projectiles/Projectile.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/composition/SessionFixture.h"

// The shipped train boss lobs a grenade at a player beyond its minigun's reach: the grenade
// flies to where the player stood at the throw and blows up there.

// Named apart from the other composition tests the build may compile beside it.
namespace game::train_boss_grenade_in_game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;
constexpr float kBlastRadius = 3.0F;
const engine::Vector3 kPlayerAt{0.0F, 0.0F, -6.0F};
// 15 m off: past the minigun, the windmill and the bomb rain, within the grenade's reach.
const engine::Vector3 kBossAt{0.0F, 0.0F, 9.0F};

// How far the player steps aside once the grenade is in the air, and whether the blast still
// catches the player there.
struct Step {
    const char* what;
    // Metres along x from where the player stood at the throw, which is also the distance from the
    // centre of the blast.
    float sideways;
    bool caught;
};

// GoogleTest finds this by argument-dependent lookup and prints the description as the parameter's
// value.
void PrintTo(const Step& step, std::ostream* out) {
    *out << step.what;
}

class TrainBossGrenade : public session_test::Session, public ::testing::WithParamInterface<Step> {
protected:
    bool GrenadeFlies() {
        // Looks for the name as a part of the object's name, so anything added around it does not
        // matter.
        return std::ranges::any_of(
            session->World().FindObjectsOfType<Projectile>(), [](const Projectile* shot) {
                return shot->gameObject()->Name().find("Projectile_TrainBossGrenade") !=
                       std::string::npos;
            });
    }
    // Null until something has exploded. The first one found is taken, so the test counts on the
    // grenade's being the only blast.
    const Explosion* Blast() {
        const auto blasts = session->World().FindObjectsOfType<Explosion>();
        return blasts.empty() ? nullptr : blasts.front();
    }
    bool ExplodeSoundAt(const engine::Vector3& at) {
        const auto& records = session->Host().SoundLibrary().Records();
        return std::ranges::any_of(records, [&](const engine::SoundRecord& record) {
            return record.key == "Sound grenadeExplode" &&
                   engine::Vector3::Distance(record.position, at) < 0.1F;
        });
    }
};

TEST_P(TrainBossGrenade, ItBlowsUpWhereThePlayerStoodAndCatchesOnlyAPlayerInsideItsRadius) {
    const Step& step = GetParam();
    PlayerBehaviour* player = CampPlayerAt(kPlayerAt, 50000);
    ASSERT_NE(player, nullptr);
    // The pool answers with a task, so frames have to run before the boss can be read from it.
    engine::Task<ActorEnemy*> taking =
        Project<IEnemyFacade>().Pool().TakeEnemy(EnemyType::TrainBoss, 1, kBossAt, {});
    ASSERT_TRUE(session->RunUntil([&] { return taking.IsDone(); }, 60, kFrame));
    ActorEnemy* boss = taking.Result();
    ASSERT_NE(boss, nullptr);
    // The target is set before the behaviour tree is enabled, so the tree has a player to act on
    // from its first step.
    boss->GetComponent<Combat>()->SetTarget(player);
    boss->GetComponent<engine::behaviour::BehaviourTreeComponent>()->EnableBehaviour();

    ASSERT_TRUE(session->RunUntil([&] { return GrenadeFlies(); }, 60 * 3, kFrame))
        << "a grenade thrown";
    // Read as soon as the grenade is seen and before the player is moved. A blast here and not at
    // the new place shows that the grenade does not follow its target.
    const engine::Vector3 stood = player->transform()->Position();
    const engine::Vector3 aside = stood + engine::Vector3{step.sideways, 0.0F, 0.0F};
    player->transform()->SetPosition(aside);
    // Taken after the throw, so damage from anything earlier does not count as the grenade's.
    const int health = player->CurrentHealth();

    ASSERT_TRUE(session->RunUntil([&] { return Blast() != nullptr; }, 60 * 3, kFrame))
        << "it blows up";
    const Explosion::Activation& blast = Blast()->LastActivation();
    EXPECT_LT(engine::Vector3::Distance(blast.position, stood), 0.1F) << "where the player stood";
    EXPECT_FLOAT_EQ(blast.radius, kBlastRadius);
    EXPECT_EQ(blast.owner, boss->GetComponent<IDamageable>());
    EXPECT_TRUE(ExplodeSoundAt(blast.position)) << "heard where it blew up";

    if (step.caught) {
        EXPECT_LT(player->CurrentHealth(), health);
        const DamageArgs& hit = player->LastDamageArgs();
        EXPECT_EQ(hit.damageType, DamageType::Explosive);
        EXPECT_FLOAT_EQ(hit.knockbackForce, 5.0F);
        // Half a second for the knockback to move the player. With the 1.5 m step, the distance
        // from the centre has to grow beyond 1.75 m.
        session->RunUntil([] { return false; }, 30, kFrame);
        EXPECT_GT(engine::Vector3::Distance(player->transform()->Position(), stood),
                  step.sideways + 0.25F)
            << "pushed away from the blast";
    } else {
        EXPECT_EQ(player->CurrentHealth(), health);
        EXPECT_LT(engine::Vector3::Distance(player->transform()->Position(), aside), 0.01F)
            << "not pushed";
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ability"));
}

// With a radius of 3, a step of 1.5 leaves the player inside the blast, while 3 + 1.5 = 4.5 puts
// the player 1.5 beyond its edge.
INSTANTIATE_TEST_SUITE_P(Steps, TrainBossGrenade,
                         ::testing::Values(Step{"a step aside stays inside the blast", 1.5F, true},
                                           Step{"a long step clears the blast", kBlastRadius + 1.5F,
                                                false}));

}  // namespace
}  // namespace game::train_boss_grenade_in_game

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorHealth.h"
#include "combat/actors/Combat.h"
#include "combat/actors/MachineGun.h"
#include "combat/damage/AttractEnemiesOnDeath.h"
#include "combat/damage/RagdollOnDeath.h"
#include "combat/effects/Explosion.h"
#include "combat/effects/LineExplosion.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/projectiles/BounceTrajectory.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/ShadowIndicator.h"
#include "economy/loot/LootDrop.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/composition/SessionFixture.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {
namespace {

using session_test::Session;

constexpr float kAbilityFrame = 1.0F / 60.0F;

// A shipped enemy kind, taken from the enemy pool in the camp at `distance` in front of the player
// and set on it, and what its ordinary tree shows the player once.
struct ShippedAbility {
    EnemyType enemy;
    float distance;
    const char* fires;
    std::function<bool(const engine::World&, const ActorHealth&)> seen;
};

// The shipped electric zombie, near, swings (its kind has the attack configuration); the shipped
// spitter, out of melee reach, lobs its spit with a shadow on the ground below it; the
// shipped exploder, near, swells and blows itself up: its own explosive hit kills it and its blast
// goes off.
TEST_F(Session, ShippedEnemiesUseTheirAbilitiesOnThePlayer) {
    PlayerBehaviour* player = CampPlayerAt(engine::Vector3::zero, 5000);
    ASSERT_NE(player, nullptr);

    const std::vector<ShippedAbility> abilities{
        {EnemyType::Electric, 1.2F, "the electric zombie swings at the player",
         [player](const engine::World&, const ActorHealth&) {
             return player->CurrentHealth() < 5000;
         }},
        {EnemyType::Spitter, 5.0F, "a spit flies, its shadow under it",
         [](const engine::World& world, const ActorHealth&) {
             return !world.FindObjectsOfType<Projectile>().empty() &&
                    !world.FindObjectsOfType<ShadowIndicator>().empty();
         }},
        {EnemyType::Exploder, 1.2F, "it blows itself up",
         [](const engine::World& world, const ActorHealth& health) {
             return !health.Alive() &&
                    health.LastDamageArgs().damageType == DamageType::Explosive &&
                    !world.FindObjectsOfType<Explosion>().empty();
         }},
    };
    for (const ShippedAbility& ability : abilities) {
        SCOPED_TRACE(ability.fires);
        engine::Task<ActorEnemy*> taking = Project<IEnemyFacade>().Pool().TakeEnemy(
            ability.enemy, 1, engine::Vector3{0.0F, 0.0F, ability.distance}, {});
        ASSERT_TRUE(session->RunUntil([&] { return taking.IsDone(); }, 60, kAbilityFrame));
        ActorEnemy* enemy = taking.Result();
        ASSERT_NE(enemy, nullptr);
        enemy->GetComponent<Combat>()->SetTarget(player);
        enemy->GetComponent<engine::behaviour::BehaviourTreeComponent>()->EnableBehaviour();
        const ActorHealth& health = *enemy->GetComponent<ActorHealth>();

        EXPECT_TRUE(session->RunUntil([&] { return ability.seen(session->World(), health); },
                                      60 * 8, kAbilityFrame))
            << ability.fires;
        if (health.Alive()) {
            Project<IEnemyFacade>().Pool().Put(enemy);
        }
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ability"));
}

// The shipped jumper leaps at the player: it is seen in the air and lands within reach. The
// shipped ShoppingMall boss hooks the player in and strikes critically; below half health its
// other tree throws its floating weapon and sends homing skulls, each marked on the screen's
// edge while it flies and no longer once it is gone.
TEST_F(Session, TheJumperLeapsAndTheShoppingMallBossHooksThenThrowsBelowHalfHealth) {
    PlayerBehaviour* player = CampPlayerAt(engine::Vector3::zero, 50000);
    ASSERT_NE(player, nullptr);
    const auto take = [&](EnemyType type, float distance) -> ActorEnemy* {
        engine::Task<ActorEnemy*> taking = Project<IEnemyFacade>().Pool().TakeEnemy(
            type, 1, engine::Vector3{0.0F, 0.0F, distance}, {});
        if (!session->RunUntil([&] { return taking.IsDone(); }, 60, kAbilityFrame)) {
            return nullptr;
        }
        ActorEnemy* enemy = taking.Result();
        if (enemy != nullptr) {
            enemy->GetComponent<Combat>()->SetTarget(player);
            enemy->GetComponent<engine::behaviour::BehaviourTreeComponent>()->EnableBehaviour();
        }
        return enemy;
    };
    const auto flying = [&](const std::string& name) {
        for (const Projectile* shot : session->World().FindObjectsOfType<Projectile>()) {
            if (shot->gameObject()->Name().find(name) != std::string::npos) {
                return true;
            }
        }
        return false;
    };

    ActorEnemy* jumper = take(EnemyType::Jumper, 6.0F);
    ASSERT_NE(jumper, nullptr);
    EXPECT_TRUE(session->RunUntil([&] { return jumper->transform()->Position().y > 0.5F; }, 60 * 6,
                                  kAbilityFrame))
        << "it leaps";
    EXPECT_TRUE(session->RunUntil([&] { return jumper->transform()->Position().y < 0.05F; }, 60 * 2,
                                  kAbilityFrame));
    EXPECT_LT(engine::Vector3::Distance(jumper->transform()->Position(), engine::Vector3::zero),
              3.2F)
        << "beside the player";
    Project<IEnemyFacade>().Pool().Put(jumper);

    ActorEnemy* boss = take(EnemyType::ShoppingMallBoss, 8.0F);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(session->RunUntil(
        [&] {
            const DamageArgs& last = player->LastDamageArgs();
            return last.damageSoundType == DamageSoundType::HookPullAbility && last.criticalDamage;
        },
        60 * 10, kAbilityFrame))
        << "hooked and struck";
    EXPECT_LT(
        engine::Vector3::Distance(player->transform()->Position(), boss->transform()->Position()),
        2.5F)
        << "pulled in";

    auto& health = *boss->GetComponent<ActorHealth>();
    health.TakeDamage(DamageArgs(health.MaxHealth() * 6 / 10, player, &health));
    ASSERT_TRUE(health.Alive());
    player->transform()->SetPosition(boss->transform()->Position() +
                                     engine::Vector3{0.0F, 0.0F, -8.0F});
    EXPECT_TRUE(session->RunUntil([&] { return flying("Projectile_FloatingWeapon"); }, 60 * 10,
                                  kAbilityFrame))
        << "the weapon thrown";
    EXPECT_TRUE(
        session->RunUntil([&] { return flying("Projectile_Skull"); }, 60 * 15, kAbilityFrame))
        << "a skull sent";
    IWaypointManager* waypoints = Project<IWaypointManagerProvider>().WaypointManager();
    ASSERT_NE(waypoints, nullptr);
    // The marks on skulls, and how many of them mark a skull that no longer flies.
    const auto skullMarks = [&] {
        std::pair<std::size_t, std::size_t> marks{0, 0};
        for (const TrackedWaypoint& mark : waypoints->TrackedWaypoints()) {
            const engine::Transform* target = mark.waypointTransform.Get();
            if (target != nullptr &&
                target->gameObject()->Name().find("Projectile_Skull") != std::string::npos) {
                ++marks.first;
                marks.second += target->gameObject()->ActiveInHierarchy() ? 0 : 1;
            }
        }
        return marks;
    };
    EXPECT_GE(skullMarks().first, 1U) << "the skull is marked";
    bool stale = false;
    session->RunUntil(
        [&] {
            stale = stale || skullMarks().second > 0;
            return false;
        },
        60 * 7, kAbilityFrame);
    EXPECT_FALSE(stale) << "a mark outlived its skull";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ability"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Hook"));
}

// The shipped train boss, out of reach, first turns its windmill: it vanishes to the arena's
// fixed spot, spreads a fan of line telegraphs and blasts along every line; it rains bouncing bombs
// around the player and sprays its minigun at it. Each of its attacks is seen at least once in one
// fight.
TEST_F(Session, TheTrainBossTurnsItsWindmillOfLineBlastsAndSpraysItsMinigun) {
    PlayerBehaviour* player = CampPlayerAt(engine::Vector3{0.0F, 0.0F, -6.0F}, 500000);
    ASSERT_NE(player, nullptr);
    engine::Task<ActorEnemy*> taking = Project<IEnemyFacade>().Pool().TakeEnemy(
        EnemyType::TrainBoss, 1, engine::Vector3{0.0F, 0.0F, 3.0F}, {});
    ASSERT_TRUE(session->RunUntil([&] { return taking.IsDone(); }, 60, kAbilityFrame));
    ActorEnemy* boss = taking.Result();
    ASSERT_NE(boss, nullptr);
    boss->GetComponent<Combat>()->SetTarget(player);
    boss->GetComponent<engine::behaviour::BehaviourTreeComponent>()->EnableBehaviour();
    const MachineGun& gun = *boss->GetComponent<MachineGun>();

    struct Attack {
        const char* seen;
        std::function<bool()> fired;
        bool met = false;
    };
    std::vector<Attack> attacks{
        {"it teleports to the arena's fixed spot",
         [&] {
             return engine::Vector3::Distance(boss->transform()->Position(),
                                              engine::Vector3{0.0F, 1.0F, 0.0F}) < 0.01F;
         }},
        {"a fan of line telegraphs turns around it",
         [&] { return session->World().FindObjectsOfType<DamageLineIndicator>().size() >= 4; }},
        {"the lines blast",
         [&] { return !session->World().FindObjectsOfType<LineExplosion>().empty(); }},
        {"bombs rain on bouncing flights",
         [&] { return !session->World().FindObjectsOfType<BounceTrajectory>().empty(); }},
        {"the minigun fires", [&] { return gun.ShotSoundRunning(); }},
        {"its spray hits the player",
         [&] {
             return player->LastDamageArgs().damageSoundType == DamageSoundType::SpreadFireDamage;
         }},
    };
    const auto allMet = [&] {
        bool all = true;
        for (Attack& attack : attacks) {
            attack.met = attack.met || attack.fired();
            all = all && attack.met;
        }
        return all;
    };
    session->RunUntil(allMet, 60 * 40, kAbilityFrame);
    for (const Attack& attack : attacks) {
        EXPECT_TRUE(attack.met) << attack.seen;
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ability"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Windmill"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Spreadfire"));
}

// Shipped enemies from the camp's enemy pool, 6 m in front of the origin, and how they die.
struct CampEnemies {
    GameSession& session;
    IEnemyFacade& enemies;

    ActorEnemy* Take(EnemyType kind) const {
        engine::Task<ActorEnemy*> taking =
            enemies.Pool().TakeEnemy(kind, 1, engine::Vector3{0.0F, 0.0F, 6.0F}, {});
        return session.RunUntil([&] { return taking.IsDone(); }, 60, kAbilityFrame)
                   ? taking.Result()
                   : nullptr;
    }
    static void Kill(ActorEnemy& enemy, PlayerBehaviour* by) {
        auto& health = *enemy.GetComponent<ActorHealth>();
        health.TakeDamage(
            DamageArgs(health.MaxHealth() * 2, by, &health, 0.0F, 3.0F, engine::Vector3::zero));
    }
    static engine::Rigidbody* Hips(const ActorEnemy& enemy) {
        engine::Rigidbody* hips = nullptr;
        for (engine::Rigidbody* body :
             enemy.gameObject()->GetComponentsInChildren<engine::Rigidbody>()) {
            hips = body->gameObject()->Name() == "Hips" ? body : hips;
        }
        return hips;
    }
    void Run(float seconds) const {
        session.RunUntil([] { return false; }, static_cast<int>(seconds * 60.0F), kAbilityFrame);
    }
};

// The shipped jumper's death is a ragdoll of its own: its hips fall solid, its model sinks and
// the pool takes the body back about 8.3 s later, whole for its next life. A jumper put away
// mid-fall, as a cleared hub does, is not put away again by that fall in its next life.
TEST_F(Session, TheShippedJumperFallsAsARagdollAndComesBackWholeAndOnlyOnce) {
    // Out of the jumper's sight and out of the player's reach.
    PlayerBehaviour* player = CampPlayerAt(engine::Vector3{0.0F, 0.0F, -15.0F}, 5000);
    ASSERT_NE(player, nullptr);
    const CampEnemies camp{*session, Project<IEnemyFacade>()};

    ActorEnemy* jumper = camp.Take(EnemyType::Jumper);
    ASSERT_NE(jumper, nullptr);
    engine::Rigidbody* hips = CampEnemies::Hips(*jumper);
    ASSERT_NE(hips, nullptr);
    auto& hipsCollider = *hips->GetComponent<engine::Collider>();
    const engine::Vector3 hipsAt = hips->transform()->LocalPosition();
    const auto& ragdoll = *jumper->GetComponent<RagdollOnDeath>();

    CampEnemies::Kill(*jumper, player);
    EXPECT_TRUE(ragdoll.IsActive());
    EXPECT_FALSE(hips->IsKinematic()) << "the hips fall";
    EXPECT_FALSE(hipsCollider.IsTrigger()) << "solid, on the ground";
    camp.Run(8.0F);
    EXPECT_TRUE(jumper->gameObject()->ActiveSelf()) << "still sinking";
    camp.Run(0.5F);
    EXPECT_FALSE(jumper->gameObject()->ActiveSelf()) << "back in the pool";

    ASSERT_EQ(camp.Take(EnemyType::Jumper), jumper) << "the same body, handed out again";
    EXPECT_LT(engine::Vector3::Distance(hips->transform()->LocalPosition(), hipsAt), 1e-4F);
    EXPECT_TRUE(hips->IsKinematic());
    EXPECT_TRUE(hipsCollider.IsTrigger());
    EXPECT_FALSE(ragdoll.IsActive());

    CampEnemies::Kill(*jumper, player);
    camp.Run(2.0F);
    Project<IEnemyFacade>().Pool().Put(jumper);
    ASSERT_EQ(camp.Take(EnemyType::Jumper), jumper);
    EXPECT_LT(engine::Vector3::Distance(hips->transform()->LocalPosition(), hipsAt), 1e-4F);
    camp.Run(9.0F);
    EXPECT_TRUE(jumper->gameObject()->ActiveSelf()) << "its old fall put it away again";
    EXPECT_TRUE(jumper->GetComponent<ActorHealth>()->Alive());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[Behaviour]"));
}

// The shipped train boss's death ragdolls its hips alone: its minigun's body waits, hidden and
// held, in the hand of its model, where it lies through the fall and the pool's hand-out.
TEST_F(Session, TheShippedTrainBossFallsOnItsHipsAndLeavesItsMinigunInItsHand) {
    PlayerBehaviour* player = CampPlayerAt(engine::Vector3{0.0F, 0.0F, -15.0F}, 5000);
    ASSERT_NE(player, nullptr);
    const CampEnemies camp{*session, Project<IEnemyFacade>()};
    ActorEnemy* boss = camp.Take(EnemyType::TrainBoss);
    ASSERT_NE(boss, nullptr);
    engine::Rigidbody* hips = CampEnemies::Hips(*boss);
    ASSERT_NE(hips, nullptr);
    const engine::Rigidbody* gun = boss->GetComponent<MachineGun>()->weaponRigidbody.Get();
    ASSERT_NE(gun, nullptr);
    const engine::Transform* hand = gun->transform()->Parent();
    ASSERT_NE(hand, nullptr);
    const engine::Vector3 held = gun->transform()->LocalPosition();

    CampEnemies::Kill(*boss, player);
    camp.Run(2.0F);
    EXPECT_FALSE(hips->IsKinematic()) << "the hips fall";
    EXPECT_LT(hips->transform()->Position().y, 0.5F) << "down on the ground";
    EXPECT_TRUE(gun->IsKinematic());
    EXPECT_FALSE(gun->gameObject()->ActiveSelf());
    EXPECT_EQ(gun->transform()->Parent(), hand);
    EXPECT_LT(engine::Vector3::Distance(gun->transform()->LocalPosition(), held), 1e-4F);

    camp.Run(7.0F);
    ASSERT_FALSE(boss->gameObject()->ActiveSelf()) << "back in the pool";
    ASSERT_EQ(camp.Take(EnemyType::TrainBoss), boss);
    EXPECT_TRUE(gun->IsKinematic());
    EXPECT_EQ(gun->transform()->Parent(), hand);
    EXPECT_LT(engine::Vector3::Distance(gun->transform()->LocalPosition(), held), 1e-4F);
}

// A shipped enemy's loot is thrown up from inside its falling hips: the drops rise as they would
// alone, and the hips stay down with the body until it settles. The exploder's body stands
// through its explode clip and is not carried off by the loot thrown up from inside it.
TEST_F(Session, ShippedEnemiesKilledWithTheirLootKeepTheirHipsOnTheGround) {
    PlayerBehaviour* player = CampPlayerAt(engine::Vector3{0.0F, 0.0F, -15.0F}, 5000);
    ASSERT_NE(player, nullptr);
    const CampEnemies camp{*session, Project<IEnemyFacade>()};
    for (const EnemyType kind : {EnemyType::Walker, EnemyType::Jumper, EnemyType::Tank,
                                 EnemyType::Spitter, EnemyType::Electric, EnemyType::Exploder}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ActorEnemy* enemy = camp.Take(kind);
        ASSERT_NE(enemy, nullptr);
        const engine::Rigidbody* hips = CampEnemies::Hips(*enemy);
        ASSERT_NE(hips, nullptr);

        CampEnemies::Kill(*enemy, player);
        const float standing = hips->transform()->Position().y;
        float highestHips = standing;
        float highestLoot = 0.0F;
        const auto watch = [&] {
            highestHips = std::max(highestHips, hips->transform()->Position().y);
            for (const LootDrop* drop : session->World().FindObjectsOfType<LootDrop>()) {
                highestLoot = std::max(highestLoot, drop->transform()->Position().y);
            }
            return false;
        };
        session->RunUntil(watch, 60 * 5, kAbilityFrame);

        EXPECT_GT(highestLoot, 10.0F) << "its loot flew up";
        EXPECT_LT(highestHips - standing, 1.0F) << "its hips stayed down";
        camp.Run(4.0F);  // the body goes back to the pool, the loot lies
    }
}

// Shipped zombies crowding the player shove each other and the player; each still stands on its
// feet where it walks: none tips over or is lifted off the ground by the crowd.
TEST_F(Session, ShippedEnemiesCrowdingThePlayerStayUprightOnTheGround) {
    const engine::Vector3 centre{0.0F, 0.0F, -15.0F};
    PlayerBehaviour* player = CampPlayerAt(centre, 1'000'000);
    ASSERT_NE(player, nullptr);
    std::vector<ActorEnemy*> crowd;
    for (int i = 0; i < 12; ++i) {
        const EnemyType kind =
            std::array{EnemyType::Walker, EnemyType::Tank, EnemyType::Electric}[i % 3];
        const float angle = static_cast<float>(i) * 0.52F;
        const engine::Vector3 at =
            centre + engine::Vector3{std::cos(angle) * 1.5F, 0.0F, std::sin(angle) * 1.5F};
        engine::Task<ActorEnemy*> taking =
            Project<IEnemyFacade>().Pool().TakeEnemy(kind, 1, at, {});
        ASSERT_TRUE(session->RunUntil([&] { return taking.IsDone(); }, 60, kAbilityFrame));
        ActorEnemy* enemy = taking.Result();
        ASSERT_NE(enemy, nullptr);
        enemy->Health()->SetMaxHealth(1'000'000);
        enemy->Combat()->Notify(player);
        crowd.push_back(enemy);
    }
    float leastUpright = 1.0F;
    float highest = 0.0F;
    session->RunUntil(
        [&] {
            for (const ActorEnemy* enemy : crowd) {
                const engine::Transform& body = *enemy->transform();
                leastUpright =
                    std::min(leastUpright, engine::Vector3::Dot(body.Up(), engine::Vector3::up));
                highest = std::max(highest, body.Position().y - centre.y);
            }
            return false;
        },
        60 * 8, kAbilityFrame);
    EXPECT_GT(leastUpright, 0.9999F) << "none tipped";
    EXPECT_LT(highest, 0.2F) << "none lifted";
    EXPECT_GT(player->CurrentHealth(), 0);
}

// The camp yard's scrap car: its crash rouses the zombies within 10 m of it: they notice it and
// show on the compass; one farther off stays as it was.
TEST_F(Session, TheCrashOfTheCampsScrapCarRousesTheZombiesWithinTenMetres) {
    // Out of the walkers' own sight.
    PlayerBehaviour* player = CampPlayerAt(engine::Vector3{0.0F, 0.0F, -20.0F}, 5000);
    ASSERT_NE(player, nullptr);
    const auto calling = session->World().FindObjectsOfType<AttractEnemiesOnDeath>();
    ASSERT_EQ(calling.size(), 1U) << "the yard's scrap car alone calls the zombies";
    engine::GameObject* crashed = calling.front()->gameObject();
    ASSERT_EQ(crashed->Name(), "ScrapCar");
    const engine::Vector3 car = crashed->transform()->Position();
    struct Zombie {
        engine::Vector3 at;
        bool roused;
        ActorEnemy* walker = nullptr;
        int notices = 0;
        engine::ScopedSubscription noticing;
    };
    std::vector<Zombie> zombies;
    zombies.push_back({car + engine::Vector3{0.0F, 0.0F, 6.0F}, true, nullptr, 0, {}});
    zombies.push_back({car + engine::Vector3{8.0F, 0.0F, 0.0F}, true, nullptr, 0, {}});
    zombies.push_back({car + engine::Vector3{12.0F, 0.0F, 0.0F}, false, nullptr, 0, {}});
    for (Zombie& zombie : zombies) {
        engine::Task<ActorEnemy*> taking =
            Project<IEnemyFacade>().Pool().TakeEnemy(EnemyType::Walker, 1, zombie.at, {});
        ASSERT_TRUE(session->RunUntil([&] { return taking.IsDone(); }, 60, kAbilityFrame));
        zombie.walker = taking.Result();
        ASSERT_NE(zombie.walker, nullptr);
        zombie.noticing = engine::ScopedSubscription(
            zombie.walker->GetComponent<Combat>()->OnNotified(), [&zombie] { ++zombie.notices; });
    }
    session->RunUntil([] { return false; }, 10, kAbilityFrame);
    IWaypointManager* waypoints = Project<IWaypointManagerProvider>().WaypointManager();
    ASSERT_NE(waypoints, nullptr);
    const auto marked = [&](const ActorEnemy& walker) {
        for (const TrackedWaypoint& mark : waypoints->TrackedWaypoints()) {
            if (mark.waypointTransform.Get() == walker.transform()) {
                return true;
            }
        }
        return false;
    };

    auto& health = *crashed->GetComponent<IActorHealth>();
    health.TakeDamage(DamageArgs(health.MaxHealth(), player, &health));
    ASSERT_FALSE(health.Alive());
    // Its crash ends with its death clip.
    ASSERT_TRUE(session->RunUntil([&] { return !crashed->ActiveSelf(); }, 60 * 2, kAbilityFrame));
    session->RunUntil([] { return false; }, 2, kAbilityFrame);
    for (const Zombie& zombie : zombies) {
        SCOPED_TRACE(zombie.at.x + zombie.at.z);
        EXPECT_EQ(zombie.notices, zombie.roused ? 1 : 0);
        EXPECT_EQ(marked(*zombie.walker), zombie.roused);
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "AttractEnemiesOnDeath"));
}

// A bolt that hits the shipped walker stays stuck in its hips for the rest of its life; a second
// finds no free bone, and the walker's return to the pool frees the bone again.
TEST_F(Session, ABoltStaysStuckInTheShippedWalkerUntilItGoesBackToThePool) {
    PlayerBehaviour* player = CampPlayerAt(engine::Vector3::zero, 5000);
    ASSERT_NE(player, nullptr);
    engine::Task<ActorEnemy*> taking = Project<IEnemyFacade>().Pool().TakeEnemy(
        EnemyType::Walker, 1, engine::Vector3{0.0F, 0.0F, 6.0F}, {});
    ASSERT_TRUE(session->RunUntil([&] { return taking.IsDone(); }, 60, kAbilityFrame));
    ActorEnemy* walker = taking.Result();
    ASSERT_NE(walker, nullptr);
    const engine::TemplateParseResult bolt =
        engine::ParseTemplate(R"({"objects": [{"name": "Bolt"}]})", "Bolt.json", {});
    ASSERT_TRUE(bolt.Ok()) << bolt.error;
    engine::Transform* hips = nullptr;
    for (int i = 0; i < walker->transform()->ChildCount(); ++i) {
        engine::Transform* child = walker->transform()->GetChild(i);
        if (child->gameObject()->Name() == "Hips") {
            hips = child;
        }
    }
    ASSERT_NE(hips, nullptr);
    const auto bolts = [&] {
        std::size_t stuck = 0;
        for (int i = 0; i < hips->ChildCount(); ++i) {
            const std::string& name = hips->GetChild(i)->gameObject()->Name();
            stuck += name.find("Bolt") != std::string::npos ? 1 : 0;
        }
        return stuck;
    };

    auto& health = *walker->GetComponent<ActorHealth>();
    health.TakeDamage(DamageArgs(1, player, &health, 0.0F, 0.0F, {}, bolt.value));
    EXPECT_EQ(bolts(), 1U) << "stuck in the hips";
    health.TakeDamage(DamageArgs(1, player, &health, 0.0F, 0.0F, {}, bolt.value));
    EXPECT_EQ(bolts(), 1U) << "no second free bone";
    health.TakeDamage(DamageArgs(1, player, &health));
    EXPECT_EQ(bolts(), 1U) << "a hit without a projectile leaves nothing";

    Project<IEnemyFacade>().Pool().Put(walker);
    session->RunUntil([] { return false; }, 2, kAbilityFrame);
    EXPECT_EQ(bolts(), 0U) << "freed for the next life";
}

}  // namespace
}  // namespace game

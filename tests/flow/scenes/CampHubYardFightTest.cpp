#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "audiofx/camera/CameraBehaviour.h"
#include "audiofx/vfx/ParticleController.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorLocomotion.h"
#include "combat/actors/ActorStunnable.h"
#include "combat/actors/DropLootOnDeath.h"
#include "combat/actors/IActorStats.h"
#include "combat/actors/ICombat.h"
#include "combat/effects/DamageArea.h"
#include "combat/enemies/EnemySpawner2.h"
#include "combat/enemies/IEnemyCombatService.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyRegistryService.h"
#include "combat/enemies/IEnemyServices.h"
#include "combat/enemies/SpawnEnemiesInWaves.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "combat/projectiles/IProjectilePool.h"
#include "combat/projectiles/Projectile.h"
#include "config/IConfigsService.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "economy/loot/EquipmentLootDrop.h"
#include "economy/loot/LootDrop.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/camera/Camera.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/scenes/HubStage.h"

namespace game {
namespace {

constexpr engine::LayerMask kChargeStopLayer = engine::LayerBit(17);
constexpr const char* kChargeDustId = "88296528-7b5c-4a12-bba9-0c94994d69b7";
// In the yard's defend zone, a few steps from both wave spawn points.
const engine::Vector3 kInTheDefendZone{-2.0F, 0.0F, -14.0F};

// The shipped camp with its yard: fences, two wave spawn points, the waves and the yard's own
// walker. The player stands in the yard, between the spawn points and the south fence.
class CampHubYardFight : public session_test::HubStage {
protected:
    void SetUp() override {
        StoreHubPlayer({"9a70fb47-9290-4312-b302-65202970b5a4"});  // past the garage door
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        // The camp's survivor wanders on the same random numbers; set aside and seeded once the
        // camp stands, the fight's draws follow the seed alone, however long the camp took.
        auto* survivor = session->World().FindObjectOfType<ActorLocomotion>();
        ASSERT_NE(survivor, nullptr);
        survivor->gameObject()->SetActive(false);
        engine::Random::InitState(47);
        player = PlayerBehaviour::Instance();
        ASSERT_NE(player, nullptr);
        auto* cameraBehaviour = dynamic_cast<CameraBehaviour*>(ICameraBehaviour::Instance());
        ASSERT_TRUE(cameraBehaviour != nullptr && cameraBehaviour->Camera() != nullptr);
        cameraChild = cameraBehaviour->Camera()->transform();
        health = dynamic_cast<IActorHealth*>(Project<IPlayerGameplayFacade>().GetPlayer());
        ASSERT_NE(health, nullptr);
    }
    void HoldFire(bool hold) {
        auto* combat = player->GetPlugin<IPlayerCombatPlugin>();
        ASSERT_NE(combat, nullptr);
        combat->SetCombatEnabled(!hold);
    }
    std::vector<ActorEnemy*> Alive() {
        std::vector<ActorEnemy*> alive;
        for (const auto& enemy : Project<IEnemyFacade>().Registry().Enemies()) {
            if (enemy.Get() != nullptr && enemy->Alive()) {
                alive.push_back(enemy.Get());
            }
        }
        return alive;
    }
    ActorEnemy* Take(EnemyType type, const engine::Vector3& at) {
        engine::Task<ActorEnemy*> take = Project<IEnemyFacade>().Pool().TakeEnemy(type, 1, at, {});
        if (!session->RunUntil([&] { return take.IsCompleted(); }, 120, kFrame)) {
            return nullptr;
        }
        return take.Result();
    }
    // How fast the body's limbs fly sideways, away from `origin`; the fastest one.
    static float LimbSpeedAwayFrom(const ActorEnemy& enemy, const engine::Vector3& origin) {
        float fastest = 0.0F;
        for (const engine::Rigidbody* limb :
             enemy.gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
            if (limb->gameObject() == enemy.gameObject()) {
                continue;
            }
            engine::Vector3 away = limb->transform()->Position() - origin;
            away.y = 0.0F;
            fastest = std::max(fastest, engine::Vector3::Dot(limb->Velocity(), away.Normalized()));
        }
        return fastest;
    }
    // The drops lying in the world, not collected.
    std::vector<LootDrop*> LyingDrops() {
        std::vector<LootDrop*> lying;
        for (LootDrop* drop : session->World().FindObjectsOfType<LootDrop>(false)) {
            if (drop->gameObject()->ActiveInHierarchy()) {
                lying.push_back(drop);
            }
        }
        return lying;
    }
    // The shipped charge effect playing on the tank, or none.
    static ParticleController* ChargeEffectOn(const ActorEnemy& tank) {
        for (ParticleController* effect :
             tank.gameObject()->GetComponentsInChildren<ParticleController>(false)) {
            if (effect->id == kChargeDustId && effect->ParticleSystem()->IsPlaying()) {
                return effect;
            }
        }
        return nullptr;
    }
    int ActiveLines() {
        int lines = 0;
        for (DamageLineIndicator* line :
             session->World().FindObjectsOfType<DamageLineIndicator>(false)) {
            lines += line->gameObject()->ActiveInHierarchy() ? 1 : 0;
        }
        return lines;
    }

    engine::Transform* cameraChild = nullptr;
    IActorHealth* health = nullptr;
};

// A walker beside the player swings at it on "Attack"; a tank alerted just inside the yard
// shows its target line and arrow, charges into the fence and is stunned; the player's weapon
// and hits on the player's behalf end them, each death announced once, sounded, and the body
// back in the pool; a tank's death pushes its ragdoll away from the blow and shakes the camera,
// which comes back to rest.
TEST_F(CampHubYardFight, AWalkerSwingsAtThePlayerAndATankChargesIntoTheYardFenceAndIsStunned) {
    ASSERT_NO_FATAL_FAILURE(HoldFire(true));
    IPlayerGameplayFacade& gameplay = Project<IPlayerGameplayFacade>();
    const engine::Vector3 at = gameplay.GetPlayerPosition();
    const engine::Vector3 rest = cameraChild->LocalPosition();
    const int startHealth = health->CurrentHealth();
    int deaths = 0;
    const engine::ScopedSubscription counting(Project<IEnemyFacade>().Combat().OnEnemyDeath(),
                                              [&](IEnemy&) { ++deaths; });

    ActorEnemy* walker = Take(EnemyType::Walker, at + engine::Vector3{1.6F, 0.0F, 0.0F});
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->Stats()->Level(), 1);
    EXPECT_EQ(walker->Health()->MaxHealth(), 50);
    EXPECT_EQ(walker->Stats()->GetDamage(1.0F), 10);
    ASSERT_TRUE(
        session->RunUntil([&] { return health->CurrentHealth() < startHealth; }, 60 * 8, kFrame))
        << "the walker's swing lands";
    EXPECT_EQ(startHealth - health->CurrentHealth(), 10);
    EXPECT_EQ(walker->Combat()->Target(), gameplay.GetPlayer());

    // Just inside the yard's north fence, the player within charging range beyond it.
    ActorEnemy* tank = Take(EnemyType::Tank, {at.x + 0.9F, 0.0F, -9.95F});
    ASSERT_NE(tank, nullptr);
    tank->Combat()->Notify(gameplay.GetPlayer());
    auto* stunnable = tank->GetComponent<ActorStunnable>();
    ASSERT_NE(stunnable, nullptr);
    bool lineShown = false;
    engine::Ref<ParticleController> chargeEffect;
    ASSERT_TRUE(session->RunUntil(
        [&] {
            lineShown = lineShown || ActiveLines() >= 2;
            if (chargeEffect.Get() == nullptr) {
                chargeEffect = ChargeEffectOn(*tank);
            }
            return stunnable->IsStunned();
        },
        60 * 8, kFrame))
        << "the charge ends stunned";
    EXPECT_TRUE(lineShown) << "the charge shows its target line and the arrow";
    ASSERT_NE(chargeEffect.Get(), nullptr) << "the charge effect rides on the tank";
    EXPECT_FALSE(chargeEffect->gameObject()->ActiveSelf()) << "back in its pool at the fence";
    const engine::Transform& t = *tank->transform();
    EXPECT_FALSE(engine::PhysicsWorld::Of(session->World())
                     ->OverlapSphere(t.Position() + t.Forward(), 0.8F, kChargeStopLayer)
                     .empty())
        << "at the fence";
    Frames(60);
    EXPECT_TRUE(stunnable->IsStunned()) << "for its stun time";
    ASSERT_TRUE(session->RunUntil([&] { return !stunnable->IsStunned(); }, 60 * 2, kFrame));

    const int sounds = Played("Sound zombieDeath");
    ASSERT_NO_FATAL_FAILURE(HoldFire(false));
    ASSERT_TRUE(session->RunUntil([&] { return !walker->Alive(); }, 60 * 10, kFrame))
        << "the player's weapon kills the walker";
    Project<IDamageFacade>().ApplyDamage(
        DamageArgs(1000000, gameplay.GetPlayer(), tank->Damageable(), 0.0F, 3.0F, at));
    float farthest = 0.0F;
    float pushed = 0.0F;
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        farthest =
            std::max(farthest, engine::Vector3::Distance(cameraChild->LocalPosition(), rest));
        pushed = std::max(pushed, LimbSpeedAwayFrom(*tank, at));
    }
    EXPECT_GT(farthest, 1e-4F) << "the tank's death shakes the camera";
    EXPECT_GT(pushed, 0.1F) << "its ragdoll is pushed away from the blow";
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(Played("Sound zombieDeath"), sounds + 2);
    ASSERT_TRUE(session->RunUntil(
        [&] { return !walker->gameObject()->ActiveSelf() && !tank->gameObject()->ActiveSelf(); },
        60 * 10, kFrame))
        << "both back in the pool";
    EXPECT_LT(engine::Vector3::Distance(cameraChild->LocalPosition(), rest), 1e-3F);
    EXPECT_EQ(deaths, 2) << "once each";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "not found"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[Behaviour]"));
}

// A tank killed in the middle of its charge stops its charge effect, which stays behind where
// it died, fades and goes back to its pool, while the body goes to its own.
TEST_F(CampHubYardFight, ATankKilledMidChargeStopsItsChargeEffect) {
    ASSERT_NO_FATAL_FAILURE(HoldFire(true));
    IPlayerGameplayFacade& gameplay = Project<IPlayerGameplayFacade>();
    const engine::Vector3 at = gameplay.GetPlayerPosition();
    ActorEnemy* tank = Take(EnemyType::Tank, {at.x + 0.9F, 0.0F, -9.95F});
    ASSERT_NE(tank, nullptr);
    tank->Combat()->Notify(gameplay.GetPlayer());
    engine::Ref<ParticleController> effect;
    ASSERT_TRUE(session->RunUntil(
        [&] {
            effect = ChargeEffectOn(*tank);
            return effect.Get() != nullptr;
        },
        60 * 8, kFrame))
        << "the charge effect rides on the tank";
    engine::ParticleSystem* dust = effect->ParticleSystem();
    ASSERT_NE(dust, nullptr);
    EXPECT_TRUE(dust->IsEmitting());

    Project<IDamageFacade>().ApplyDamage(
        DamageArgs(1000000, gameplay.GetPlayer(), tank->Damageable(), 0.0F, 0.0F, at));
    Frames(1);
    EXPECT_FALSE(tank->Alive());
    ASSERT_NE(effect.Get(), nullptr);
    EXPECT_FALSE(dust->IsEmitting()) << "stopped at the death";
    EXPECT_NE(effect->transform()->Parent(), tank->transform()) << "left behind";
    EXPECT_TRUE(
        session->RunUntil([&] { return !effect->gameObject()->ActiveSelf(); }, 60 * 2, kFrame))
        << "it fades and goes back to its pool";
    EXPECT_TRUE(
        session->RunUntil([&] { return !tank->gameObject()->ActiveSelf(); }, 60 * 10, kFrame));
    EXPECT_EQ(ChargeEffectOn(*tank), nullptr);
}

// The yard's waves, begun by its defend zone as the player steps back into the yard after its
// popup: two at a time, walkers and tanks, each hunting the player and closing in over the
// camp's grid, until four came. Wave enemies drop
// nothing, the yard's own walker its loot table; once the bodies are back in the pool the
// registry is empty.
TEST_F(CampHubYardFight, TheYardWavesSendFourHuntersThatDropNothingAndThenStop) {
    ASSERT_NO_FATAL_FAILURE(HoldFire(true));
    auto* waves = Named<SpawnEnemiesInWaves>("YardWaves");
    auto* yardWalker = Named<EnemySpawner2>("YardWalker");
    ASSERT_NE(waves, nullptr);
    ASSERT_NE(yardWalker, nullptr);
    IPlayerGameplayFacade& gameplay = Project<IPlayerGameplayFacade>();
    struct Death {
        EnemyType type;
        bool own;       // the yard's own walker
        bool lootOn;    // its loot part still listens
        int drops = 0;  // drops lying in the world half a second later
        int scrap = 0;  // of them, pieces of scrap
    };
    std::vector<Death> deaths;
    const engine::ScopedSubscription counting(
        Project<IEnemyFacade>().Combat().OnEnemyDeath(), [&](IEnemy& enemy) {
            auto* actor = dynamic_cast<ActorEnemy*>(&enemy);
            bool own = false;
            for (const auto& spawned : yardWalker->SpawnedActors()) {
                own = own || spawned.Get() == actor->GetActorView();
            }
            const auto* loot = actor->GetComponent<DropLootOnDeath>();
            deaths.push_back({actor->Type(), own, loot != nullptr && loot->Enabled()});
        });

    ASSERT_NO_FATAL_FAILURE(HoldTheYard(kInTheDefendZone));
    EXPECT_TRUE(waves->IsActivated()) << "the zone begins the waves";
    int hunted = 0;
    int closedIn = 0;
    const auto toPlayer = [&](const ActorEnemy& enemy) {
        return engine::Vector3::Distance(enemy.transform()->Position(),
                                         gameplay.GetPlayerPosition());
    };
    std::map<ActorEnemy*, float> firstSeenAt;  // its distance to the player when first seen
    while (deaths.size() < 5) {
        ASSERT_TRUE(session->RunUntil([&] { return !Alive().empty(); }, 60 * 4, kFrame))
            << waves->SpawnedCount() << " spawned";
        for (ActorEnemy* enemy : Alive()) {
            firstSeenAt.try_emplace(enemy, toPlayer(*enemy));
        }
        Frames(90);
        // Those seen a second and a half ago die one by one; later ones in the next round.
        for (ActorEnemy* enemy : Alive()) {
            const auto seen = firstSeenAt.find(enemy);
            if (seen == firstSeenAt.end()) {
                continue;
            }
            const bool hunting = enemy->Combat()->Target() == gameplay.GetPlayer();
            hunted += hunting ? 1 : 0;
            closedIn += hunting && toPlayer(*enemy) < seen->second - 0.5F ? 1 : 0;
            firstSeenAt.erase(seen);  // a pooled body comes back as a new enemy
            const std::vector<LootDrop*> before = LyingDrops();
            const std::size_t died = deaths.size();
            Project<IDamageFacade>().ApplyDamage(DamageArgs(1000000, gameplay.GetPlayer(),
                                                            enemy->Damageable(), 0.0F, 0.0F,
                                                            enemy->transform()->Position()));
            Frames(30);
            ASSERT_EQ(deaths.size(), died + 1);
            for (LootDrop* drop : LyingDrops()) {
                const bool fresh = std::find(before.begin(), before.end(), drop) == before.end();
                deaths.back().drops += fresh ? 1 : 0;
                deaths.back().scrap +=
                    fresh && dynamic_cast<EquipmentLootDrop*>(drop) != nullptr ? 1 : 0;
            }
        }
        if (waves->SpawnedCount() == 4 && Alive().empty() && deaths.size() < 5) {
            break;
        }
    }
    Frames(60 * 3);
    EXPECT_EQ(waves->SpawnedCount(), 4u) << "the waves stop at their maximum";
    EXPECT_TRUE(Alive().empty());
    EXPECT_EQ(Project<IEnemyFacade>().GetAliveEnemyCount(), 0);
    ASSERT_EQ(deaths.size(), 5u) << "four from the waves and the yard's walker";
    EXPECT_GE(hunted, 4) << "every wave enemy hunts the player";
    EXPECT_GE(closedIn, 4) << "and closes in on the player";
    std::map<EnemyType, int> waveKinds;
    for (const Death& death : deaths) {
        SCOPED_TRACE(static_cast<int>(death.type));
        EXPECT_EQ(death.lootOn, death.own) << "only the yard's own walker drops its loot";
        if (death.own) {
            EXPECT_EQ(death.type, EnemyType::Walker);
            EXPECT_GT(death.drops, 0) << "the kill's coins";
            EXPECT_EQ(death.scrap, 1) << "and the scrap of its \"Walker Loot\" table";
        } else {
            ++waveKinds[death.type];
            EXPECT_EQ(death.drops, 0) << "a wave enemy drops nothing";
        }
    }
    EXPECT_EQ(waveKinds.size(), 2u) << "walkers and tanks come from the yard's spawn points";
    ASSERT_TRUE(session->RunUntil(
        [&] { return Project<IEnemyFacade>().Registry().Enemies().empty(); }, 60 * 12, kFrame))
        << "the bodies go back to the pool";
}

// The spitter's shipped spit, launched through the run's projectile pool at the player: it
// shows where it will land, arcs there, leaves a damage area that burns the player and goes
// back to the pool.
TEST_F(CampHubYardFight, TheShippedSpitArcsToThePlayerAndLeavesABurningArea) {
    ASSERT_NO_FATAL_FAILURE(HoldFire(true));
    const auto spit = Project<IConfigsService>().GetEnemyAbilityConfig<SpitEnemyAbilityConfig>(
        EnemyType::Spitter);
    ASSERT_NE(spit, nullptr);
    IPlayerGameplayFacade& gameplay = Project<IPlayerGameplayFacade>();
    const engine::Vector3 at = gameplay.GetPlayerPosition();
    ActorEnemy* thrower = Take(EnemyType::Walker, at + engine::Vector3{15.0F, 0.0F, 0.0F});
    ASSERT_NE(thrower, nullptr);
    const int startHealth = health->CurrentHealth();

    engine::Task<Projectile*> launch = Project<IProjectilePool>().TakeProjectile(
        AssetReference(spit->projectilePrefab.Key()), thrower->Damageable(),
        thrower->transform()->Position() + engine::Vector3{0.0F, 1.0F, 0.0F},
        TargetPositionRequest(at), 7);
    ASSERT_TRUE(session->RunUntil([&] { return launch.IsDone(); }, 60, kFrame));
    ASSERT_TRUE(launch.IsCompleted() && launch.Result() != nullptr);
    Projectile* shot = launch.Result();
    const auto burning = [&] {
        for (DamageArea* area : session->World().FindObjectsOfType<DamageArea>(false)) {
            if (area->gameObject()->ActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    };
    bool zoneShown = false;
    ASSERT_TRUE(session->RunUntil(
        [&] {
            for (DamageZoneIndicator* zone :
                 session->World().FindObjectsOfType<DamageZoneIndicator>(false)) {
                zoneShown = zoneShown || zone->gameObject()->ActiveInHierarchy();
            }
            return !shot->gameObject()->ActiveSelf();
        },
        60 * 3, kFrame))
        << "it lands and goes back to the pool";
    EXPECT_TRUE(zoneShown) << "the landing zone shows during the flight";
    EXPECT_LT(engine::Vector3::Distance(shot->transform()->Position(), at), 0.5F);
    EXPECT_TRUE(burning()) << "where it landed";
    ASSERT_TRUE(
        session->RunUntil([&] { return health->CurrentHealth() < startHealth; }, 60 * 2, kFrame))
        << "the area burns the player";
    EXPECT_EQ(startHealth - health->CurrentHealth(), 7) << "with the spit's damage";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "not found"));
}

}  // namespace
}  // namespace game

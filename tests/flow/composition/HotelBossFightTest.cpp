#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "assets/IAssets.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorHealth.h"
#include "combat/actors/ActorSkin.h"
#include "combat/actors/BossStats.h"
#include "combat/actors/Combat.h"
#include "combat/bosses/BossIntroduction.h"
#include "combat/bosses/IBossDataProviderService.h"
#include "combat/bosses/IBossFacade.h"
#include "combat/effects/Explosion.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "combat/projectiles/Projectile.h"
#include "config/IConfigsService.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"
#include "engine/time/Time.h"
#include "expeditions/ui/ExpeditionResultDialog.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RestartableSession.h"
#include "tests/flow/composition/SessionFixture.h"
#include "tests/flow/composition/SpawnedPlayer.h"

namespace game {
namespace {

using session_test::Session;

constexpr float kFrame = 1.0F / 60.0F;

// What the fight did, frame by frame.
struct FightLog {
    std::vector<std::string> trees;  // each tree the boss ran, in order
    int invincibleFrames = 0;
};

// The shipped HotelBoss at difficulty 1, made from its template in the camp four units from
// the player, going for it; null when it could not be made.
engine::GameObject* HotelBossFacing(PlayerBehaviour& player, IAssets& assets) {
    auto prefab = assets.Load<engine::Template>("Enemy_HotelBoss");
    engine::GameObject* boss = prefab != nullptr
                                   ? assets.Instantiate(*prefab, engine::Vector3{0.0F, 0.0F, 4.0F},
                                                        engine::Vector3{0.0F, 180.0F, 0.0F})
                                   : nullptr;
    if (boss != nullptr) {
        boss->GetComponent<BossStats>()->SetLevel(1);
        boss->GetComponent<Combat>()->SetTarget(&player);
        boss->GetComponent<engine::behaviour::BehaviourTreeComponent>()->EnableBehaviour();
    }
    return boss;
}

// The shipped HotelBoss, made from its template at difficulty 1 in the camp beside the player:
// it slams, stomps, switches to its jump tree, is untouchable for the jump, switches back and
// dies to the player's hits.
TEST_F(Session, TheShippedHotelBossSlamsStompsSwitchesJumpsAndDiesToThePlayer) {
    PlayerBehaviour* player = CampPlayerAt(engine::Vector3::zero, 5000);
    ASSERT_NE(player, nullptr);

    engine::GameObject* boss = HotelBossFacing(*player, Project<IAssets>());
    ASSERT_NE(boss, nullptr);
    auto& health = *boss->GetComponent<ActorHealth>();
    auto& tree = *boss->GetComponent<engine::behaviour::BehaviourTreeComponent>();

    FightLog fight;
    const auto record = [&] {
        const std::string name = tree.Behaviour() != nullptr ? tree.Behaviour()->name : "";
        if (fight.trees.empty() || fight.trees.back() != name) {
            fight.trees.push_back(name);
        }
        fight.invincibleFrames += health.Invincible() ? 1 : 0;
    };
    // Until the boss is back on its main tree after a jump.
    ASSERT_TRUE(session->RunUntil(
        [&] {
            record();
            return fight.trees.size() >= 3 && fight.trees.back() == "BT_HotelBoss";
        },
        60 * 40, kFrame))
        << "trees so far: " << fight.trees.size();
    EXPECT_EQ(fight.trees,
              (std::vector<std::string>{"BT_HotelBoss", "BT_HotelBoss_Jump", "BT_HotelBoss"}));
    EXPECT_GT(fight.invincibleFrames, static_cast<int>(3.5F / kFrame)) << "in the air at least";
    EXPECT_FALSE(health.Invincible());

    // The player's fire brings it down.
    auto& damage = Project<IDamageFacade>();
    ASSERT_TRUE(session->RunUntil(
        [&] {
            if (health.Alive() && !health.Invincible()) {
                damage.ApplyDamage(DamageArgs(50, player, &health));
            }
            return !health.Alive();
        },
        60 * 20, kFrame));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "SwitchBehaviorNode"));
}

// The stomp raises a cloud of dust at the boss's feet as its rocks fly, once per stomp; the
// slam and the jump raise none.
TEST_F(Session, TheHotelBossesStompRaisesDustAtItsFeetAsItsRocksFly) {
    PlayerBehaviour* player = CampPlayerAt(engine::Vector3::zero, 5000);
    ASSERT_NE(player, nullptr);
    engine::GameObject* boss = HotelBossFacing(*player, Project<IAssets>());
    ASSERT_NE(boss, nullptr);
    auto& tree = *boss->GetComponent<engine::behaviour::BehaviourTreeComponent>();
    engine::ParticleSystem* dust = nullptr;
    for (auto* system : boss->GetComponentsInChildren<engine::ParticleSystem>()) {
        if (system->gameObject()->Name() == "StompDust") {
            dust = system;
        }
    }
    ASSERT_NE(dust, nullptr);

    std::vector<float> dustRisings;
    std::vector<float> rocksThrown;
    bool dustBefore = false;
    bool rocksBefore = false;
    std::vector<std::string> trees;
    ASSERT_TRUE(session->RunUntil(
        [&] {
            const auto now = static_cast<float>(engine::Time::TimeSinceStart());
            const bool dustNow = dust->ParticleCount() > 0;
            const bool rocksNow = !session->World().FindObjectsOfType<Projectile>().empty();
            if (dustNow && !dustBefore) {
                dustRisings.push_back(now);
            }
            if (rocksNow && !rocksBefore) {
                rocksThrown.push_back(now);
            }
            dustBefore = dustNow;
            rocksBefore = rocksNow;
            const std::string name = tree.Behaviour() != nullptr ? tree.Behaviour()->name : "";
            if (trees.empty() || trees.back() != name) {
                trees.push_back(name);
            }
            return trees.size() >= 3;
        },
        60 * 40, kFrame));
    ASSERT_FALSE(rocksThrown.empty()) << "the stomp came before the jump";
    ASSERT_EQ(dustRisings.size(), 1U) << "one cloud, the stomp's";
    EXPECT_NEAR(dustRisings[0], rocksThrown[0], 0.2F) << "as the rocks fly";
    EXPECT_LT((dust->transform()->Position() - boss->transform()->Position()).Magnitude(), 0.5F)
        << "at its feet";
}

// A slam blast whose template does not load: that take fails, logged by its name, no blast
// lands, and the fight goes on to its stomp and its jump.
TEST_F(Session, AMissingSlamBlastFailsThatTakeOnlyAndTheFightGoesOn) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    for (const auto& config : Project<IConfigsService>().EnemyAbilityConfigs()) {
        if (const auto* slam = dynamic_cast<const HammerSlamEnemyAbilityConfig*>(config.get())) {
            const_cast<HammerSlamEnemyAbilityConfig*>(slam)->explosionPrefab =
                engine::AssetRef<engine::Template>("No Such Blast");
        }
    }
    PlayerBehaviour* player =
        session_test::SpawnedPlayerAt(*session->Project(), engine::Vector3::zero);
    ASSERT_NE(player, nullptr);
    player->InitHealth(5000);
    engine::GameObject* boss = HotelBossFacing(*player, Project<IAssets>());
    ASSERT_NE(boss, nullptr);
    auto& tree = *boss->GetComponent<engine::behaviour::BehaviourTreeComponent>();
    std::vector<int> hits;
    engine::ScopedSubscription hit(player->OnDamageTaken(),
                                   [&](const DamageArgs& args) { hits.push_back(args.damage); });

    ASSERT_TRUE(session->RunUntil(
        [&] {
            return tree.Behaviour() != nullptr && tree.Behaviour()->name == "BT_HotelBoss_Jump";
        },
        60 * 40, kFrame));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No Such Blast"));
    EXPECT_EQ(std::ranges::count(hits, 75), 0) << "no slam blast landed";
    EXPECT_NE(std::ranges::find(hits, 50), hits.end()) << "the stomp's rocks still fly";
}

// What the arena fight showed, frame by frame.
struct ArenaSample {
    float time = 0.0F;
    std::string tree;
    bool undamageable = false;
    bool modelShown = true;
    engine::Vector3 boss;
    std::vector<engine::Vector3> rings;        // radius telegraphs showing
    int lines = 0;                             // line telegraphs under the boss
    std::vector<const Projectile*> rocks;      // projectiles flying
    std::vector<const Explosion*> explosions;  // blasts going off
};

// How many of `now` were not in `before`.
template <typename T>
int Newcomers(const std::vector<T>& before, const std::vector<T>& now) {
    return static_cast<int>(std::ranges::count_if(
        now, [&](const T& item) { return std::ranges::find(before, item) == before.end(); }));
}

// The fight as the play-mode states run it: entered from the hub at difficulty 1, the stick
// walks the player from its spawn point through the arena's trigger until the boss sees it, and
// the player stands there. Recorded: the slam (its ring following the player for the aiming
// time only, the blast of 75 on the player), the stomp (five lines, five rocks, a rock's hit of
// 50), the switch to the jump tree, the jump (hidden under its ring, undamageable from take-off
// to landing, its blast) and the switch back; then the player's own fire, keeping its distance,
// brings the boss down and its rewards are credited.
class HotelBossArena : public session_test::RestartableSession {
protected:
    HotelBossArena() : RestartableSession("hotel-arena") {}

    template <typename T>
    T& Project() {
        return session->Project()->Resolve<T>();
    }
    ArenaSample Sample(ActorEnemy& boss) {
        ArenaSample sample;
        sample.time = static_cast<float>(engine::Time::TimeSinceStart());
        auto& tree = *boss.GetComponent<engine::behaviour::BehaviourTreeComponent>();
        sample.tree = tree.Behaviour() != nullptr ? tree.Behaviour()->name : "";
        sample.undamageable = boss.Damageable()->Invincible();
        const engine::Transform* model = boss.GetComponent<ActorSkin>()->Model();
        sample.modelShown = model != nullptr && model->gameObject()->ActiveInHierarchy();
        sample.boss = boss.transform()->Position();
        engine::World& world = session->World();
        for (const DamageZoneIndicator* ring : world.FindObjectsOfType<DamageZoneIndicator>()) {
            sample.rings.push_back(ring->transform()->Position());
        }
        sample.lines = static_cast<int>(
            boss.gameObject()->GetComponentsInChildren<DamageLineIndicator>().size());
        for (const Projectile* rock : world.FindObjectsOfType<Projectile>()) {
            sample.rocks.push_back(rock);
        }
        for (const Explosion* blast : world.FindObjectsOfType<Explosion>()) {
            sample.explosions.push_back(blast);
        }
        return sample;
    }
};

TEST_F(HotelBossArena, TheFightsAttacksTelegraphLandAndSwitchAndThePlayersFireEndsIt) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, InventorySaveData{})).Ok());
    RunToHub();
    Project<IConfigsService>().RemoteGameConfig().bossesBalance.limitedRewardDropChance = 1.0F;
    IBossFacade& bosses = Project<IBossFacade>();
    bosses.DataProvider().SetZoneName(ExpeditionZoneName::VacationDistrict);
    bosses.DataProvider().SetCurrentBossType(EnemyType::HotelBoss);
    bosses.DataProvider().SetCurrentBossDifficulty(1);
    bosses.StartBossFightLoad();
    ASSERT_TRUE(session->RunUntil([&] { return session->ActiveStateName() == "BossFightState"; },
                                  900, kFrame));
    auto* introduction = session->World().FindObjectOfType<BossIntroduction>();
    ASSERT_NE(introduction, nullptr);
    ASSERT_TRUE(
        session->RunUntil([&] { return introduction->BossEnemy() != nullptr; }, 120, kFrame));
    ActorEnemy& boss = *introduction->BossEnemy();
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    player->InitHealth(5000);
    std::vector<int> hits;  // what the boss dealt the player, in order
    engine::ScopedSubscription hit(player->OnDamageTaken(), [&](const DamageArgs& args) {
        if (args.attacker == boss.Damageable()) {
            hits.push_back(args.damage);
        }
    });
    // The stick walks the player into the arena's trigger and on until the boss sees it.
    engine::Input::SetAxis("Vertical", 1.0F);
    const bool walkedIn = session->RunUntil(
        [&] { return player->transform()->Position().z >= -2.5F; }, 60 * 10, kFrame);
    engine::Input::SetAxis("Vertical", 0.0F);
    ASSERT_TRUE(walkedIn) << "the player stopped at " << player->transform()->Position().z;
    ASSERT_TRUE(boss.GetComponent<engine::behaviour::BehaviourTreeComponent>()->IsRunning())
        << "the trigger woke the boss";

    std::vector<ArenaSample> fight;
    std::vector<std::string> trees;
    // Until the boss is back on its main tree after a jump.
    ASSERT_TRUE(session->RunUntil(
        [&] {
            fight.push_back(Sample(boss));
            if (trees.empty() || trees.back() != fight.back().tree) {
                trees.push_back(fight.back().tree);
            }
            return trees.size() >= 3 || !boss.Alive();
        },
        60 * 60, kFrame))
        << "trees so far: " << trees.size();
    EXPECT_EQ(trees,
              (std::vector<std::string>{"BT_HotelBoss", "BT_HotelBoss_Jump", "BT_HotelBoss"}));
    ASSERT_TRUE(boss.Alive());

    // The slam: the first stretch without damageability in the main tree is its flight.
    const auto flight = std::ranges::find_if(
        fight, [](const ArenaSample& s) { return s.tree == "BT_HotelBoss" && s.undamageable; });
    ASSERT_NE(flight, fight.end()) << "the slam took off";
    const float takeOff = flight->time;
    float lastRingMove = -1.0F;
    for (auto sample = std::next(flight); sample != fight.end() && sample->undamageable; ++sample) {
        const auto& before = std::prev(sample)->rings;
        if (sample->rings.size() == 1 && before.size() == 1 &&
            (sample->rings[0] - before[0]).Magnitude() > 1e-4F) {
            lastRingMove = sample->time - takeOff;
        }
    }
    EXPECT_GT(lastRingMove, 0.5F) << "the ring follows the player while aiming";
    EXPECT_LE(lastRingMove, 0.7F + kFrame) << "and stays once the aiming time is over";
    ASSERT_GE(hits.size(), 1U);
    EXPECT_EQ(hits[0], 75) << "the slam's blast: 1.5 times 50";

    // The stomp: a fan of five lines, then five rocks, one of which hits for 50.
    int mostLines = 0;
    int rocks = 0;
    for (std::size_t i = 1; i < fight.size(); ++i) {
        mostLines = std::max(mostLines, fight[i].lines);
        rocks += Newcomers(fight[i - 1].rocks, fight[i].rocks);
    }
    EXPECT_EQ(mostLines, 5);
    EXPECT_EQ(rocks, 5);
    EXPECT_NE(std::ranges::find(hits, 50), hits.end()) << "a rock hits the player";

    // The jump: hidden under its ring and undamageable exactly from take-off to landing, where
    // its blast goes off and hits.
    std::vector<const ArenaSample*> jump;
    for (const ArenaSample& sample : fight) {
        if (sample.tree == "BT_HotelBoss_Jump") {
            jump.push_back(&sample);
        }
    }
    ASSERT_FALSE(jump.empty());
    const auto firstOff = std::ranges::find_if(jump, [](const auto* s) { return s->undamageable; });
    ASSERT_NE(firstOff, jump.end());
    const auto landed =
        std::find_if(firstOff, jump.end(), [](const auto* s) { return !s->undamageable; });
    ASSERT_NE(landed, jump.end()) << "it lands in its own tree";
    EXPECT_FALSE((*firstOff)->modelShown) << "hidden from the take-off";
    for (auto sample = firstOff; sample != landed; ++sample) {
        EXPECT_TRUE((*sample)->undamageable);
        if (!(*sample)->modelShown) {
            EXPECT_TRUE(std::ranges::any_of((*sample)->rings,
                                            [&](const engine::Vector3& ring) {
                                                return (ring - (*sample)->boss).Magnitude() < 1e-3F;
                                            }))
                << "its ring under it at " << (*sample)->time;
        }
    }
    EXPECT_GT((*landed)->time - (*firstOff)->time, 3.5F + 0.3F);
    EXPECT_EQ(Newcomers((*std::prev(landed))->explosions, (*landed)->explosions), 1)
        << "the landing blast comes with the damageability";
    EXPECT_GE(std::ranges::count(hits, 75), 2) << "the jump's blast hits too";

    // The player's fire ends it; the finisher credits its rewards to the run.
    hit.Reset();
    // The player keeps its distance as a player would: the stick takes it away from a boss
    // that came too near (turning along a wall), and standing it fires.
    const auto keepAway = [&] {
        engine::Vector3 away = player->transform()->Position() - boss.transform()->Position();
        away.y = 0.0F;
        if (away.Magnitude() >= 3.0F || boss.Damageable()->Invincible()) {
            return engine::Vector2{};
        }
        away = away.Magnitude() > 1e-3F ? away.Normalized() : engine::Vector3{1.0F, 0.0F, 0.0F};
        const engine::Vector3 ahead = player->transform()->Position() + away * 3.0F;
        if (std::abs(ahead.x) > 12.0F || std::abs(ahead.z) > 12.0F) {
            away = engine::Vector3{-away.z, 0.0F, away.x};
        }
        return engine::Vector2{away.x, away.z};
    };
    const bool killed = session->RunUntil(
        [&] {
            const engine::Vector2 stick = keepAway();
            engine::Input::SetAxis("Horizontal", stick.x);
            engine::Input::SetAxis("Vertical", stick.y);
            return !boss.Alive();
        },
        60 * 90, kFrame);
    engine::Input::SetAxis("Horizontal", 0.0F);
    engine::Input::SetAxis("Vertical", 0.0F);
    ASSERT_TRUE(killed) << "the player's weapon did not bring the boss down";
    EXPECT_EQ(bosses.GetKillsCount(EnemyType::HotelBoss), 1);
    ASSERT_TRUE(session->RunUntil(
        [&] {
            auto* result =
                Project<UIManagerProvider>().UIManager->GetDialog<ExpeditionResultDialog>();
            return result != nullptr && result->IsActive();
        },
        60 * 20, kFrame));
    const auto amountOf = [&](const std::string& key) {
        const Resource* resource = Project<IInventory>().GetResource(key);
        return resource != nullptr ? resource->Amount() : 0;
    };
    EXPECT_GE(amountOf("currency_coins"), 3145) << "the guaranteed coins of difficulty 1";
    EXPECT_EQ(amountOf("PerkBooster"), 1) << "the limited reward of difficulty 1";
    Stop();
}

}  // namespace
}  // namespace game

/*
 * Runs damage, explosions and statuses through the real services of a started hub session. The
 * fixture stores a save, enters the hub and places the player, and it builds enemies by hand from
 * the shipped walker config. Tests then apply damage or ask the factory for an explosion, step
 * frames until the asynchronous work is done, and compare health, recorded hits, stats and log
 * lines. Saves must be in place before the hub is entered, and enemies can be made only once a
 * scene is current.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "assets/AssetReference.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorHealth.h"
#include "combat/actors/ActorView.h"
#include "combat/actors/DamageTextDisplay.h"
#include "combat/actors/EnemyStats.h"
#include "combat/actors/IActorStats.h"
#include "combat/damage/StatusOwner.h"
#include "combat/effects/Explosion.h"
#include "combat/effects/IEffectAreaFactory.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/IConfigsService.h"
#include "config/records/EnemyConfigs.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/scenes/Scene.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCoreFacade.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/SessionFixture.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "tests/flow/scenes/ScenePiles.h"
#include "ui/world/FloatingDamageInfo.h"

namespace game {
namespace {

// Step length for the frame loops: 60 steps make one second, so a limit of 180 steps allows three
// seconds.
constexpr float kFrame = 1.0F / 60.0F;

// The hub of the whole game, with walkers made through the scene's container as their template
// will make them.
class CampHubDamage : public session_test::Session {
protected:
    // Stores the default hub player, then enters. The fatal assertions further down return only
    // from their own helper, so callers wrap this in ASSERT_NO_FATAL_FAILURE to stop the test as
    // well.
    void RunToHub() {
        StoreHubPlayer();
        EnterHub();
    }
    // Kept apart from RunToHub so that a test can apply its own save first without the default
    // player being stored over it.
    void EnterHub() {
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        // The predicate never holds, so this simply runs all 10 frames and its result is of no
        // interest.
        session->RunUntil([] { return false; }, 10, kFrame);
        PlacePlayer();
    }
    // The hub's player, as its spawn point made it.
    void PlacePlayer() {
        ASSERT_NE(session_test::SpawnedPlayerAt(*session->Project(), engine::Vector3::zero),
                  nullptr);
        session->RunUntil([] { return false; }, 5, kFrame);
    }
    // Builds an enemy in the current scene's world and returns a reference to its component; the
    // world's object owns it. The enemy's level is the facade's global level, so tests compare
    // health with a value read beforehand rather than with a fixed number.
    ActorEnemy& MakeWalker(const std::string& name, const engine::Vector3& at) {
        std::shared_ptr<const EnemyConfig2> walker;
        // There is no early exit, so the last config of the walker type wins; with no match the
        // pointer stays null.
        for (const auto& config : Project<IConfigsService>().EnemyConfigs()) {
            if (config->enemyType == EnemyType::Walker) {
                walker = config;
            }
        }
        engine::World& world = Project<ISceneService>().CurrentScene()->GetWorld();
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform()->SetPosition(at);
        {
            // The dormant scope covers both adding the components and injecting them, so the set
            // is complete and has its dependencies by the time the scope closes. The level is set
            // only after that.
            auto dormant = world.Dormant();
            object->AddComponent<ActorView>()->config =
                engine::AssetRef<ActorConfig>("Enemy Walker", walker);
            object->AddComponent<ActorHealth>();
            object->AddComponent<EnemyStats>();
            object->AddComponent<DamageTextDisplay>();
            object->AddComponent<ActorEnemy>();
            object->AddComponent<engine::SphereCollider>()->SetRadius(0.5F);
            Project<InstantiatorProvider>().Instantiator().InjectGameObject(*object);
        }
        auto& enemy = *object->GetComponent<ActorEnemy>();
        enemy.Stats()->SetLevel(Project<IEnemyFacade>().GlobalLevel());
        return enemy;
    }
};

// Fixes the multiplier at 1.5 and the chance at certainty, so a hit of 10 must cost exactly 15
// health.
TEST_F(CampHubDamage, APlayersCertainCriticalHitLandsMultipliedAndShowsACriticalNumber) {
    ASSERT_NO_FATAL_FAILURE(RunToHub());
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    IPlayerStats& stats = Project<IPlayerCoreFacade>().Stats();
    // The shipped balance tops the chance out well below 1; the remote base makes it certain.
    Project<IConfigsService>().RemoteGameConfig().bonusBalance.baseCritChance = 100.0F;
    const float multiplier = stats.GetStat(PlayerStatTypeId::CriticalDamageMultiplier);
    ASSERT_GT(multiplier, 0.0F) << "the critical multiplier has a base value";
    // The modifier adds the difference to the current value: a multiplier of 1.2, for instance,
    // would get 0.3 more. This reaches 1.5 whatever the shipped base is.
    stats.AddStatModifier({PlayerStatTypeId::CriticalDamageMultiplier,
                           StatModifierOperationTypeId::Increase, 1.5F - multiplier});
    ASSERT_FLOAT_EQ(stats.GetStat(PlayerStatTypeId::CriticalDamageMultiplier), 1.5F);

    ActorEnemy& walker =
        MakeWalker("Walker", player->transform()->Position() + engine::Vector3(30.0F, 0.0F, 0.0F));
    // Read before the hit, since the walker's starting health depends on its level.
    const int before = walker.CurrentHealth();
    Project<IDamageFacade>().ApplyDamage(DamageArgs(10, player, walker.Damageable()));
    EXPECT_EQ(walker.CurrentHealth(), before - 15);
    EXPECT_TRUE(walker.Health()->LastDamageArgs().criticalDamage);
    bool shownCritical = false;
    // Other numbers may be floating too, so one text that has both the amount 15 and the critical
    // flag is enough.
    for (const FloatingDamageInfo* text :
         session->World().FindObjectsOfType<FloatingDamageInfo>(false)) {
        shownCritical |= text->Amount() == 15 && text->Critical();
    }
    EXPECT_TRUE(shownCritical) << "a critical 15 floats over the walker";
}

// The blast is centred on its owner, with the ally 1.5 units away, and neither may be hurt by it.
TEST_F(CampHubDamage, AWalkersBlastFromTheFactorySparesItsAlliesAndGoesBackToItsPool) {
    ASSERT_NO_FATAL_FAILURE(RunToHub());
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    const engine::Vector3 away = player->transform()->Position() + engine::Vector3(40.0F, 0, 0);
    ActorEnemy& owner = MakeWalker("Owner", away);
    ActorEnemy& ally = MakeWalker("Ally", away + engine::Vector3(1.5F, 0.0F, 0.0F));
    const int allyHealth = ally.CurrentHealth();

    auto task = Project<IEffectAreaFactory>().CreateExplosion(
        AssetReference("prefab_explosion"), 5.0F, 1.0F, 2.0F, owner.Damageable(), away, 40);
    // Creation is asynchronous: the result is read only once the task is done, within 30 frames or
    // half a second.
    ASSERT_TRUE(session->RunUntil([&] { return task.IsDone(); }, 30, kFrame));
    Explosion* explosion = task.Result();
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(ally.CurrentHealth(), allyHealth);
    EXPECT_TRUE(owner.Alive());
    // Seeing the object active first gives the wait below its meaning: it must change to inactive,
    // not have been so from the start.
    EXPECT_TRUE(explosion->gameObject()->ActiveSelf());
    ASSERT_TRUE(
        session->RunUntil([&] { return !explosion->gameObject()->ActiveSelf(); }, 180, kFrame))
        << "back in the pool once its effect has played";
    // Leaving out the first letter lets the search match both "Explosion" and "explosion".
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "xplosion"));
}

// The player's tool at level 3 breaks level-3 piles, not level-4 ones.
TEST_F(CampHubDamage, ABlastHitsAPileTheToolCanBreakWithTwiceTheToolsDamageAndSkipsAStrongerOne) {
    // The save with the chosen tool level goes in before the hub starts, and EnterHub is called
    // directly because RunToHub would store the default player.
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSaveWithToolLevel(3)).Ok());
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    const auto toolConfig = Project<IConfigsService>().HarvestingToolConfig();
    // Index 3 is read below, so the list needs at least four entries.
    ASSERT_TRUE(toolConfig != nullptr && toolConfig->levels.size() > 3);
    const engine::Vector3 spot{-6.0F, 0.0F, 4.0F};
    ResourceBehaviour* breakable =
        FindPile(session->World(), "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a101");
    ResourceBehaviour* stronger =
        FindPile(session->World(), "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a102");
    ASSERT_TRUE(breakable != nullptr && stronger != nullptr);
    // The hit lists are declared before the subscriptions, whose callbacks hold pointers to them;
    // destruction in reverse order ends the subscriptions first.
    std::vector<int> breakableHits;
    std::vector<int> strongerHits;
    std::vector<engine::ScopedSubscription> hitsTaken;
    // Both piles get the same treatment except for level and side: with the spot at x = -6, the
    // level-3 pile stands at x = -5 and the level-4 pile at x = -7, each one unit from the blast's
    // centre. The difference in hits therefore comes from the level, not the distance.
    for (auto [pile, level, offset, hits] : {std::tuple{breakable, 3, 1.0F, &breakableHits},
                                             std::tuple{stronger, 4, -1.0F, &strongerHits}}) {
        pile->Respawn();
        pile->SetLevel(level);
        pile->transform()->SetPosition(spot + engine::Vector3(offset, 0.0F, 0.0F));
        hitsTaken.emplace_back(pile->OnDamageTaken(),
                               [hits](const DamageArgs& args) { hits->push_back(args.damage); });
    }
    // The owner stands 40 units from the blast, which is centred on the spot between the piles.
    ActorEnemy& owner = MakeWalker("Owner", spot + engine::Vector3(40.0F, 0.0F, 0.0F));

    auto task = Project<IEffectAreaFactory>().CreateExplosion(
        AssetReference("prefab_explosion"), 3.0F, 1.0F, 2.0F, owner.Damageable(), spot, 7);
    ASSERT_TRUE(session->RunUntil([&] { return task.IsDone(); }, 30, kFrame));
    ASSERT_NE(task.Result(), nullptr);
    // Comparing the whole list checks the number of hits as well as the amount: a tool damage of
    // 12 would require exactly one entry of 24. The 7 passed to the factory is not what the pile
    // takes.
    EXPECT_EQ(breakableHits, std::vector<int>{2 * toolConfig->levels[3].damage});
    EXPECT_TRUE(strongerHits.empty());
}

// A status value of 20 acts as a 20 percent increase: a base of 1.5 would read 1.8. The stats come
// from the project's facade rather than from the player object, so they can still be read after
// the player is destroyed.
TEST_F(CampHubDamage, AStatusOnThePlayerChangesTheRealStatsUntilThePlayerGoes) {
    ASSERT_NO_FATAL_FAILURE(RunToHub());
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    auto* statuses = player->GetComponent<StatusOwner>();
    ASSERT_NE(statuses, nullptr);
    IPlayerStats& stats = Project<IPlayerCoreFacade>().Stats();
    const float base = stats.GetStat(PlayerStatTypeId::CriticalDamageMultiplier);
    ASSERT_GT(base, 0.0F);
    statuses->GainStatus({StatusTypeId::CritDamageChange, 20.0F});
    EXPECT_FLOAT_EQ(stats.GetStat(PlayerStatTypeId::CriticalDamageMultiplier), base * 1.2F);
    player->gameObject()->Destroy();
    // Two frames let the destruction take effect before the stat is read; the player and statuses
    // pointers are not used from here on.
    session->RunUntil([] { return false; }, 2, kFrame);
    EXPECT_FLOAT_EQ(stats.GetStat(PlayerStatTypeId::CriticalDamageMultiplier), base);
    // Exactly one log line shows that the status was removed once, not repeatedly during teardown.
    EXPECT_EQ(log.Count("Status lost: CritDamageChange"), 1);
}

}  // namespace
}  // namespace game

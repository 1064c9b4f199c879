/*
 * Runs the enemy services together on the container and fakes that ActorRig supplies. Tests
 * assemble an enemy from components, act on it through the facade, the registry or a raised event,
 * then read the result from the lists, the parts' enabled flags or the log. An enemy enters the
 * registry as it is made, so most tests never call Register. Levels come from the zones fake,
 * while scene changes and guidance come from events the tests raise by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/actors/AINavigation.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/Boss.h"
#include "combat/actors/Combat.h"
#include "combat/actors/EnemyStats.h"
#include "combat/actors/IActorSkin.h"
#include "combat/enemies/EnemyGuidanceService.h"
#include "combat/enemies/EnemyTypeExtensions.h"
#include "engine/navigation/PathFollower.h"
#include "engine/scene/Transform.h"
#include "tests/combat/ActorRig.h"

namespace game::actor_test {
namespace {

// Records the outline switches.
class FakeSkin final : public ActorComponent, public IActorSkin {
public:
    engine::MaterialPropertyBlock& PropertyBlock() override { return block; }
    engine::Transform* Model() const override { return nullptr; }
    const std::vector<engine::SkinnedMeshRenderer*>& Renderers() const override {
        return renderers;
    }
    const EnemyVariation* Variation() const override { return nullptr; }
    engine::SkinnedMeshRenderer* SkinRenderer() const override { return nullptr; }
    // Appends instead of keeping the last value, so a test sees how many switches happened as well
    // as their direction.
    void ToggleSilluette(bool value) override { silhouettes.push_back(value); }
    void SetTexture(std::shared_ptr<const engine::Texture>) override {}

    std::vector<bool> silhouettes;
    engine::MaterialPropertyBlock block;
    std::vector<engine::SkinnedMeshRenderer*> renderers;
};

class EnemyServices : public ActorRig {
protected:
    // A live walker with every part the death and the pauses reach.
    ActorEnemy& Walker(const engine::Vector3& at = engine::Vector3::zero) {
        // MakeActor leaves the enemy active and listed, so a subscription meant to catch its
        // registration must exist before this call.
        auto& object =
            MakeActor<engine::PathFollower, ActorHealth, EnemyStats, AINavigation, Combat, FakeSkin,
                      ActorEnemy>("walker", ConfigOf(EnemyType::Walker));
        object.transform()->SetPosition(at);
        auto& enemy = *object.GetComponent<ActorEnemy>();
        enemy.Stats()->SetLevel(1);
        return enemy;
    }
    IEnemyRegistryService& Registry() { return Enemies().Registry(); }
};

TEST_F(EnemyServices, TheEnemyLevelIsNeverBelowOne) {
    // Each pair is the level set and the global level expected: 0 and -3 are raised to 1, while 1
    // and 2 pass unchanged.
    for (const auto& [level, global] :
         {std::pair{0, 1}, std::pair{1, 1}, std::pair{-3, 1}, std::pair{2, 2}}) {
        Enemies().SetEnemyLevel(level);
        EXPECT_EQ(Enemies().GlobalLevel(), global) << level;
    }
}

TEST_F(EnemyServices, TheStartUpLevelReadsTheLevelBeforeTheLastCompletedOne) {
    zones.AddLevel(ExpeditionZoneName::TrainCrash, 0, 7);
    zones.AddLevel(ExpeditionZoneName::TrainCrash, 1, 9);
    // The index read is one below the completed one but not below 0: 0 and 1 both read index 0,
    // which holds level 7, and 2 reads index 1, which holds level 9.
    for (const int completed : {0, 1}) {
        zones.lastCompleted = {ExpeditionZoneName::TrainCrash, completed};
        // Puts the level back to 1, so the 7 left by the first pass cannot satisfy the second.
        Enemies().SetEnemyLevel(1);
        Enemies().SetLastExpeditionEnemyLevel();
        EXPECT_EQ(Enemies().GlobalLevel(), 7) << completed;
    }
    zones.lastCompleted = {ExpeditionZoneName::TrainCrash, 2};
    Enemies().SetLastExpeditionEnemyLevel();
    EXPECT_EQ(Enemies().GlobalLevel(), 9);
}

TEST_F(EnemyServices, AMissingLevelConfigurationKeepsTheLevelAndIsLogged) {
    // A level of 4 tells keeping the old value apart from falling back to the minimum of 1.
    Enemies().SetEnemyLevel(4);
    // No level is added to the zones fake here, so its lookup returns null whichever index is
    // asked for.
    zones.lastCompletedInZone = {ExpeditionZoneName::ShoppingMall, 3};
    Enemies().SetLastExpeditionEnemyLevel(ExpeditionZoneName::ShoppingMall);
    EXPECT_EQ(Enemies().GlobalLevel(), 4);
    // Only the overload that takes a zone fills this list, so one entry proves a single query
    // about the zone passed in.
    EXPECT_EQ(zones.asked, (std::vector<ExpeditionZoneName>{ExpeditionZoneName::ShoppingMall}));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Level config for zone ShoppingMall is null"));
}

TEST_F(EnemyServices, AnActiveEnemyIsListedOnceAndLeavesWhenDeactivated) {
    int registered = 0;
    const engine::ScopedSubscription counting(Registry().OnEnemyRegistered(),
                                              [&](ActorEnemy&) { ++registered; });
    ActorEnemy& enemy = Walker();
    // The enemy is already listed, so this second registration adds no entry and raises no event.
    Enemies().Register(enemy);
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(Registry().Enemies().size(), 1u);
    EXPECT_EQ(Enemies().Enemies(), (std::vector<IDamageable*>{enemy.Damageable()}));
    // Deactivating the object is enough to unlist the enemy; no explicit unregister call is
    // needed.
    enemy.gameObject()->SetActive(false);
    EXPECT_FALSE(Enemies().HasAnyEnemy());
}

TEST_F(EnemyServices, ADeathUnregistersThenAnnouncesOnceAndStopsTheEnemy) {
    ActorEnemy& enemy = Walker();
    std::vector<std::string> seen;
    // Both handlers write to the same list, which makes the order of the two events checkable.
    const engine::ScopedSubscription left(Registry().OnEnemyUnregistered(),
                                          [&](ActorEnemy&) { seen.push_back("unregistered"); });
    const engine::ScopedSubscription died(Enemies().Combat().OnEnemyDeath(), [&](IEnemy& dead) {
        // The registry is read inside the handler, so "listed 0" shows that the enemy was already
        // gone when its death was announced.
        seen.push_back(std::string("death, listed ") + std::to_string(Registry().Enemies().size()) +
                       ", alive " + std::to_string(dead.Alive()));
    });
    enemy.Health()->TakeDamage(DamageArgs(1000, nullptr, enemy.Damageable()));
    // A hit on a dead enemy must add nothing to the list, which still holds two entries below.
    enemy.Health()->TakeDamage(DamageArgs(1000, nullptr, enemy.Damageable()));
    EXPECT_EQ(seen, (std::vector<std::string>{"unregistered", "death, listed 0, alive 0"}));
    EXPECT_FALSE(enemy.Navigation()->ActorEnabled());
    EXPECT_EQ(enemy.GetComponent<FakeSkin>()->silhouettes, (std::vector<bool>{false}));
    EXPECT_TRUE(enemy.gameObject()->ActiveSelf());  // the body stays for the death sequence
}

TEST_F(EnemyServices, DeadEnemiesCountAsPresentButNotAlive) {
    ActorEnemy& enemy = Walker();
    Enemies().Register(enemy);
    // Zero maximum health makes the enemy count as dead yet leaves it listed, unlike the lethal
    // damage in the previous test.
    enemy.Health()->SetMaxHealth(0);
    EXPECT_TRUE(Enemies().HasAnyEnemy());
    EXPECT_EQ(Enemies().GetAliveEnemyCount(), 0);
}

TEST_F(EnemyServices, TheClosestEnemyTiesToTheFirstRegisteredAndSkipsTheExcepted) {
    // The first two stand 3 units from the origin on opposite sides and the third 10 away, so only
    // the order of registration decides between the first two.
    ActorEnemy& first = Walker({3, 0, 0});
    ActorEnemy& second = Walker({-3, 0, 0});
    ActorEnemy& far = Walker({10, 0, 0});
    EXPECT_EQ(Enemies().GetClosestEnemyTo(engine::Vector3::zero, {}), &first);
    ActorEnemy* const skipFirst[] = {&first};
    EXPECT_EQ(Enemies().GetClosestEnemyTo(engine::Vector3::zero, skipFirst), &second);
    // With every candidate excepted the search returns null, so callers have to check its result.
    ActorEnemy* const all[] = {&first, &second, &far};
    EXPECT_EQ(Enemies().GetClosestEnemyTo(engine::Vector3::zero, all), nullptr);
}

TEST_F(EnemyServices, BossesAreTheEntriesWithTheMarkerAliveOrDead) {
    // This walker has no Boss component and must be filtered out of the boss list below.
    Walker();
    auto& boss = *MakeActor<ActorHealth, EnemyStats, Boss, ActorEnemy>(
                      "boss", ConfigOf(EnemyType::TrainBoss))
                      .GetComponent<ActorEnemy>();
    boss.Stats()->SetLevel(1);
    EXPECT_EQ(Enemies().GetBossEnemies(), (std::vector<const IEnemy*>{&boss}));
    EXPECT_TRUE(Enemies().IsAnyBossAlive());
    boss.Health()->SetMaxHealth(0);
    EXPECT_FALSE(Enemies().IsAnyBossAlive());
    // The dead boss is still returned here: the list ignores health, while IsAnyBossAlive checks
    // it.
    EXPECT_EQ(Registry().GetBossEnemies().size(), 1u);
}

TEST_F(EnemyServices, TheFirstSceneChangeEmptiesTheRegistryWithoutEvents) {
    Walker();
    int left = 0;
    const engine::ScopedSubscription counting(Registry().OnEnemyUnregistered(),
                                              [&](ActorEnemy&) { ++left; });
    // Clearing on a scene change raises no unregister event, so a listener that counts enemies
    // through events is not told about it.
    scenes.started.Raise();
    EXPECT_FALSE(Enemies().HasAnyEnemy());
    EXPECT_EQ(left, 0);
    Walker();
    // The registry reacts to the first start event only; the walker made after it survives the
    // second.
    scenes.started.Raise();
    EXPECT_TRUE(Enemies().HasAnyEnemy());
}

TEST_F(EnemyServices, PausingSwitchesOnlyTheRegisteredPartsThatExist) {
    ActorEnemy& armed = Walker();
    auto& unarmed =
        *MakeActor<engine::PathFollower, ActorHealth, EnemyStats, AINavigation, ActorEnemy>(
             "unarmed", ConfigOf(EnemyType::Walker))
             .GetComponent<ActorEnemy>();
    Enemies().Combat().PauseAllCombat(true);
    EXPECT_FALSE(armed.Combat()->ActorEnabled());
    // The pause above has already met this null Combat part, so the loop has to skip enemies
    // without one.
    EXPECT_EQ(unarmed.Combat(), nullptr);
    EXPECT_TRUE(unarmed.Navigation()->ActorEnabled());
    Enemies().Combat().PauseAllNavigation(true);
    EXPECT_FALSE(unarmed.Navigation()->ActorEnabled());
    // A pause reaches the enemies listed at the time of the call; one made afterwards starts with
    // navigation enabled.
    ActorEnemy& later = Walker();
    EXPECT_TRUE(later.Navigation()->ActorEnabled());
    Enemies().Combat().PauseAllCombat(false);
    // Resuming again changes nothing, so callers need not pair their pause and resume calls
    // exactly.
    Enemies().Combat().PauseAllCombat(false);
    EXPECT_TRUE(armed.Combat()->ActorEnabled());
}

TEST_F(EnemyServices, TheUltimateWeaponGuidanceResumesAtItsStartAndPausesAtItsEnd) {
    container.Resolve<EnemyGuidanceService>().AttachToGuidance();
    ActorEnemy& enemy = Walker();
    // Only combat is paused here, so the combat flag shows whether a guidance event had an effect.
    Enemies().Combat().PauseAllCombat(true);
    guidance.started.Raise("SomeOtherGuidance");
    EXPECT_FALSE(enemy.Combat()->ActorEnabled());
    guidance.started.Raise("UltimateWeaponTutorial");
    EXPECT_TRUE(enemy.Combat()->ActorEnabled());
    EXPECT_TRUE(enemy.Navigation()->ActorEnabled());
    // The end pauses navigation too, although it was running before the guidance began.
    guidance.ended.Raise("UltimateWeaponTutorial");
    EXPECT_FALSE(enemy.Combat()->ActorEnabled());
    EXPECT_FALSE(enemy.Navigation()->ActorEnabled());

    scenes.started.Raise();  // detaches for good
    // The scene change also emptied the registry. Without listing the enemy again, the last check
    // would pass even if the service were still attached, as there would be nothing to resume.
    Enemies().Register(enemy);
    guidance.started.Raise("UltimateWeaponTutorial");
    EXPECT_FALSE(enemy.Combat()->ActorEnabled());
}

TEST_F(EnemyServices, BossKindsAreTheSixWithBossInTheirName) {
    EXPECT_TRUE(EnemyTypeExtensions::IsBossEnemyType(EnemyType::MuseumBoss));
    EXPECT_FALSE(EnemyTypeExtensions::IsBossEnemyType(EnemyType::Electric));
    // All bits are set, so whatever is missing afterwards was cleared by RemoveAllBosses.
    auto mask = static_cast<EnemyType>(-1);
    EnemyTypeExtensions::RemoveAllBosses(mask);
    // The six bits add up to 7872, so the mask must end as -7873. Bit 256 lies between them but is
    // no boss bit and has to stay set.
    constexpr int bossBits = 64 | 128 | 512 | 1024 | 2048 | 4096;
    EXPECT_EQ(static_cast<int>(mask), ~bossBits);
}

}  // namespace
}  // namespace game::actor_test

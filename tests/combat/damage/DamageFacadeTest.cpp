/*
 * Checks the path of a hit through the damage facade: clamping, the player's modifiers, delivery
 * to the target and the ricochet that may follow. Tests set player stats, send a hit through the
 * facade and read the last hit stored on the target's health. The rig's recorder catches ricochets
 * in the facade tests, while the last tests drive the real delayed service frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/actors/Boss.h"
#include "combat/damage/PlayerCriticalDamageModifier.h"
#include "combat/damage/PlayerDamageToBossesModifier.h"
#include "combat/damage/PlayerIncomingDamageModifier.h"
#include "combat/damage/PlayerRicochetChanceModifier.h"
#include "combat/damage/RicochetService.h"
#include "tests/combat/damage/DamageRig.h"

namespace game::damage_test {
namespace {

class DamageFacadeTest : public DamageRig {
protected:
    // Refers to the stored record of the latest hit, so read it before sending another to the same
    // enemy.
    const DamageArgs& Landed(const ActorEnemy& enemy) { return enemy.Health()->LastDamageArgs(); }
};

// One row: the hit as sent, the critical settings, then the damage and the critical flag expected
// on the target.
struct HitCase {
    std::string name;
    int damage;
    bool byPlayer;
    DamageType type;
    bool certainCrit;
    float critMultiplier;
    int landed;
    bool critical;
};

// The clamp to 0 through 999,999 comes before the multiplier and is not repeated: 999,999 doubled
// lands as 1,999,998. Products are rounded half to even, so 7.5 becomes 8 and 10.5 becomes 10. A
// product that does not fit an int ends at its maximum, and NaN gives 0 with the critical flag
// still set.
TEST_F(DamageFacadeTest, HitsAreClampedThenCriticalOnlyForThePlayersWeaponsWithoutASecondClamp) {
    const std::vector<HitCase> cases = {
        {"huge enemy hit", 1500000, false, DamageType::Bullet, true, 2.0F, 999999, false},
        {"negative hit", -5, false, DamageType::Bullet, true, 2.0F, 0, false},
        {"critical at the cap", 999999, true, DamageType::Bullet, true, 2.0F, 1999998, true},
        {"harvest tool", 10, true, DamageType::HarvestTool, true, 2.0F, 10, false},
        {"enemy attacker", 10, false, DamageType::Bullet, true, 2.0F, 10, false},
        {"7.5 to even", 5, true, DamageType::Bullet, true, 1.5F, 8, true},
        {"10.5 to even", 7, true, DamageType::Bullet, true, 1.5F, 10, true},
        {"no roll", 7, true, DamageType::Bullet, false, 1.5F, 7, false},
        {"NaN multiplier saturates", 7, true, DamageType::Bullet, true, NAN, 0, true},
        {"huge multiplier saturates", 7, true, DamageType::Bullet, true, 1e30F, 2147483647, true},
    };
    // One walker takes all the rows. It has 10,000,000 health and the rows before the last add up
    // to 3,000,042, so it is alive until the largest hit; a row added after that one would meet a
    // dead target.
    ActorEnemy& walker = MakeWalker("Walker");
    ActorEnemy& other = MakeWalker("Attacker", {50.0F, 0.0F, 0.0F});
    for (const HitCase& hit : cases) {
        SCOPED_TRACE(hit.name);
        SetCritCertain(hit.certainCrit);
        Stat(PlayerStatTypeId::CriticalDamageMultiplier) = hit.critMultiplier;
        // The cast gives both branches of the conditional the same pointer type.
        IDamageable* attacker =
            hit.byPlayer ? static_cast<IDamageable*>(player) : other.Damageable();
        facade->ApplyDamage(DamageArgs(hit.damage, attacker, walker.Damageable(), 0.0F, 0.0F, {},
                                       nullptr, hit.type));
        EXPECT_EQ(Landed(walker).damage, hit.landed);
        EXPECT_EQ(Landed(walker).criticalDamage, hit.critical);
    }
}

TEST_F(DamageFacadeTest, AHitFromAPlayerWhoseObjectIsGoneIsNeverCritical) {
    SetCritCertain(true);
    Stat(PlayerStatTypeId::CriticalDamageMultiplier) = 2.0F;
    ActorEnemy& walker = MakeWalker("Walker");
    // A certain critical at 2.0 would make this hit 20. With the player's object destroyed, it
    // lands as a plain 10.
    player->gameObject()->Destroy();
    facade->ApplyDamage(DamageArgs(10, player, walker.Damageable()));
    EXPECT_EQ(Landed(walker).damage, 10);
    EXPECT_FALSE(Landed(walker).criticalDamage);
}

TEST_F(DamageFacadeTest, BossesTakeTheBossShareOfThePlayersHitsOthersDoNot) {
    Stat(PlayerStatTypeId::DamageToBossesMultiplier) = 0.25F;
    ActorEnemy& walker = MakeWalker("Walker");
    ActorEnemy& boss = MakeWalker("Boss", {20.0F, 0.0F, 0.0F});
    // The Boss part alone sets this enemy apart; the walker is built the same way and serves as
    // the control.
    boss.gameObject()->AddComponent<Boss>();
    facade->ApplyDamage(DamageArgs(100, player, boss.Damageable()));
    facade->ApplyDamage(DamageArgs(100, player, walker.Damageable()));
    // The stat is a share added to the hit: 100 plus a quarter of 100 is 125.
    EXPECT_EQ(Landed(boss).damage, 125);
    EXPECT_EQ(Landed(walker).damage, 100);
}

TEST_F(DamageFacadeTest, TheIncomingShareChangesHitsOnThePlayerNotThePlayersOwn) {
    Stat(PlayerStatTypeId::IncomingDamage) = -0.2F;
    ActorEnemy& walker = MakeWalker("Walker");
    // Called directly and not through the facade, so no other modifier can affect the numbers.
    PlayerIncomingDamageModifier incoming(core);
    // A share of -0.2 takes 20 off a hit of 100 on the player. The same hit sent by the player
    // stays at 100.
    EXPECT_EQ(incoming.CalculateModifiedDamage(DamageArgs(100, walker.Damageable(), player)).damage,
              80);
    EXPECT_EQ(incoming.CalculateModifiedDamage(DamageArgs(100, player, walker.Damageable())).damage,
              100);
}

TEST_F(DamageFacadeTest, ARicochetSendsHalfToTheNearestOtherEnemyOnlyWhenThatIsAtLeastTwo) {
    // A chance of 1 makes the bounce certain, so only the amount and the choice of target are
    // tested.
    Stat(PlayerStatTypeId::RicochetChance) = 1.0F;
    ActorEnemy& hit = MakeWalker("Hit");
    ActorEnemy& near = MakeWalker("Near", {3.0F, 0.0F, 0.0F});
    // Far is a valid target too, which makes the check for Near a test of distance.
    MakeWalker("Far", {9.0F, 0.0F, 0.0F});
    facade->ApplyDamage(DamageArgs(3, player, hit.Damageable()));
    EXPECT_TRUE(ricochets.started.empty()) << "half of 3 is 1";
    // Half of 4 is 2, the smallest bounce allowed. The other arguments are given so the checks can
    // show they are carried over to it.
    facade->ApplyDamage(
        DamageArgs(4, player, hit.Damageable(), 2.0F, 3.0F, {}, nullptr, DamageType::Explosive));
    // Must stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(ricochets.started.size(), 1u);
    const DamageArgs& bounced = ricochets.started[0];
    EXPECT_EQ(bounced.damage, 2);
    EXPECT_EQ(bounced.damageTarget, near.Damageable());
    EXPECT_EQ(bounced.attacker, player);
    EXPECT_EQ(bounced.damageType, DamageType::Explosive);
    EXPECT_EQ(bounced.knockbackForce, 2.0F);
    EXPECT_EQ(Landed(hit).damage, 4) << "the hit itself is unchanged";
}

TEST_F(DamageFacadeTest, ASingleEnemyOrANonPlayerHitNeverBounces) {
    Stat(PlayerStatTypeId::RicochetChance) = 1.0F;
    ActorEnemy& only = MakeWalker("Only");
    facade->ApplyDamage(DamageArgs(40, player, only.Damageable()));
    // Created only after the first hit, which therefore had no other enemy to bounce to. The
    // second hit has one, but its attacker is not the player.
    ActorEnemy& second = MakeWalker("Second", {2.0F, 0.0F, 0.0F});
    facade->ApplyDamage(DamageArgs(40, second.Damageable(), only.Damageable()));
    EXPECT_TRUE(ricochets.started.empty());
}

TEST_F(DamageFacadeTest, StartingTwiceKeepsFourModifiersAndRemovingOneKeepsTheOrder) {
    // The rig's constructor has already initialized the facade, so this is the second start;
    // doubled modifiers would apply their effect twice.
    facade->InitializeAsync();
    ASSERT_EQ(facade->ModifierCount(), 4u);
    facade->RemoveModifier<PlayerCriticalDamageModifier>();
    ASSERT_EQ(facade->ModifierCount(), 3u);
    // The positions matter because modifiers run in sequence; the remaining three close the gap
    // and keep their relative order.
    EXPECT_NE(dynamic_cast<const PlayerDamageToBossesModifier*>(&facade->ModifierAt(0)), nullptr);
    EXPECT_NE(dynamic_cast<const PlayerIncomingDamageModifier*>(&facade->ModifierAt(1)), nullptr);
    EXPECT_NE(dynamic_cast<const PlayerRicochetChanceModifier*>(&facade->ModifierAt(2)), nullptr);
    facade->RemoveModifier<PlayerCriticalDamageModifier>();
    EXPECT_EQ(facade->ModifierCount(), 3u) << "none left to remove";
}

TEST_F(DamageFacadeTest, AHitWithoutATargetIsLoggedAndDropped) {
    facade->ApplyDamage(DamageArgs(10, player, nullptr));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no target"));
}

// The service delivering the bounce after its delay, through the facade again.
class RicochetServiceTest : public DamageFacadeTest {
protected:
    // Tests call this service directly, since the rig's container gives the facade the recorder
    // and not this object.
    RicochetService service{*facade, scenes};
};

TEST_F(RicochetServiceTest, ABounceLandsAfterTheDelayAndASceneChangeCancelsIt) {
    ActorEnemy& target = MakeWalker("Target");
    service.StartRicochetSequence(DamageArgs(2, player, target.Damageable()));
    // Six frames make 0.1 s, too early for the bounce. Nine more bring it to 0.25 s, by which time
    // it has landed.
    Frames(6);  // 0.1 s
    EXPECT_EQ(target.Health()->CurrentHealth(), 10000000);
    Frames(9);
    EXPECT_EQ(target.Health()->CurrentHealth(), 10000000 - 2);

    service.StartRicochetSequence(DamageArgs(2, player, target.Damageable()));
    Frames(3);
    // Raised three frames in, while the bounce is still waiting. The 30 frames after it are twice
    // what a bounce needs, so a late landing would show.
    scenes.started.Raise();
    Frames(30);
    EXPECT_EQ(target.Health()->CurrentHealth(), 10000000 - 2) << "cancelled by the scene change";
    // The cancellation must not shut the service down: a new bounce takes another 2 health.
    service.StartRicochetSequence(DamageArgs(2, player, target.Damageable()));
    Frames(15);
    EXPECT_EQ(target.Health()->CurrentHealth(), 10000000 - 4) << "later bounces still land";
}

TEST_F(RicochetServiceTest, ABounceWhoseTargetIsGoneLandsNowhere) {
    ActorEnemy& target = MakeWalker("Target");
    service.StartRicochetSequence(DamageArgs(2, player, target.Damageable()));
    // Destroyed while the bounce waits. The 20 frames that follow outlast the delay, so the
    // service meets the missing target.
    target.gameObject()->Destroy();
    Frames(20);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace game::damage_test

/*
 * Checks who turns on whom when an alert is raised, using the real alert service over the rig's
 * enemies. Listeners are placed along the x axis, an alert is raised directly or by a dying
 * object, and the target held by a listener's Combat part shows whether it reacted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/actors/Combat.h"
#include "combat/damage/AlertService.h"
#include "combat/damage/AttractEnemiesOnDeath.h"
#include "combat/damage/IAlertable.h"
#include "tests/combat/damage/DamageRig.h"

namespace game::damage_test {
namespace {

class AlertServiceTest : public DamageRig {
protected:
    // Adds a Combat part, which the rig's MakeWalker leaves out, because TargetOf reads the target
    // from it.
    ActorEnemy& MakeListener(const std::string& name, float x) {
        engine::GameObject& object = MakeActor<ActorHealth, EnemyStats, Combat, ActorEnemy>(
            name, ConfigOf(EnemyType::Walker));
        object.transform()->SetPosition({x, 0.0F, 0.0F});
        auto& enemy = *object.GetComponent<ActorEnemy>();
        enemy.Stats()->SetLevel(1);
        return enemy;
    }
    static IDamageable* TargetOf(const ActorEnemy& enemy) {
        return enemy.gameObject()->GetComponent<Combat>()->Target();
    }
    // A real service, separate from the recording double that the rig binds in its container.
    AlertService alerts{Enemies()};
};

TEST_F(AlertServiceTest, LivingEnemiesOfAnotherTeamWithinRangeTheEdgeIncludedTakeTheOwner) {
    ActorEnemy& atEdge = MakeListener("AtEdge", 10.0F);
    // Only 0.01 past the range of 10, so together with AtEdge it pins the limit as inclusive.
    ActorEnemy& beyond = MakeListener("Beyond", 10.01F);
    ActorEnemy& dead = MakeListener("Dead", 2.0F);
    facade->ApplyDamage(DamageArgs(999999, nullptr, dead.Damageable()));
    // Stops the test if the hit did not kill, since the null target below would then prove nothing
    // about the dead.
    ASSERT_FALSE(dead.Alive());
    alerts.Alert(*player, {0.0F, 0.0F, 0.0F}, 10.0F);
    EXPECT_EQ(TargetOf(atEdge), player);
    EXPECT_EQ(TargetOf(beyond), nullptr);
    EXPECT_EQ(TargetOf(dead), nullptr);
}

TEST_F(AlertServiceTest, AnEnemysAlertWakesNoEnemyAndANotifiedEnemyKeepsItsTarget) {
    ActorEnemy& listener = MakeListener("Listener", 1.0F);
    ActorEnemy& shouter = MakeListener("Shouter", 2.0F);
    // The listener is 1 from the pivot and well in range, so only the shouter's team can explain
    // the missing target.
    alerts.Alert(*shouter.Damageable(), {}, 10.0F);
    EXPECT_EQ(TargetOf(listener), nullptr);
    alerts.Alert(*player, {}, 10.0F);
    PlayerBehaviour& second = MakePlayer();
    // The second player is just as valid an owner, but the listener already has a target and keeps
    // the first.
    alerts.Alert(second, {}, 10.0F);
    EXPECT_EQ(TargetOf(listener), player);
}

TEST_F(AlertServiceTest, ADyingObjectWithTheAttractPartCallsTheEnemiesInRangeToItself) {
    ActorEnemy& listener = MakeListener("Listener", 4.0F);
    engine::GameObject& bait = MakeActor<ActorHealth>("Bait");
    auto* health = bait.GetComponent<ActorHealth>();
    health->team = Team::Neutral;
    health->SetMaxHealth(10);
    auto* attract = bait.AddComponent<AttractEnemiesOnDeath>();
    attract->range = 5.0F;
    // Hands over the real service, so the death reaches actual enemies.
    attract->Construct(alerts);
    // The rig turns critical hits off, so this takes exactly 5 of the 10 health and the second hit
    // kills.
    facade->ApplyDamage(DamageArgs(5, player, health));
    EXPECT_EQ(TargetOf(listener), nullptr) << "only its death calls";
    facade->ApplyDamage(DamageArgs(5, player, health));
    EXPECT_EQ(TargetOf(listener), health);
}

TEST_F(AlertServiceTest, TheAttractPartWithoutHealthLogsWhatIsMissing) {
    engine::GameObject* object = scene.GetWorld().CreateGameObject("Lonely");
    actors.emplace_back(object);
    // Adding the part is enough to log both errors; no hit or death is needed.
    object->AddComponent<AttractEnemiesOnDeath>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, AttractEnemiesOnDeath::kNoHealthError));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, AttractEnemiesOnDeath::kNoDamageableError));
}

}  // namespace
}  // namespace game::damage_test

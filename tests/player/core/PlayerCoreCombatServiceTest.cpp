/*
 * Checks how PlayerCoreCombatService counts and picks enemies near the player, using a hand-filled
 * registry and the player that the rig fixture makes. Enemies are world objects placed along the x
 * axis, so an enemy's x is its distance from a player at the origin. The service gets the full
 * list, dead and distant enemies included, and has to do the filtering itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "foundation/contracts/combat/IEnemyRegistry.h"
#include "player/core/PlayerCoreCombatService.h"
#include "player/core/PlayerProviderService.h"
#include "tests/player/behaviour/PlayerRig.h"

namespace game::core_test {
namespace {

// An enemy standing at a point, alive unless told otherwise.
class StandingEnemy : public IDamageable {
public:
    // Keeps a reference to the object and does not own it, so the object must outlive the enemy.
    explicit StandingEnemy(engine::GameObject& object) : object_(object) {}
    engine::GameObject* GetGameObject() const override { return &object_; }
    engine::Transform* GetTransform() const override { return object_.transform(); }
    bool Alive() const override { return alive; }
    game::Team Team() const override { return Team::Enemy; }
    bool Invincible() const override { return false; }
    void TakeDamage(DamageArgs) override {}
    void SetDamageable(bool) override {}
    engine::Event<const DamageArgs&>& OnDamageTaken() override { return damaged; }
    engine::Event<ActorView*, const DamageArgs&>& OnDeath() override { return died; }

    bool alive = true;

private:
    engine::GameObject& object_;
    engine::Event<const DamageArgs&> damaged;
    engine::Event<ActorView*, const DamageArgs&> died;
};

class ListedEnemies : public IEnemyRegistry {
public:
    std::vector<IDamageable*> Enemies() const override { return enemies; }
    bool AnyEnemyTargets(const IDamageable&) const override { return false; }
    bool AnyBossAlive() const override { return false; }
    std::vector<IDamageable*> enemies;
};

class PlayerCoreCombatServiceTest : public player_test::PlayerFixture {
protected:
    // Each enemy sits behind a unique_ptr because the registry and the caller keep its address;
    // growing the vector moves the pointers but not the enemies.
    StandingEnemy& AddEnemy(float x, bool alive = true) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Enemy");
        object->transform()->SetPosition({x, 0.0F, 0.0F});
        auto& enemy = *enemies.emplace_back(std::make_unique<StandingEnemy>(*object));
        enemy.alive = alive;
        registry.enemies.push_back(&enemy);
        return enemy;
    }

    std::vector<std::unique_ptr<StandingEnemy>> enemies;
    ListedEnemies registry;
    PlayerProviderService provider;
    // Declared after the registry and provider it is built from, and so destroyed before them.
    PlayerCoreCombatService combat{registry, provider};
};

// The enemy is registered and close by, so the zero and the null come from the absent player and
// not from an empty list.
TEST_F(PlayerCoreCombatServiceTest, WithoutAPlayerNothingIsAround) {
    AddEnemy(1.0F);
    EXPECT_EQ(combat.GetEnemiesAroundPlayerCount(), 0);
    EXPECT_EQ(combat.GetRandomEnemyAroundPlayer({}), nullptr);
}

TEST_F(PlayerCoreCombatServiceTest, LivingEnemiesWithinTenUnitsCountTheEdgeIncluded) {
    PlayerBehaviour& player = MakePlayer();
    player.transform()->SetPosition(engine::Vector3::zero);
    StandingEnemy& near = AddEnemy(3.0F);
    StandingEnemy& edge = AddEnemy(10.0F);
    AddEnemy(10.5F);
    // Well inside the radius but dead, so it is left out for that reason and not for its distance.
    AddEnemy(2.0F, false);
    EXPECT_EQ(combat.GetEnemiesAroundPlayerCount(), 2);

    std::set<IDamageable*> picked;
    // The pick is random, so one draw proves little. If both are equally likely, the chance that
    // 50 draws miss one of them is 2 * 0.5^50, which is negligible.
    for (int i = 0; i < 50; ++i) {
        picked.insert(combat.GetRandomEnemyAroundPlayer({}));
    }
    EXPECT_EQ(picked, (std::set<IDamageable*>{&near, &edge}));

    // Excluded enemies are not picked even when nobody else is left: without near the answer must
    // be edge, and without both it is null.
    const std::vector<IDamageable*> except = {&near};
    EXPECT_EQ(combat.GetRandomEnemyAroundPlayer(except), &edge);
    const std::vector<IDamageable*> all = {&near, &edge};
    EXPECT_EQ(combat.GetRandomEnemyAroundPlayer(all), nullptr);
}

}  // namespace
}  // namespace game::core_test

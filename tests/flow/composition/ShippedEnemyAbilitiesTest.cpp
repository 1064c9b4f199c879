#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorHealth.h"
#include "combat/actors/Combat.h"
#include "combat/effects/Explosion.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/ShadowIndicator.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/composition/SessionFixture.h"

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

// The shipped spitter, out of melee reach, lobs its spit with a shadow on the ground below it; the
// shipped exploder, near, swells and blows itself up: its own explosive hit kills it and its blast
// goes off.
TEST_F(Session, ShippedEnemiesUseTheirAbilitiesOnThePlayer) {
    PlayerBehaviour* player = CampPlayerAt(engine::Vector3::zero, 5000);
    ASSERT_NE(player, nullptr);

    const std::vector<ShippedAbility> abilities{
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

}  // namespace
}  // namespace game

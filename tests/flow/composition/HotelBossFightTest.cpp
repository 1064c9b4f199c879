#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/IAssets.h"
#include "combat/actors/ActorHealth.h"
#include "combat/actors/BossStats.h"
#include "combat/actors/Combat.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/math/Quaternion.h"
#include "engine/scenefile/Template.h"
#include "foundation/contracts/combat/IDamageFacade.h"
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

// The shipped HotelBoss, made from its template at difficulty 1 in the camp beside the player:
// it slams, stomps, switches to its jump tree, is untouchable for the jump, switches back and
// dies to the player's hits. (Its configurations name no telegraph, blast or rock templates
// yet, so nothing of the fight lands on the player.)
TEST_F(Session, TheShippedHotelBossSlamsStompsSwitchesJumpsAndDiesToThePlayer) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    PlayerBehaviour* player =
        session_test::SpawnedPlayerAt(*session->Project(), engine::Vector3::zero);
    ASSERT_NE(player, nullptr);
    player->InitHealth(5000);

    auto prefab = Project<IAssets>().Load<engine::Template>("Enemy_HotelBoss");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* boss = Project<IAssets>().Instantiate(
        *prefab, engine::Vector3{0.0F, 0.0F, 4.0F}, engine::Vector3{0.0F, 180.0F, 0.0F});
    ASSERT_NE(boss, nullptr);
    boss->GetComponent<BossStats>()->SetLevel(1);
    auto& health = *boss->GetComponent<ActorHealth>();
    auto& tree = *boss->GetComponent<engine::behaviour::BehaviourTreeComponent>();
    boss->GetComponent<Combat>()->SetTarget(player);
    tree.EnableBehaviour();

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

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "audiofx/camera/CameraBehaviour.h"
#include "audiofx/vfx/MaterialController.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyServices.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/ClaimDialog.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/radio/RadioButton.h"
#include "player/behaviour/AnimationEvents.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/world/FloatingDamageInfo.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/destructibles/ResourceRespawner.h"

// Pieces of the camp as shipped that act on their own: the camp tree grows back, a tank's blow
// shakes the camera, a hit enemy shows its damage and flashes, the camp's claim brings the radio.
namespace game {
namespace {

constexpr const char* kGarageDoor = "9a70fb47-9290-4312-b302-65202970b5a4";
// A random state whose first draws come out high, so a hit rolled from it is not critical.
constexpr std::uint32_t kNotCriticalSeed = 3;

class CampHubPlacements : public session_test::HubStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Boot({kGarageDoor})); }

    void Break(ResourceBehaviour& resource) {
        for (int i = 0; i < 12 && resource.Alive(); ++i) {
            resource.GetHarvestingHit(*Project<IPlayerGameplayFacade>().GetPlayer(),
                                      HarvestingHitInfo{5, 15});
            Frames(20);
        }
        ASSERT_FALSE(resource.Alive());
        ASSERT_TRUE(session->RunUntil([&] { return resource.IsDead(); }, 120, kFrame));
    }
};

TEST_F(CampHubPlacements, TheCampTreeGrowsBackFifteenSecondsAfterItFell) {
    auto* tree = Named<ResourceBehaviour>("CampTree");
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->GetComponent<ResourceRespawner>(), nullptr);
    PlacePlayer({4.0F, 0.0F, 15.0F});
    ASSERT_NO_FATAL_FAILURE(Break(*tree));
    EXPECT_FALSE(tree->gameObject()->ActiveSelf());
    session->Loop().RunFrames(50, 0.25F);  // 12.5 s
    EXPECT_FALSE(tree->gameObject()->ActiveSelf()) << "not before its time";
    session->Loop().RunFrames(16, 0.25F);
    EXPECT_TRUE(tree->gameObject()->ActiveSelf());
    EXPECT_TRUE(tree->Alive());
    EXPECT_EQ(tree->CurrentHealth(), tree->health) << "whole again";
}

TEST_F(CampHubPlacements, ATanksBlowShakesTheCamera) {
    auto* camera = dynamic_cast<CameraBehaviour*>(ICameraBehaviour::Instance());
    ASSERT_TRUE(camera != nullptr && camera->Camera() != nullptr);
    engine::Transform* child = camera->Camera()->transform();
    PlacePlayer({0.0F, 0.0F, -30.0F});
    engine::Task<ActorEnemy*> take =
        Project<IEnemyFacade>().Pool().TakeEnemy(EnemyType::Tank, 1, {3.0F, 0.0F, -30.0F}, {});
    ASSERT_TRUE(session->RunUntil([&] { return take.IsCompleted(); }, 120, kFrame));
    ActorEnemy* tank = take.Result();
    ASSERT_NE(tank, nullptr);
    std::vector<AnimationEvents*> events =
        tank->gameObject()->GetComponentsInChildren<AnimationEvents>();
    ASSERT_EQ(events.size(), 1U);
    Frames(120);
    const engine::Vector3 rest = child->LocalPosition();
    events.front()->OnEvent.Raise("Footstep");
    Frames(3);
    EXPECT_LT(engine::Vector3::Distance(child->LocalPosition(), rest), 1e-4F)
        << "only the blow shakes";
    events.front()->OnEvent.Raise("Attack");
    float farthest = 0.0F;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        farthest = std::max(farthest, engine::Vector3::Distance(child->LocalPosition(), rest));
    }
    EXPECT_GT(farthest, 1e-4F);
}

// Every zone enemy from its shipped template floats each hit's damage over itself and flashes
// white for the hit's moment.
TEST_F(CampHubPlacements, EachZoneEnemyShowsTheDamageOfAHitAndFlashes) {
    PlacePlayer({0.0F, 0.0F, -30.0F});
    IPlayerGameplayFacade& gameplay = Project<IPlayerGameplayFacade>();
    const struct {
        EnemyType type;
        int damage;
    } cases[] = {
        {EnemyType::Walker, 7},   {EnemyType::Tank, 8},   {EnemyType::Spitter, 9},
        {EnemyType::Exploder, 6}, {EnemyType::Jumper, 5}, {EnemyType::Electric, 4},
    };
    for (const auto& [type, damage] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        engine::Task<ActorEnemy*> take =
            Project<IEnemyFacade>().Pool().TakeEnemy(type, 1, {20.0F, 0.0F, -30.0F}, {});
        ASSERT_TRUE(session->RunUntil([&] { return take.IsCompleted(); }, 120, kFrame));
        ActorEnemy* enemy = take.Result();
        ASSERT_NE(enemy, nullptr);
        Frames(2);
        {
            // The player's hit rolls for a critical one, which shows another amount: the roll
            // is drawn from a fixed state that comes out not critical, whatever ran before.
            const engine::RandomStateScope notCritical(kNotCriticalSeed);
            Project<IDamageFacade>().ApplyDamage(
                DamageArgs(damage, gameplay.GetPlayer(), enemy->Damageable()));
        }
        int shown = 0;
        for (const FloatingDamageInfo* text :
             session->World().FindObjectsOfType<FloatingDamageInfo>(false)) {
            shown += text->Amount() == damage ? 1 : 0;
        }
        EXPECT_EQ(shown, 1);
        auto* flash = enemy->gameObject()->GetComponentInChildren<MaterialController>(true);
        ASSERT_NE(flash, nullptr);
        EXPECT_TRUE(flash->isHit);
        Frames(30);
        EXPECT_FALSE(flash->isHit) << "the flash is over";
    }
}

// Claiming the camp flies the radio's HUD button in from the claim dialog's picture; another
// building's claim leaves it where it is.
TEST_F(CampHubPlacements, OnlyTheCampsClaimFliesTheRadioButtonIn) {
    auto* radio = Named<RadioButton>("RadioButton");
    const auto claim = session->World().FindObjectsOfType<ClaimDialog>(true);
    ASSERT_NE(radio, nullptr);
    ASSERT_EQ(claim.size(), 1U);
    BuildingBehaviour* camp = nullptr;
    BuildingBehaviour* other = nullptr;
    for (RepairableBuildingBehaviour* building :
         session->World().FindObjectsOfType<RepairableBuildingBehaviour>(true)) {
        BuildingBehaviour*& slot = dynamic_cast<CampBehaviour*>(building) ? camp : other;
        slot = slot != nullptr ? slot : building;
    }
    ASSERT_TRUE(camp != nullptr && other != nullptr);
    for (const auto& [building, flies] : {std::pair{other, false}, std::pair{camp, true}}) {
        claim.front()->Setup("CLAIM", "CLAIM", "CLAIM", nullptr, *building);
        claim.front()->OnClaimButtonClicked.Raise();
        EXPECT_EQ(radio->IsProcessingFly(), flies) << building->gameObject()->Name();
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "flying rectangle"));
}

}  // namespace
}  // namespace game

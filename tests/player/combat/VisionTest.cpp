#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "tests/player/combat/CombatFixture.h"

namespace game::combat_test {
namespace {

// The circle as the vision sets it.
class RecordingRing final : public engine::Component, public IRangeIndicator {
public:
    void SetRange(float value) override { range = value; }
    float range = -1.0F;
};

class VisionTest : public CombatFixture {
protected:
    PlayerCombatVision& Vision() {
        if (combat == nullptr) {
            ArmedPlayer();
            combat->vision.visibilityLayerMask =
                engine::LayerBit(kWallLayer) | engine::LayerBit(kEnemyLayer);
        }
        return combat->vision;
    }
    static engine::Vector3 At(float degrees, float distance) {
        const float radians = degrees * 3.14159265F / 180.0F;
        return {distance * std::sin(radians), 0.0F, distance * std::cos(radians)};
    }
    static float Yaw(const PlayerBehaviour& player) {
        const engine::Vector3 forward = player.transform()->Forward();
        return std::atan2(forward.x, forward.z) * 180.0F / 3.14159265F;
    }
};

TEST_F(VisionTest, WallsHideEnemiesExceptOneTouchingThePlayer) {
    PlayerCombatVision& vision = Vision();
    AddWall({0.0F, 1.5F, 0.2F});
    Destructable& touching = AddEnemy({0.0F, 0.0F, 0.4F});
    Destructable& behind = AddEnemy({0.0F, 0.0F, 3.0F});
    EXPECT_TRUE(vision.EnemyIsVisible(touching, -1.0F).first);
    EXPECT_FALSE(vision.EnemyIsVisible(behind, -1.0F).first);
    vision.RefreshVision();
    EXPECT_EQ(vision.EnemiesInSight(), (std::vector<IDamageable*>{&touching}));
}

// An area's trigger volume between the player and an enemy hides nothing, for sight and for
// pellets; an enemy whose hit volume is a trigger is still what the ray meets.
TEST_F(VisionTest, TriggerVolumesInTheWayHideNothing) {
    PlayerCombatVision& vision = Vision();
    engine::GameObject* area = scene.GetWorld().CreateGameObject("Area");
    area->SetLayer(kWallLayer);
    area->transform()->SetPosition({0.0F, 1.5F, 2.0F});
    auto* volume = area->AddComponent<engine::BoxCollider>();
    volume->SetSize({6.0F, 4.0F, 1.0F});
    volume->SetTrigger(true);
    Destructable& beyond = AddEnemy({0.0F, 0.0F, 4.0F});
    EXPECT_TRUE(vision.EnemyIsVisible(beyond, -1.0F).first);
    EXPECT_EQ(vision.GetBulletHitEnemy(engine::Vector3::forward, 6.0F), &beyond);
    beyond.GetComponent<engine::BoxCollider>()->SetTrigger(true);
    EXPECT_TRUE(vision.EnemyIsVisible(beyond, -1.0F).first);
    EXPECT_EQ(vision.GetBulletHitEnemy(engine::Vector3::forward, 6.0F), &beyond);
}

TEST_F(VisionTest, AnEnemyOffScreenIsNeverInSight) {
    PlayerCombatVision& vision = Vision();
    AddEnemy({0.0F, 0.0F, 3.0F});
    vision.RefreshVision();
    EXPECT_EQ(vision.EnemiesInSight().size(), 1U);
    engine::Camera::Main()->transform()->SetForward({0.0F, 1.0F, 0.0F});
    vision.RefreshVision();
    EXPECT_TRUE(vision.EnemiesInSight().empty());
}

// Range 6 with knockback 0.5 reaches 7.5 once a target is engaged, 6 again after a change.
TEST_F(VisionTest, AnEngagedTargetWidensTheRangeUntilTheTargetChanges) {
    weapon->attackRange = 6.0F;
    weapon->knockbackForce = 0.5F;
    PlayerCombatVision& vision = Vision();
    Destructable& near = AddEnemy({0.0F, 0.0F, 3.0F});
    Destructable& other = AddEnemy({-2.0F, 0.0F, 3.0F});
    EXPECT_FLOAT_EQ(vision.GetCurrentWeaponRange(), 6.0F);
    RunFor(1.5F);
    ASSERT_FALSE(shotTimes.empty());
    EXPECT_EQ(vision.CurrentTarget(), &near);
    EXPECT_FLOAT_EQ(vision.GetCurrentWeaponRange(), 7.5F);
    vision.SetTarget(&other);
    EXPECT_FLOAT_EQ(vision.GetCurrentWeaponRange(), 6.0F);
}

TEST_F(VisionTest, TheFirstRegisteredOfEquallyNearEnemiesIsTheClosest) {
    PlayerCombatVision& vision = Vision();
    Destructable& first = AddEnemy({3.0F, 0.0F, 1.0F});
    AddEnemy({-3.0F, 0.0F, 1.0F});
    vision.RefreshVision();
    EXPECT_EQ(vision.GetClosestEnemy(), &first);
}

// The ray toward a hidden enemy stops at the one in front; the hidden one is seen when a part
// of it on the enemy layer is within a unit of where the ray stopped.
TEST_F(VisionTest, AnEnemyCloseBehindAnotherIsSeenPastIt) {
    PlayerCombatVision& vision = Vision();
    Destructable& blocker = AddEnemy({0.0F, 0.0F, 3.0F});
    Destructable& close = AddEnemy({0.0F, 0.0F, 3.5F});
    Destructable& far = AddEnemy({0.0F, 0.0F, 6.0F});
    Destructable& shielded = AddEnemy({0.0F, 0.0F, 6.0F});
    engine::GameObject* shield = scene.GetWorld().CreateGameObject("Shield");
    shield->SetLayer(kWallLayer);
    shield->transform()->SetPosition({0.6F, 1.5F, 3.0F});
    shield->transform()->SetParent(shielded.transform());
    shield->AddComponent<engine::BoxCollider>()->SetSize({0.2F, 0.2F, 0.2F});
    EXPECT_TRUE(vision.EnemyIsVisible(close, -1.0F).first);
    EXPECT_FALSE(vision.EnemyIsVisible(far, -1.0F).first);
    EXPECT_FALSE(vision.EnemyIsVisible(shielded, -1.0F).first);
    vision.RefreshVision();
    EXPECT_EQ(vision.EnemiesInSight(), (std::vector<IDamageable*>{&blocker, &close}));
}

// Each look starts from where the player stands then: a step aside clears the wall, a step
// back hides the enemy again, for the refreshed sight and for a single look.
TEST_F(VisionTest, EachLookIsTakenFromWhereThePlayerStandsThen) {
    PlayerCombatVision& vision = Vision();
    AddWall({0.0F, 1.5F, 2.0F});
    Destructable& enemy = AddEnemy({0.0F, 0.0F, 4.0F});
    engine::Transform& player = *PlayerBehaviour::Instance()->transform();
    const struct {
        engine::Vector3 stand;
        bool seen;
    } steps[] = {
        {{0.0F, 0.0F, 0.0F}, false}, {{5.0F, 0.0F, 0.0F}, true}, {{0.0F, 0.0F, 0.0F}, false}};
    for (const auto& step : steps) {
        player.SetPosition(step.stand);
        vision.RefreshVision();
        EXPECT_EQ(vision.EnemiesInSight().size(), step.seen ? 1U : 0U) << step.stand.x;
        EXPECT_EQ(vision.EnemyIsVisible(enemy, -1.0F).first, step.seen) << step.stand.x;
    }
}

TEST_F(VisionTest, AnEnemyInTheWayBecomesTheTarget) {
    PlayerCombatVision& vision = Vision();
    Destructable& far = AddEnemy({0.0F, 0.0F, 6.0F});
    Destructable& blocker = AddEnemy({0.0F, 0.0F, 3.0F});
    vision.RefreshVision();
    vision.SetTarget(&far);
    EXPECT_EQ(vision.CurrentTargetVisibility(), std::make_pair(false, false));
    EXPECT_EQ(vision.CurrentTarget(), &blocker);
}

// 40 degrees off is visible but not faced (0.766 < 0.8); the player turns at 750 degrees a
// second and fires once it faces the target.
TEST_F(VisionTest, ATargetFortyDegreesOffIsTurnedToBeforeTheFirstShot) {
    PlayerCombatVision& vision = Vision();
    PlayerBehaviour& player = *PlayerBehaviour::Instance();
    Destructable& enemy = AddEnemy(At(40.0F, 4.0F));
    vision.RefreshVision();
    vision.SetTarget(&enemy);
    EXPECT_EQ(vision.CurrentTargetVisibility(), std::make_pair(true, false));
    Frame();  // combat starts
    ASSERT_TRUE(combat->InCombat());
    float yaw = Yaw(player);
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
        const float turned = Yaw(player) - yaw;
        EXPECT_LE(turned, 750.0F / 60.0F + 0.01F);
        yaw = Yaw(player);
    }
    EXPECT_NEAR(yaw, 40.0F, 0.01F);
    EXPECT_TRUE(shotTimes.empty());
    RunFor(1.5F);
    EXPECT_FALSE(shotTimes.empty());
}

TEST_F(VisionTest, TheRangeCircleShowsARangeShareOnlyInCombatAndOutsideCinematics) {
    weapon->attackRange = 6.0F;
    PlayerCombatVision& vision = Vision();
    RecordingRing& ring = Make<RecordingRing>("Ring");
    vision.combatRangeRenderer = &ring;
    Frame();
    EXPECT_FLOAT_EQ(ring.range, 0.0F);
    AddEnemy({0.0F, 0.0F, 5.0F});
    Frames(2);
    ASSERT_TRUE(combat->InCombat());
    EXPECT_NEAR(ring.range, 6.0F * 0.17F, 1e-5F);
    cinematics.showing = true;
    Frame();
    EXPECT_FLOAT_EQ(ring.range, 0.0F);
}

}  // namespace
}  // namespace game::combat_test

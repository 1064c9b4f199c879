#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/AssetReference.h"
#include "audiofx/camera/CameraBehaviour.h"
#include "combat/projectiles/IProjectilePool.h"
#include "combat/projectiles/Projectile.h"
#include "config/IConfigsService.h"
#include "config/balance/EnemyType.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/liveops/IBannerState.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/manager/UIManager.h"

namespace game {
namespace {

constexpr const char* kPastTheGarageDoor = "9a70fb47-9290-4312-b302-65202970b5a4";

// The shipped camp, past its garage door, with the scene's own player and camera rig.
class CampHubPlacedParts : public session_test::HubStage {
protected:
    void SetUp() override {
        StoreHubPlayer({kPastTheGarageDoor});
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        player = PlayerBehaviour::Instance();
        ASSERT_NE(player, nullptr);
    }

    engine::RectTransform* HudElement(const std::string& name) {
        for (engine::RectTransform* rect :
             session->World().FindObjectsOfType<engine::RectTransform>(true)) {
            const engine::Transform* parent = rect->transform()->Parent();
            if (rect->gameObject()->Name() == name && parent != nullptr &&
                parent->gameObject()->Name() == "GameplayDialog") {
                return rect;
            }
        }
        return nullptr;
    }
};

// The banner takes a strip at the bottom of the screen: the tool badge and the map, radio and
// inventory buttons of the bottom row stand above it, and come down to their place once the
// advertisements are bought away.
TEST_F(CampHubPlacedParts, TheHudsBottomRowStandsClearOfTheBannerUntilTheAdsAreBoughtAway) {
    ASSERT_TRUE(Project<IBannerState>().IsBannerEnabled()) << "a new player sees the banner";
    Frames(2);
    constexpr float kStatedY = 90.0F;
    const float strip = static_cast<float>(UIManager::BannerSafeZone);
    const char* const row[] = {"ToolBadge", "MapButton", "RadioButton", "InventoryButton"};
    for (const char* name : row) {
        SCOPED_TRACE(name);
        engine::RectTransform* rect = HudElement(name);
        ASSERT_NE(rect, nullptr);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, kStatedY + strip);
    }

    Project<IPremiumFacade>().SetNoAds();
    ASSERT_FALSE(Project<IBannerState>().IsBannerEnabled());
    Project<IBannerState>().OnNoAdsPurchased().Raise();
    for (const char* name : row) {
        SCOPED_TRACE(name);
        EXPECT_FLOAT_EQ(HudElement(name)->AnchoredPosition().y, kStatedY);
    }
}

// The hotel boss's stomp sends its rocks along the ground: a rock that reaches the player hurts
// and shakes the camera; a rock gone past the stomp's reach is spent and passes the player by,
// and the same rock launched again hurts again.
TEST_F(CampHubPlacedParts, TheStompsRocksShakeTheCameraAndAreSpentPastTheStompsReach) {
    const auto stomp = Project<IConfigsService>().GetEnemyAbilityConfig<StompEnemyAbilityConfig>(
        EnemyType::HotelBoss);
    ASSERT_NE(stomp, nullptr);
    auto* camera = dynamic_cast<CameraBehaviour*>(ICameraBehaviour::Instance());
    ASSERT_TRUE(camera != nullptr && camera->Camera() != nullptr);
    engine::Transform* shaken = camera->Camera()->transform();
    auto* health = dynamic_cast<IActorHealth*>(Project<IPlayerGameplayFacade>().GetPlayer());
    ASSERT_NE(health, nullptr);
    player->InitHealth(5000);
    const engine::Vector3 at = player->transform()->Position();

    const auto launch = [&](float distance) -> Projectile* {
        const engine::Vector3 start = at + engine::Vector3{distance, 0.0F, 0.0F};
        engine::Task<Projectile*> taking = Project<IProjectilePool>().TakeProjectile(
            AssetReference(stomp->projectilePrefab.Key()), nullptr, start,
            TargetPositionRequest(at), 50);
        if (!session->RunUntil([&] { return taking.IsDone(); }, 60, kFrame)) {
            return nullptr;
        }
        return taking.IsCompleted() ? taking.Result() : nullptr;
    };
    const auto collider = [](Projectile& rock) {
        return rock.gameObject()->GetComponent<engine::SphereCollider>();
    };

    // Past the reach: 16 units away, the rock is spent before it comes to the player.
    Projectile* far = launch(16.0F);
    ASSERT_NE(far, nullptr);
    EXPECT_TRUE(collider(*far)->Enabled());
    const int before = health->CurrentHealth();
    ASSERT_TRUE(session->RunUntil([&] { return !far->gameObject()->ActiveSelf(); }, 60 * 4, kFrame))
        << "it ends its life in the pool";
    EXPECT_FALSE(collider(*far)->Enabled());
    EXPECT_EQ(health->CurrentHealth(), before) << "a spent rock passes the player by";

    // Within the reach: the same pooled rock, launched again, hits and shakes the camera.
    const engine::Vector3 rest = shaken->LocalPosition();
    Projectile* near = launch(5.0F);
    ASSERT_EQ(near, far) << "the pool reuses the rock";
    EXPECT_TRUE(collider(*near)->Enabled()) << "switched on again at the launch";
    float farthest = 0.0F;
    ASSERT_TRUE(session->RunUntil(
        [&] {
            farthest = std::max(farthest, engine::Vector3::Distance(shaken->LocalPosition(), rest));
            return health->CurrentHealth() < before;
        },
        60 * 2, kFrame))
        << "the rock hits the player";
    EXPECT_EQ(before - health->CurrentHealth(), 50);
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        farthest = std::max(farthest, engine::Vector3::Distance(shaken->LocalPosition(), rest));
    }
    EXPECT_GT(farthest, 1e-4F) << "the hit shakes the camera";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Projectile_BossRock"));
}

}  // namespace
}  // namespace game

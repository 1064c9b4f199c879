/*
 * Runs projectile telegraphs (damage zones and lines, the range ring, shadows, waypoints) in a
 * world stepped by a frame loop, and checks what they show and when they are handed back. Most
 * tests build a component, pass it the recording pool or a stub manager through Construct, advance
 * simulated time and then read what was recorded. Tweens, routines, tasks and the clock are
 * reached through static calls and outlive a single test, so the fixture resets them before and
 * after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "assets/AssetReference.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "combat/projectiles/EnableWaypoint.h"
#include "combat/projectiles/RangeIndicator.h"
#include "combat/projectiles/ShadowIndicator.h"
#include "combat/projectiles/SpawnShadow.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/audiofx/IIndicatorsPool.h"
#include "foundation/utils/SceneInstance.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "support/WaypointManagerStub.h"
#include "world/destructibles/Destructable.h"

namespace game {
namespace {

// Length in seconds of one simulated frame. Times in the tests are turned into whole frames of
// this length, so checks around a deadline need at least one frame of margin on either side.
constexpr float kFrame = 0.05F;

// Parks what comes back inactive and counts it; shadows are handed out when the test says.
class CountingPool final : public IIndicatorsPool {
public:
    // Keeps the order of returns and does not filter duplicates, so a component handed back twice
    // shows up as two entries. That is what lets the tests prove a single return.
    void Put(engine::Component* item) override {
        if (item != nullptr) {
            put.push_back(item);
            item->gameObject()->SetActive(false);
        }
    }
    // Goes through the single-item overload, so nulls are skipped here too. The caller's list ends
    // up empty.
    void Put(std::vector<engine::Component*>& items) override {
        for (engine::Component* item : items) {
            Put(item);
        }
        items.clear();
    }
    engine::Task<DamageZoneIndicator*> TakeRadiusIndicator(const AssetReference&) override {
        return {};
    }
    engine::Task<DamageLineIndicator*> TakeDamageLineIndicator(const AssetReference&) override {
        return {};
    }
    // The task belongs to the completion source below, so it stays pending until a test calls
    // TrySetResult. This lets a shadow arrive later than the request for it.
    engine::Task<ShadowIndicator*> TakeShadowIndicator(const AssetReference&) override {
        return shadow.GetTask();
    }
    engine::Task<DamageLineIndicator*> TakeTargetArrowIndicator() override { return {}; }
    engine::Task<DamageLineIndicator*> TakeTargetLineIndicator() override { return {}; }
    engine::Task<DamageArcIndicator*> TakeArcIndicator(const AssetReference&) override {
        return {};
    }
    // Plain pointers to components that live in the test's world; the pool does not own them.
    std::vector<engine::Component*> put;
    engine::TaskCompletionSource<ShadowIndicator*> shadow;
};

class TelegraphsTest : public ::testing::Test {
protected:
    TelegraphsTest() { Reset(); }
    // A destructor body runs before the members are destroyed, so tweens and routines are stopped
    // while the world and pool they may point at still exist.
    ~TelegraphsTest() override { Reset(); }
    static void Reset() {
        engine::TweenManager::Current().KillAll();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }
    engine::Projector* MakeProjector(engine::GameObject& parent, const char* name) {
        engine::GameObject* child = world.CreateGameObject(name, *parent.transform());
        return child->AddComponent<engine::Projector>();
    }
    // Builds a zone with both projectors as children and the fixture's pool injected, so whatever
    // the zone hands back appears in pool.put.
    DamageZoneIndicator& MakeZone() {
        engine::GameObject* object = world.CreateGameObject("Zone");
        auto* zone = object->AddComponent<DamageZoneIndicator>();
        zone->circleProjector = MakeProjector(*object, "Circle");
        zone->growProjector = MakeProjector(*object, "Grow");
        zone->Construct(pool);
        return *zone;
    }
    // The cast truncates, so half a frame is added to round to the nearest count. For 1.9 seconds,
    // 1.9 / 0.05 + 0.5 is about 38.5, which gives 38 frames even if the division lands slightly
    // below 38.
    void Seconds(float seconds) {
        loop.RunFrames(static_cast<int>(seconds / kFrame + 0.5F), kFrame);
    }

    // Must be declared before the loop, which is constructed from it.
    engine::World world;
    engine::FrameLoop loop{world};
    CountingPool pool;
};

TEST_F(TelegraphsTest, AZoneWithoutGrowthShowsItsOutlineForItsStayAndGoesBackOnce) {
    DamageZoneIndicator& zone = MakeZone();
    // Size 4, no growth time, a stay of 2 seconds and no owner. The checks sit at 38 frames (1.9
    // s), just before the end, and 42 frames (2.1 s), just after it.
    zone.Display(4.0F, 0.0F, 2.0F, nullptr);
    Seconds(1.9F);
    EXPECT_EQ(zone.circleProjector.Get()->OrthographicSize(), 4.0F);
    EXPECT_EQ(zone.growProjector.Get()->OrthographicSize(), 0.0F);
    EXPECT_TRUE(pool.put.empty());
    Seconds(0.2F);
    // Comparing the whole list checks both which component came back and that it came back just
    // once.
    EXPECT_EQ(pool.put, (std::vector<engine::Component*>{&zone}));
}

TEST_F(TelegraphsTest, AZoneWhoseOwnerDiesDuringItsStayIsHiddenThenAndNotAgain) {
    auto* owner = world.CreateGameObject("Boss")->AddComponent<Destructable>();
    owner->InitHealth(10);
    DamageZoneIndicator& zone = MakeZone();
    zone.Display(4.0F, 0.5F, 2.0F, owner);
    Seconds(1.0F);
    // 100 damage against 10 health kills the owner one second in, while the zone is still on
    // display.
    DamageArgs hit(100, nullptr, owner);
    owner->TakeDamage(hit);
    EXPECT_EQ(pool.put.size(), 1u);
    EXPECT_EQ(zone.circleProjector.Get()->OrthographicSize(), 0.0F);
    // Runs well past the 0.5 and 2 seconds given to Display, so a timer that survived the owner's
    // death would add a second return.
    Seconds(3.0F);
    EXPECT_EQ(pool.put.size(), 1u);
}

TEST_F(TelegraphsTest, ALineFillsPartwayByHalfItsTimeAndIsBackEmptyAtTheEnd) {
    engine::GameObject* object = world.CreateGameObject("Line");
    auto* line = object->AddComponent<DamageLineIndicator>();
    line->Construct(pool);
    line->Display(1.0F);
    Seconds(0.5F);
    // At 10 of 20 frames only a value strictly between empty and full is required, which leaves
    // the easing curve free to change.
    EXPECT_GT(line->FillProgress(), 0.0F);
    EXPECT_LT(line->FillProgress(), line->targetScale);
    EXPECT_TRUE(pool.put.empty());
    // 11 more frames bring the total to 1.05 seconds, one frame past the line's duration.
    Seconds(0.55F);
    EXPECT_EQ(pool.put, (std::vector<engine::Component*>{line}));
    EXPECT_EQ(line->FillProgress(), 0.0F);
}

TEST_F(TelegraphsTest, TheRangeRingHasItsPointsWidthsAndTurnAndEasesToANewRange) {
    engine::GameObject* playerObject = world.CreateGameObject("Player");
    playerObject->transform()->SetPosition({2.0F, 0.0F, 3.0F});
    auto* player = playerObject->AddComponent<PlayerBehaviour>();
    // Registers the player where the ring can find it without a direct reference. The entry is not
    // tied to the fixture, so it has to be cleared at the end of the test.
    SceneInstance<PlayerBehaviour>::Set(player);
    engine::GameObject* object = world.CreateGameObject("Ring", *playerObject->transform());
    auto* line = object->AddComponent<engine::LineRenderer>();
    auto* ring = object->AddComponent<RangeIndicator>();
    ring->lineRenderer = line;
    ring->SetRange(6.0F);
    // 200 frames are 10 simulated seconds, enough for the eased range to settle within the
    // tolerance below.
    for (int frame = 0; frame < 200; ++frame) {
        loop.Step(kFrame);
    }
    EXPECT_EQ(object->transform()->Parent(), nullptr) << "detached to follow on its own";
    EXPECT_NEAR(ring->DrawnRange(), 6.0F, 0.01F);
    EXPECT_EQ(line->PositionCount(), 60);
    EXPECT_NEAR(line->WidthMultiplier(), 0.15F, 1e-5F) << "full opacity above a radius of 0.5";
    EXPECT_NEAR(object->transform()->Position().y, RangeIndicator::MIN_Y_POSITION, 1e-5F);
    EXPECT_NEAR(object->transform()->Position().x, 2.0F, 1e-5F);
    const float before = object->transform()->Rotation().EulerAngles().y;
    loop.Step(kFrame);
    float turned = object->transform()->Rotation().EulerAngles().y - before;
    // Wraps the difference into 0 to 360 in case the yaw passed zero during the step. From 359.5
    // to 0.25 the raw difference is -359.25, and adding 360 gives the true 0.75 degrees, which is
    // 15 degrees per second over one frame.
    turned = std::fmod(turned + 360.0F, 360.0F);
    EXPECT_NEAR(turned, 15.0F * kFrame, 0.01F);

    ring->SetRange(0.0F);
    // Read before another frame runs, so a ring that jumped straight to the new range would
    // already show 0 here.
    const float eased = ring->DrawnRange();
    EXPECT_LT(eased, 6.0F);
    EXPECT_GT(eased, 0.0F) << "reached gradually";
    for (int frame = 0; frame < 200; ++frame) {
        loop.Step(kFrame);
    }
    EXPECT_NEAR(line->WidthMultiplier(), 0.1F, 1e-3F) << "faded out";
    SceneInstance<PlayerBehaviour>::Clear(player);
}

TEST_F(TelegraphsTest, AShadowThatArrivesAfterItsProjectileWasPutAwayGoesBack) {
    engine::GameObject* shot = world.CreateGameObject("Shot");
    auto* spawner = shot->AddComponent<SpawnShadow>();
    spawner->Construct(pool);
    // The component was added while the object was active and before it had a pool. Switching off
    // and on gives it an enable with the pool in place.
    shot->SetActive(false);
    shot->SetActive(true);  // enabled with the pool injected: it asks for a shadow
    shot->SetActive(false);
    engine::GameObject* shadowObject = world.CreateGameObject("Shadow");
    auto* shadow = shadowObject->AddComponent<ShadowIndicator>();
    // The shadow is delivered while the projectile is inactive. The step that follows lets code
    // waiting on the task resume before the checks.
    pool.shadow.TrySetResult(shadow);
    loop.Step(kFrame);
    EXPECT_EQ(pool.put, (std::vector<engine::Component*>{shadow}));
    EXPECT_EQ(spawner->Indicator(), nullptr);
}

// Keeps the waypoints shown, by tag; the scene may have no manager.
class Waypoints final : public test_support::WaypointManagerStub {
public:
    // Appends without looking for an existing tag, so adding twice without a removal would be
    // visible as two entries.
    void AddWaypoint(const std::string& tag, engine::Transform* target, WaypointType,
                     std::shared_ptr<const engine::Sprite> sprite, bool) override {
        shown.emplace_back(tag, target);
        lastSprite = std::move(sprite);
    }
    void RemoveWaypoint(const std::string& tag, bool) override {
        std::erase_if(shown, [&](const auto& waypoint) { return waypoint.first == tag; });
    }
    // With present set to false this returns null, which stands for a scene that has no manager.
    IWaypointManager* WaypointManager() override { return present ? this : nullptr; }
    std::vector<std::pair<std::string, engine::Transform*>> shown;
    std::shared_ptr<const engine::Sprite> lastSprite;
    bool present = true;
};

TEST_F(TelegraphsTest, AWaypointShowsWhileItsObjectIsEnabledUnderOneTag) {
    // Being a local, this is destroyed before the fixture's world. The object must therefore be
    // disabled before the test returns, or it could still refer to a manager that is gone.
    Waypoints waypoints;
    engine::GameObject* object = world.CreateGameObject("Walker");
    // Inactive from the start, so the manager and icon are both set before the component is first
    // enabled.
    object->SetActive(false);
    auto* waypoint = object->AddComponent<EnableWaypoint>();
    waypoint->Construct(waypoints);
    waypoint->icon =
        engine::AssetRef<engine::Sprite>("Sprites/Skull", std::make_shared<engine::Sprite>());
    object->SetActive(true);
    ASSERT_EQ(waypoints.shown.size(), 1u);
    const std::string tag = waypoints.shown[0].first;
    EXPECT_EQ(waypoints.shown[0].second, object->transform());
    EXPECT_EQ(waypoints.lastSprite, waypoint->icon.Shared()) << "its icon marks the waypoint";
    object->SetActive(false);
    EXPECT_TRUE(waypoints.shown.empty());
    object->SetActive(true);
    ASSERT_EQ(waypoints.shown.size(), 1u);
    EXPECT_EQ(waypoints.shown[0].first, tag) << "the same tag for the part's life";
    object->SetActive(false);
    waypoints.present = false;
    object->SetActive(true);
    EXPECT_TRUE(waypoints.shown.empty()) << "no manager, no waypoint";
    object->SetActive(false);  // before the manager goes
}

}  // namespace
}  // namespace game

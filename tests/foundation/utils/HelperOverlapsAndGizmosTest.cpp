/*
 * Tests overlap queries against a small physics scene and the drawing of circles as gizmo lines.
 * The overlap fixture places a wall and an enemy on different layers, so the mask decides what a
 * query may find, and the same cases go through both the capsule and the bounds query. The circle
 * tests read back the recorded lines, a record shared by the whole process. Bad input in either
 * group must find or draw nothing instead of failing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/World.h"
#include "foundation/utils/HelperGizmos.h"
#include "foundation/utils/HelperOverlaps.h"

namespace game {
namespace {

constexpr int kWallLayer = 3;
constexpr int kEnemyLayer = 9;

// A wall on its layer four metres ahead of a knocked-back enemy.
class HelperOverlapsTest : public ::testing::Test {
protected:
    HelperOverlapsTest() {
        engine::GameObject* wall = world.CreateGameObject("Wall");
        wall->SetLayer(kWallLayer);
        wall->transform()->SetPosition({0.0f, 1.0f, 4.0f});
        // Centred at z 4 with a depth of 0.5, the wall's near face is at z 3.75, the figure the
        // cases below turn on.
        wall->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 2.0f, 0.5f});
        engine::GameObject* enemy = world.CreateGameObject("Enemy");
        enemy->SetLayer(kEnemyLayer);
        enemy->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    }

    engine::World world;
    // Built from world, so it has to be declared after it.
    engine::PhysicsWorld physics{world};
};

TEST_F(HelperOverlapsTest, CapsulesAndBoundsSeeOnlyTheLayersAsked) {
    const engine::LayerMask walls = engine::LayerBit(kWallLayer);
    struct Case {
        const char* label;
        engine::Vector3 start;
        engine::Vector3 end;
        engine::LayerMask mask;
        bool overlapping;
    };
    // The radius is 0.5. Ending at z 3.6 the first capsule reaches 4.1 and enters the wall; ending
    // at 3.0 the second reaches 3.5 and stops short of 3.75. The last two use one shape and differ
    // only in the mask.
    const std::vector<Case> cases = {
        {"capsule into the wall", {0, 1, 3}, {0, 1, 3.6f}, walls, true},
        {"capsule short of the wall", {0, 1, 2}, {0, 1, 3.0f}, walls, false},
        {"capsule on the enemy, walls only", {0, 0, -0.5f}, {0, 0, 0.5f}, walls, false},
        {"capsule on the enemy, all layers", {0, 0, -0.5f}, {0, 0, 0.5f}, engine::kAllLayers, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Helper::IsOverlappingOtherColliders(physics, 0.5f, c.start, c.end, c.mask),
                  c.overlapping);
        const engine::Vector3 centre = (c.start + c.end) * 0.5f;
        // The box encloses the capsule, with one radius added at each end. For the first case it
        // is 1.6 deep around z 3.3, so it spans 2.5 to 4.1 and should give the same answer as the
        // capsule.
        const engine::Vector3 size{1.0f, 1.0f, (c.end - c.start).Magnitude() + 1.0f};
        EXPECT_EQ(Helper::IsOverlappingOtherCollidersByBounds(physics, {centre, size}, c.mask),
                  c.overlapping);
    }
}

TEST_F(HelperOverlapsTest, BadShapesFindNothing) {
    engine::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Helper::IsOverlappingOtherColliders(physics, nan, {0, 1, 3}, {0, 1, 4},
                                                     engine::kAllLayers));
    // The box lies at the wall's centre, so only its zero size can explain finding nothing.
    EXPECT_FALSE(Helper::IsOverlappingOtherCollidersByBounds(
        physics, {{0, 1, 4}, engine::Vector3::zero}, engine::kAllLayers));
}

class HelperGizmosTest : public ::testing::Test {
protected:
    // The recorded lines are static state; clearing before and after keeps one test's lines out of
    // the next.
    HelperGizmosTest() { engine::Gizmos::Clear(); }
    ~HelperGizmosTest() override { engine::Gizmos::Clear(); }
};

TEST_F(HelperGizmosTest, ACircleIsAClosedRingOfSegmentsInThePlaneOfTheNormal) {
    struct Case {
        engine::Vector3 normal;
        int segments;
    };
    const engine::Vector3 centre{1.0f, 2.0f, 3.0f};
    // The normal of length 2 checks that it sets only the direction and does not scale the radius,
    // and the slanted one leaves the main axes. Three segments still make a ring, while two are
    // refused in the test below.
    for (const Case& c : {Case{engine::Vector3::up, 36}, Case{{0.0f, 0.0f, 2.0f}, 8},
                          Case{{1.0f, 1.0f, 0.0f}, 3}}) {
        engine::Gizmos::Clear();
        Helper::DrawGizmosCircle(centre, c.normal, 2.0f, c.segments);
        const auto& lines = engine::Gizmos::Lines();
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.segments));
        const engine::Vector3 axis = c.normal.Normalized();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const engine::Vector3 offset = lines[i].from - centre;
            EXPECT_NEAR(offset.Magnitude(), 2.0f, 1e-4f);
            EXPECT_NEAR(engine::Vector3::Dot(offset, axis), 0.0f, 1e-4f);
            EXPECT_EQ(lines[i].to, lines[(i + 1) % lines.size()].from);  // closed ring
        }
    }
}

TEST_F(HelperGizmosTest, BadCirclesDrawNothingAndTheRecordStaysBounded) {
    engine::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad argument per call: a zero normal, a negative radius, a NaN radius and too few
    // segments. Each refusal is logged once, which gives the count of 4.
    Helper::DrawGizmosCircle({}, engine::Vector3::zero, 1.0f);
    Helper::DrawGizmosCircle({}, engine::Vector3::up, -1.0f);
    Helper::DrawGizmosCircle({}, engine::Vector3::up, nan);
    Helper::DrawGizmosCircle({}, engine::Vector3::up, 1.0f, 2);
    EXPECT_TRUE(engine::Gizmos::Lines().empty());
    EXPECT_EQ(log.Count("DrawGizmosCircle: refused"), 4);

    // At 36 lines a circle, the 10 extra rounds more than make up for the integer division, so the
    // circles ask for more lines than the limit and the record has to stop exactly there.
    for (std::size_t i = 0; i < engine::Gizmos::kMaxLines / 36 + 10; ++i) {
        Helper::DrawGizmosCircle({}, engine::Vector3::up, 1.0f);
    }
    EXPECT_EQ(engine::Gizmos::Lines().size(), engine::Gizmos::kMaxLines);
}

}  // namespace
}  // namespace game

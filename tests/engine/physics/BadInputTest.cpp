/*
 * Feeds NaN, infinite, zero and negative values to physics queries, collider settings and
 * transforms, and checks that they are refused with an error while the world stays usable. The
 * fixture places one wall straight ahead of the origin and captures the log. Query and setter
 * cases run from tables, with the log cleared before each case so that a message can come only
 * from the call under test. A plain ray at the wall then serves as the control that nothing was
 * damaged.
 */
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class BadInputTest : public PhysicsFixture {
protected:
    // The unit box at z = 5 has its near face at z = 4.5, on the forward ray from the origin.
    BadInputTest() { box = Box("wall", {0, 0, 5}, Vector3::one); }

    // Compares the collider as well as the hit, so another object in front of the wall would count
    // as a failure.
    bool RayStillHitsTheWall() const {
        RaycastHit hit;
        return physics.Raycast(Vector3::zero, Vector3::forward, hit) && hit.collider == box;
    }

    BoxCollider* box = nullptr;
    LogCapture log;
};

// One refused call. The callable turns each kind of result (bool, count or list) into found or not
// found, and the last field is a part of the expected message, so a case can check the query name,
// the argument name or both.
struct BadQuery {
    std::string label;
    std::function<bool(const PhysicsWorld&)> query;  // true when something was found
    std::string logged;
};

TEST_F(BadInputTest, QueriesRefuseBadArgumentsWithANamedErrorAndNoHit) {
    RaycastHit hit;
    std::array<RaycastHit, 4> hits{};
    std::array<Collider*, 4> found{};
    const Vector3 ahead = Vector3::forward;
    const std::vector<BadQuery> cases = {
        {"NaN origin",
         [&](auto& p) {
             return p.Raycast({kNaN, 0, 0}, ahead, hit);
         },
         "Physics.Raycast: refused origin"},
        {"infinite direction",
         [&](auto& p) {
             return p.Raycast({}, {0, 0, kInf}, hit);
         },
         "Physics.Raycast: refused direction"},
        {"zero direction", [&](auto& p) { return p.Raycast({}, Vector3::zero, hit); },
         "(zero length)"},
        {"negative distance", [&](auto& p) { return p.Raycast({}, ahead, hit, -1.0f); },
         "refused maximum distance"},
        {"NaN distance", [&](auto& p) { return p.RaycastNonAlloc({}, ahead, hits, kNaN) > 0; },
         "refused maximum distance"},
        {"mask of 0", [&](auto& p) { return p.Raycast({}, ahead, hit, kInf, 0); },
         "refused a layer mask of 0"},
        {"NaN line end",
         [&](auto& p) {
             return p.Linecast({}, {0, kNaN, 0}, hit);
         },
         "Physics.Linecast: refused end"},
        {"negative sphere cast radius",
         [&](auto& p) { return !p.SphereCastAll({}, -1.0f, ahead).empty(); },
         "Physics.SphereCastAll: refused radius"},
        {"zero capsule cast radius",
         [&](auto& p) {
             return p.CapsuleCast({}, {0, 1, 0}, 0.0f, ahead, hit);
         },
         "Physics.CapsuleCast: refused radius"},
        {"zero-size box cast",
         [&](auto& p) {
             // One zero side is enough for a refusal; the other two half extents are valid.
             return p.BoxCast({}, {0.5f, 0, 0.5f}, ahead, hit);
         },
         "Physics.BoxCast: refused box half extents"},
        {"NaN box cast rotation",
         [&](auto& p) {
             return p.BoxCast({}, Vector3::one, ahead, hit, Quaternion(kNaN, 0, 0, 1));
         },
         "Physics.BoxCast: refused a rotation"},
        {"negative overlap radius",
         [&](auto& p) {
             return !p.OverlapSphere({0, 0, 5}, -2.0f).empty();
         },
         "Physics.OverlapSphere: refused radius"},
        {"infinite overlap radius",
         [&](auto& p) {
             // The variant that fills a caller's buffer reports under the name
             // Physics.OverlapSphere, so the expected text is the same as in the case above.
             return p.OverlapSphereNonAlloc({0, 0, 5}, kInf, found) > 0;
         },
         "Physics.OverlapSphere: refused radius"},
        {"overlap mask of 0",
         [&](auto& p) {
             // The sphere sits on the wall's centre and would overlap it with a normal mask, so
             // the empty result comes from the mask alone.
             return !p.OverlapSphere({0, 0, 5}, 1, 0).empty();
         },
         "refused a layer mask of 0"},
        {"zero-size overlap box",
         [&](auto& p) {
             return !p.OverlapBox({0, 0, 5}, Vector3::zero).empty();
         },
         "Physics.OverlapBox: refused box half extents"},
        {"NaN capsule check point",
         [&](auto& p) {
             // The first point lies inside the wall, so a check that looked at just that end would
             // report a hit.
             return p.CheckCapsule({0, 0, 5}, {kNaN, 0, 5}, 1.0f);
         },
         "Physics.CheckCapsule: refused point2"},
        {"zero-size bounds",
         [&](auto& p) {
             // Bounds are given by full size, but the refusal speaks of half extents.
             return !p.OverlapBounds(Bounds({0, 0, 5}, Vector3::zero)).empty();
         },
         "Physics.OverlapBounds: refused box half extents"},
    };
    for (const BadQuery& c : cases) {
        SCOPED_TRACE(c.label);
        log.Clear();
        EXPECT_FALSE(c.query(physics));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        EXPECT_TRUE(RayStillHitsTheWall());
    }
}

TEST_F(BadInputTest, ColliderSettingsRefuseBadSizesNamingTheObject) {
    struct Case {
        std::string label;
        std::function<void()> set;
    };
    // The ball is behind the wall on the same ray and the capsule is off to the side, so neither
    // can take the hit in the closing control ray.
    SphereCollider* ball = Sphere("ball", {0, 0, 20}, 1.0f);
    auto* capsule = Place("pill", {5, 0, 0})->AddComponent<CapsuleCollider>();
    const std::vector<Case> cases = {
        {"negative radius", [&] { ball->SetRadius(-1.0f); }},
        {"NaN radius", [&] { ball->SetRadius(kNaN); }},
        {"zero-size box",
         [&] {
             box->SetSize({1, 0, 1});
         }},
        {"infinite box side",
         [&] {
             box->SetSize({kInf, 1, 1});
         }},
        {"NaN centre",
         [&] {
             box->SetCenter({kNaN, 0, 0});
         }},
        {"capsule axis 3", [&] { capsule->SetDirection(3); }},
        {"negative capsule height", [&] { capsule->SetHeight(-2.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        log.Clear();
        c.set();
        // Exactly one message per bad setting: a silent refusal and a repeated report both fail.
        EXPECT_EQ(log.Count("refused"), 1);
    }
    // The log was cleared before each case, so it now holds just the message of the last one, the
    // capsule height, which has to name its object.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Collider of 'pill'"));
    // A refused value must leave the earlier one in force. Two bad values were tried on each of
    // these sizes, and neither may have stuck.
    EXPECT_EQ(ball->Radius(), 1.0f);
    EXPECT_EQ(box->Size(), Vector3::one);
    EXPECT_EQ(capsule->Direction(), 1);
    EXPECT_TRUE(RayStillHitsTheWall());
}

TEST_F(BadInputTest, ANonFinitePoseOrZeroScaleLeavesTheColliderOutUntilItIsGoodAgain) {
    box->transform()->SetPosition({0, kNaN, 5});
    EXPECT_FALSE(RayStillHitsTheWall());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the collider of 'wall' is left out"));
    physics.Step(0.02f);
    // The log is not cleared in this test, so the count covers the query and the step together:
    // the collider is reported once, not again by a step that finds it in the same bad state.
    EXPECT_EQ(log.Count("left out"), 1);

    box->transform()->SetPosition({0, 0, 5});
    EXPECT_TRUE(RayStillHitsTheWall());

    // A zero on one axis flattens the box to no height although its own size is still valid, so
    // the scaled size has to be checked too.
    box->transform()->SetLocalScale({1, 0, 1});
    EXPECT_FALSE(RayStillHitsTheWall());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scaled size"));
    box->transform()->SetLocalScale(Vector3::one);
    EXPECT_TRUE(RayStillHitsTheWall());
}

}  // namespace
}  // namespace engine::test

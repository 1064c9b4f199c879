#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerCollisions.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/Rigidbody.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Two layers whose rule says they ignore each other, and a third that collides with both.
constexpr int kGhost = 3;
constexpr int kWall = 4;
constexpr int kOther = 5;

class ContactCounter : public Component, public ICollisionHandler {
public:
    void OnCollisionEnter(const Collision&) override { ++entered; }
    int entered = 0;
};

class TriggerLog : public Component, public ITriggerHandler {
public:
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.Name()); }
    std::vector<std::string> entered;
};

// A physics scene whose rule has kGhost and kWall ignore each other.
struct RuledScene : PhysicsScene {
    RuledScene() { IgnoreLayerCollision(physics, kGhost, kWall); }

    Rigidbody* Ball(const std::string& name, const Vector3& at, int layer, float radius = 0.5f) {
        return Sphere(name, at, radius, layer)->gameObject()->AddComponent<Rigidbody>();
    }
};

float Height(const Rigidbody& body) {
    return body.transform()->Position().y;
}

class LayerCollisionTest : public ::testing::Test {
protected:
    LayerCollisionTest() { Time::ResetForTests(); }
    ~LayerCollisionTest() override { Time::ResetForTests(); }
};

struct LayerPair {
    const char* label;
    int moving;
    int other;
    bool collide;
};

const std::vector<LayerPair> kPairs{
    {"the ignored pair", kGhost, kWall, false},
    {"the ignored pair, the other way round", kWall, kGhost, false},
    {"the first layer with a third", kGhost, kOther, true},
    {"the second layer with a third", kOther, kWall, true},
    {"the first layer with itself", kGhost, kGhost, true},
};

// A body thrown up from inside a resting one leaves it lying where it was only when their
// layers ignore each other; otherwise it carries it along. Both are dynamic, so this is the
// solver's contact, not the sweep's.
TEST_F(LayerCollisionTest, ABodyThrownFromInsideAnotherLeavesItLyingOnlyWhenTheirLayersIgnore) {
    for (const LayerPair& pair : kPairs) {
        SCOPED_TRACE(pair.label);
        RuledScene scene;
        scene.Box("ground", {0, -0.5f, 0}, {40, 1, 40});
        Rigidbody* lying = scene.Ball("lying", {0, 0.5f, 0}, pair.other);
        scene.StepFixed(25);
        const Vector3 rest = lying->transform()->Position();
        Rigidbody* thrown = scene.Ball("thrown", {0.1f, 0.5f, 0}, pair.moving);
        thrown->SetVelocity({0, 30, 0});
        auto* contacts = lying->gameObject()->AddComponent<ContactCounter>();
        scene.StepFixed(25);

        const float moved = Vector3::Distance(lying->transform()->Position(), rest);
        EXPECT_EQ(moved > 0.1f, pair.collide) << moved;
        EXPECT_EQ(contacts->entered > 0, pair.collide);
        EXPECT_GT(Height(*thrown), 5.0f);
    }
}

// A body at bullet speed, swept against tunnelling, still meets a thin wall of a layer it
// collides with and passes one of a layer it ignores.
TEST_F(LayerCollisionTest, ASweptBodyPassesAThinWallOfAnIgnoredLayerOnly) {
    for (const LayerPair& pair : kPairs) {
        SCOPED_TRACE(pair.label);
        RuledScene scene;
        scene.Box("wall", {3, 1, 0}, {0.1f, 2, 2}, pair.other);
        Rigidbody* shot = scene.Ball("shot", {0, 1, 0}, pair.moving, 0.05f);
        shot->SetUseGravity(false);
        shot->SetVelocity({400, 0, 0});
        scene.StepFixed(3);

        EXPECT_EQ(shot->transform()->Position().x < 3.0f, pair.collide)
            << shot->transform()->Position().x;
    }
}

TEST_F(LayerCollisionTest, ACharacterControllerWalksThroughABoxOfAnIgnoredLayerOnly) {
    for (const LayerPair& pair : kPairs) {
        SCOPED_TRACE(pair.label);
        RuledScene scene;
        scene.Box("ground", {0, -0.5f, 0}, {40, 1, 40});
        scene.Box("block", {2, 1, 0}, {1, 2, 4}, pair.other);
        auto* walker =
            scene.Place("walker", {0, 0.05f, 0}, pair.moving)->AddComponent<CharacterController>();
        walker->SetCenter({0, 1, 0});
        for (int i = 0; i < 40; ++i) {
            walker->Move({0.1f, -0.01f, 0});
        }

        EXPECT_EQ(walker->transform()->Position().x < 1.5f, pair.collide)
            << walker->transform()->Position().x;
        EXPECT_NEAR(walker->transform()->Position().y, 0.0f, 0.1f) << "still on the ground";
    }
}

// The rule decides touching only: a trigger of either layer reports the other, and queries
// find both by their masks.
TEST_F(LayerCollisionTest, TriggersAndQueriesStillSeeBothLayersOfAnIgnoredPair) {
    RuledScene scene;
    BoxCollider* zone = scene.Box("zone", {0, 1, 0}, {2, 2, 2}, kWall);
    zone->SetTrigger(true);
    auto* zoneLog = zone->gameObject()->AddComponent<TriggerLog>();
    Rigidbody* ghost = scene.Ball("ghost", {0, 1, 0}, kGhost);
    ghost->SetUseGravity(false);
    BoxCollider* wall = scene.Box("wall", {0, 1, 3}, {2, 2, 0.2f}, kWall);
    scene.StepFixed();
    const PhysicsWorld& physics = scene.physics;

    EXPECT_THAT(zoneLog->entered, ElementsAre("ghost"));
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 1, 0}, Vector3::forward, hit, 10.0f, LayerBit(kWall),
                                QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_THAT(physics.OverlapSphere({0, 1, 0}, 0.1f, LayerBit(kGhost) | LayerBit(kWall)),
                ElementsAre(zone, ghost->GetComponent<Collider>()));
}

// A body resting on another falls through once the rule, or its own layer, makes the pair
// ignored; the contact it had goes with it.
TEST_F(LayerCollisionTest, ARestingBodyFallsThroughOnceTheRuleOrItsLayerIgnoresWhatHoldsIt) {
    struct Change {
        const char* label;
        void (*apply)(PhysicsWorld& physics, GameObject& ball);
    };
    const std::vector<Change> changes{
        {"the rule", [](PhysicsWorld& p, GameObject&) { IgnoreLayerCollision(p, kOther, kWall); }},
        {"its layer", [](PhysicsWorld&, GameObject& ball) { ball.SetLayer(kGhost); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.label);
        RuledScene scene;
        scene.Box("shelf", {0, 1, 0}, {4, 0.2f, 4}, kWall);
        Rigidbody* ball = scene.Ball("ball", {0, 2, 0}, kOther);
        scene.StepFixed(50);
        ASSERT_NEAR(Height(*ball), 1.6f, 0.05f) << "resting on the shelf";

        change.apply(scene.physics, *ball->gameObject());
        scene.StepFixed(50);
        EXPECT_LT(Height(*ball), 0.0f);
    }
}

// A body falling through what its layer ignores is caught once its layer changes between steps:
// the step reads the layer the object holds as it begins.
TEST_F(LayerCollisionTest, AFallingBodyIsCaughtOnceItsLayerStopsIgnoringTheShelf) {
    RuledScene scene;
    scene.Box("shelf", {0, 1, 0}, {4, 0.2f, 4}, kWall);
    Rigidbody* ball = scene.Ball("ball", {0, 2.5f, 0}, kGhost);
    scene.StepFixed(5);
    ASSERT_GT(Height(*ball), 1.6f) << "still above the shelf";

    ball->gameObject()->SetLayer(kOther);
    scene.StepFixed(60);
    EXPECT_NEAR(Height(*ball), 1.6f, 0.05f);
}

TEST_F(LayerCollisionTest, TheRuleIsSymmetricUndoableAndRefusesLayersOutsideTheThirtyTwo) {
    RuledScene scene;
    PhysicsWorld& physics = scene.physics;
    LogCapture log;
    EXPECT_FALSE(LayersCollide(physics, kGhost, kWall));
    EXPECT_FALSE(LayersCollide(physics, kWall, kGhost));
    EXPECT_TRUE(LayersCollide(physics, kGhost, kGhost));
    EXPECT_TRUE(LayersCollide(physics, kGhost, kOther));

    IgnoreLayerCollision(physics, kWall, kGhost, false);
    EXPECT_TRUE(LayersCollide(physics, kGhost, kWall));

    IgnoreLayerCollision(physics, 32, 0);
    IgnoreLayerCollision(physics, 0, -1);
    EXPECT_EQ(log.Count("layers are 0 to 31"), 2);
    EXPECT_TRUE(LayersCollide(physics, 0, 32));
    EXPECT_TRUE(LayersCollide(physics, 0, 0));
}

}  // namespace
}  // namespace engine::test

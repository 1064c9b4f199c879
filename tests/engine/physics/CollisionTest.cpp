/*
 * Builds small scenes, advances them in fixed steps and checks what contact does to bodies:
 * whether they are stopped, pushed or come to rest, and which enter callbacks arrive. Most tests
 * attach a journal component to a collider's object, step the simulation and then read the vector
 * the component filled. The handler runs during stepping, so the tests read the journals after the
 * step calls. Journal sizes matter as much as their contents, since a lasting contact has to
 * report its enter once. Expected positions follow from the sizes of the shapes, with small
 * tolerances for the solver.
 */
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/Rigidbody.h"

namespace engine::test {
namespace {

// The name is held as a string of its own, so an entry can still be compared after the other
// object has been destroyed.
struct Contact {
    std::string other;
    Collision collision;
};

class CollisionJournal : public Component, public ICollisionHandler {
public:
    // The journal is kept by reference and several components may share one vector. It has to stay
    // alive and in place for as long as callbacks can arrive.
    explicit CollisionJournal(std::vector<Contact>& journal) : journal_(journal) {}
    void OnCollisionEnter(const Collision& collision) override {
        journal_.push_back({collision.collider->Name(), collision});
        // The entry is pushed before the hook runs, so it is recorded even when the hook destroys
        // this very object. The test for an empty hook is needed because calling an empty
        // std::function throws.
        if (onEnter) {
            onEnter();
        }
    }
    std::function<void()> onEnter;

private:
    std::vector<Contact>& journal_;
};

class CollisionTest : public PhysicsFixture {
protected:
    Rigidbody* Body(Collider& collider, float mass = 1.0f) {
        auto* body = collider.gameObject()->AddComponent<Rigidbody>();
        body->SetMass(mass);
        return body;
    }
};

TEST_F(CollisionTest, ABulletSpeedSphereHitsAThinWallAndNeverPassesIt) {
    // The wall spans x from 2.95 to 3.05, half its 0.1 thickness on either side of 3.
    BoxCollider* wall = Box("wall", {3, 0, 0}, {0.1f, 2, 2});
    SphereCollider* shot = Sphere("shot", Vector3::zero, 0.05f);
    Rigidbody* body = Body(*shot, 0.01f);
    body->SetUseGravity(false);
    body->SetVelocity({400, 0, 0});  // 8 units a step, eighty times the wall's thickness
    std::vector<Contact> shotJournal;
    std::vector<Contact> wallJournal;
    shot->gameObject()->AddComponent<CollisionJournal>(shotJournal);
    wall->gameObject()->AddComponent<CollisionJournal>(wallJournal);

    // The position is checked after every step, so a shot that passed the wall and later came back
    // would fail too. Without a sweep, the first step would carry it from 0 to 8, past the far
    // face at 3.05.
    for (int i = 0; i < 50; ++i) {
        StepFixed();
        ASSERT_LT(shot->transform()->Position().x, 3.05f) << "step " << i;
    }
    ASSERT_EQ(shotJournal.size(), 1u);
    EXPECT_EQ(shotJournal[0].other, "wall");
    ASSERT_FALSE(shotJournal[0].collision.contacts.empty());
    // The normal points from the other collider towards the one being told: -x for the shot, and
    // +x in the wall's entry for the same hit.
    EXPECT_NEAR(shotJournal[0].collision.contacts[0].normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(shotJournal[0].collision.contacts[0].point.x, 2.95f, 0.02f);
    ASSERT_EQ(wallJournal.size(), 1u);
    EXPECT_EQ(wallJournal[0].other, "shot");
    // Each side is given the other's rigidbody. The wall has none, so the shot's entry holds null.
    EXPECT_EQ(wallJournal[0].collision.rigidbody, body);
    EXPECT_EQ(shotJournal[0].collision.rigidbody, nullptr);
    // The velocity is that of the receiver relative to the other, taken from the approach: a value
    // read after the wall had stopped the shot would not exceed 100.
    EXPECT_GT(shotJournal[0].collision.relativeVelocity.x, 100.0f);
    EXPECT_NEAR(wallJournal[0].collision.contacts[0].normal.x, 1.0f, 1e-3f);
}

// A ball dropped on a capsule lying on its side, and a capsule dropped on a ball, each come to
// rest on the other's top (a push the wrong way would sink or throw them).
TEST_F(CollisionTest, SpheresAndCapsulesRestOnEachOther) {
    for (const bool ballFalls : {true, false}) {
        SCOPED_TRACE(ballFalls ? "ball on capsule" : "capsule on ball");
        PhysicsScene scene;
        GameObject* lying = scene.Place("log", ballFalls ? Vector3{} : Vector3{0, 3, 0});
        auto* capsule = lying->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(3.0f);
        capsule->SetDirection(0);
        SphereCollider* ball = scene.Sphere("ball", ballFalls ? Vector3{0, 3, 0} : Vector3{}, 1.0f);
        // The cast gives both branches the common type Collider&, so the reference binds to the
        // chosen collider itself.
        Collider& falling = ballFalls ? static_cast<Collider&>(*ball) : *capsule;
        falling.gameObject()->AddComponent<Rigidbody>();
        scene.StepFixed(200);
        // The capsule's radius 0.5 plus the ball's 1.0 gives 1.5. Were the capsule upright, its
        // half height of 1.5 would make it 2.5.
        EXPECT_NEAR(falling.transform()->Position().y, 1.5f, 0.05f);
        EXPECT_NEAR(falling.transform()->Position().x, 0.0f, 0.05f);
    }
}

TEST_F(CollisionTest, AFallingBoxEntersOnceAndComesToRestOnTheGround) {
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    BoxCollider* crate = Box("crate", {0, 3, 0}, Vector3::one);
    Rigidbody* body = Body(*crate);
    std::vector<Contact> journal;
    crate->gameObject()->AddComponent<CollisionJournal>(journal);

    StepFixed(300);
    // One entry after 300 steps means the resting contact was never lost and entered again.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].other, "ground");
    EXPECT_GT(journal[0].collision.contacts[0].normal.y, 0.99f);
    EXPECT_LT(journal[0].collision.relativeVelocity.y, 0.0f);
    EXPECT_NEAR(crate->transform()->Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_NEAR(body->Velocity().Magnitude(), 0.0f, 1e-3f);
}

// The crate made second lands last, so its pair starts between two pairs that go on touching:
// each crate still enters the ground once, in the order they land.
TEST_F(CollisionTest, CratesLandingOneAfterAnotherEachEnterTheGroundOnce) {
    BoxCollider* ground = Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<Contact> groundJournal;
    ground->gameObject()->AddComponent<CollisionJournal>(groundJournal);
    struct Drop {
        const char* name;
        float height;
    };
    const Drop drops[] = {{"low", 1.0f}, {"high", 8.0f}, {"middle", 3.0f}};
    // Sized before any handler is added, because each handler keeps a reference to its element and
    // a growing vector would move the elements away.
    std::vector<std::vector<Contact>> crateJournals(std::size(drops));
    for (std::size_t i = 0; i < std::size(drops); ++i) {
        // The crates stand at x = -4, 0 and 4 and are one unit wide, so they meet the ground but
        // not each other.
        BoxCollider* crate = Box(
            drops[i].name, {static_cast<float>(i) * 4.0f - 4.0f, drops[i].height, 0}, Vector3::one);
        Body(*crate);
        crate->gameObject()->AddComponent<CollisionJournal>(crateJournals[i]);
    }

    StepFixed(300);
    for (std::size_t i = 0; i < std::size(drops); ++i) {
        SCOPED_TRACE(drops[i].name);
        ASSERT_EQ(crateJournals[i].size(), 1u);
        EXPECT_EQ(crateJournals[i][0].other, "ground");
    }
    ASSERT_EQ(groundJournal.size(), 3u);
    EXPECT_EQ(groundJournal[0].other, "low");
    EXPECT_EQ(groundJournal[1].other, "middle");
    EXPECT_EQ(groundJournal[2].other, "high");
}

// Balls in a row on the ground between posts they nearly touch, so every ball pairs with the
// ground and its posts. A change of size rebuilds a ball's body, and its pairs with it: every
// other ball keeps its own and rests where it was, the resized ones rest at their new size.
TEST_F(CollisionTest, BodiesResizedEveryStepRestAtTheirSizeBesideTheOthers) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    constexpr int kBalls = 6;
    constexpr float kGrown = 2.0f;
    std::vector<SphereCollider*> balls;
    for (int i = 0; i < kBalls; ++i) {
        const float x = 3.0f * static_cast<float>(i);
        for (const float side : {-1.0f, 1.0f}) {
            // A post's inner face lies at 0.95 - 0.4 = 0.55 from the row's middle, which leaves
            // 0.05 beside a ball of radius 0.5.
            Box("post", {x, 0.5f, side * 0.95f}, {0.8f, 1, 0.8f});
        }
        balls.push_back(Sphere("ball", {x, 0.6f, 0}, 0.5f));
        Body(*balls.back());
    }
    // Moves the last ball from x = 15 to 18, clear of its posts, since at its grown radius of 1 it
    // would overlap them. Its height of 1.2 keeps the grown ball above the ground.
    balls.back()->transform()->SetPosition({3.0f * kBalls, 1.2f, 0});
    for (int step = 0; step < 100; ++step) {
        // The first, third and fifth balls wobble by a hair, the last one has grown.
        for (int i = 0; i < kBalls - 1; i += 2) {
            // The literal rounds to the next float above 1, so the scale really changes from step
            // to step while the resting height stays the same within the tolerance.
            const float size = step % 2 == 0 ? 1.0f : 1.0000001f;
            balls[static_cast<std::size_t>(i)]->transform()->SetLocalScale({size, size, size});
        }
        balls.back()->transform()->SetLocalScale({kGrown, kGrown, kGrown});
        StepFixed();
    }
    for (int i = 0; i < kBalls; ++i) {
        SCOPED_TRACE("ball " + std::to_string(i));
        const Vector3 at = balls[static_cast<std::size_t>(i)]->transform()->Position();
        const bool grown = i == kBalls - 1;
        EXPECT_NEAR(at.y, grown ? 0.5f * kGrown : 0.5f, 0.02f);
        EXPECT_NEAR(at.x, 3.0f * static_cast<float>(grown ? kBalls : i), 0.05f);
        EXPECT_NEAR(at.z, 0.0f, 0.05f);
    }
}

TEST_F(CollisionTest, AKinematicBodyPushesADynamicOne) {
    BoxCollider* paddle = Box("paddle", {-2, 0, 0}, Vector3::one);
    Rigidbody* driver = Body(*paddle);
    driver->SetKinematic(true);
    SphereCollider* ball = Sphere("ball", Vector3::zero, 0.5f);
    Body(*ball)->SetUseGravity(false);
    std::vector<Contact> journal;
    ball->gameObject()->AddComponent<CollisionJournal>(journal);

    for (int i = 1; i <= 40; ++i) {
        // The paddle's front face starts at -1.5 and meets the ball's edge at -0.5 when i is 20.
        // It ends at 0.5, so the ball's centre must have been pushed to about 1.
        paddle->transform()->SetPosition({-2.0f + 0.05f * i, 0, 0});
        StepFixed();
    }
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].other, "paddle");
    EXPECT_GT(ball->transform()->Position().x, 0.5f);
}

TEST_F(CollisionTest, ACallbackMayDestroyTheBodiesItIsCalledFor) {
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<Contact> journal;
    std::vector<SphereCollider*> drops;
    for (int i = 0; i < 3; ++i) {
        // The drops share one height and size, so they reach the ground together, and they stand
        // two apart, so they do not touch each other.
        drops.push_back(Sphere("drop", {static_cast<float>(i) * 2, 1, 0}, 0.5f));
        Body(*drops.back());
        auto* handler = drops.back()->gameObject()->AddComponent<CollisionJournal>(journal);
        handler->onEnter = [&drops] {
            for (SphereCollider* drop : drops) {
                drop->gameObject()->Destroy();
            }
        };
    }
    StepFixed(100);
    // The first callback destroys all three drops, so the enters of the other two must no longer
    // be delivered.
    EXPECT_EQ(journal.size(), 1u);
    world.FreeDestroyed();
    // The query reaches from x = -1 to 5, over all three landing places, so a single hit means
    // that just the ground is left.
    EXPECT_TRUE(physics.OverlapSphere({2, 0.5f, 0}, 3.0f).size() == 1u);
}

}  // namespace
}  // namespace engine::test

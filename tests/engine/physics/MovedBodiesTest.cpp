/*
 * Checks that a transform changed between two physics queries moves the bodies below it and leaves
 * the others where they were. The table test builds a fresh scene per row, queries once so that
 * the bodies are synced, applies the change, then queries again and compares the distance in every
 * lane. The second test does the same by hand for a rigid body whose pose the steps have written
 * back.
 */
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"

namespace engine::test {
namespace {

constexpr float kTolerance = 1e-3f;
constexpr int kLanes = 4;
// Wide enough that a unit box, reaching 0.5 to each side of its lane's centre, stays clear of its
// neighbours' rays.
constexpr float kLaneWidth = 3.0f;

// Unit boxes side by side, each 4.5 ahead of its own ray along +z, each under a parent under a
// grandparent: a query syncs every body, so a change made between two queries of a frame
// must move only its own lane, wherever in the chain it is made.
struct Lanes : PhysicsScene {
    Lanes() {
        for (int lane = 0; lane < kLanes; ++lane) {
            const std::string name = "lane " + std::to_string(lane);
            GameObject* grandparent = Place(name + " grandparent", {LaneX(lane), 0, 0});
            GameObject* parent = Place(name + " parent", {LaneX(lane), 0, 0});
            parent->transform()->SetParent(grandparent->transform());
            BoxCollider* box = Box(name, {LaneX(lane), 0, 5}, Vector3::one);
            // The box keeps its world place here, so its local position becomes 0, 0, 5; the
            // expected distances build on that offset.
            box->transform()->SetParent(parent->transform());
            boxes.push_back(box);
        }
    }

    static float LaneX(int lane) { return static_cast<float>(lane) * kLaneWidth; }

    // Follows the box's current parent: once box 3 is re-parented under lane 0, Parent(3) gives
    // lane 0's parent.
    Transform& Parent(int lane) const { return *boxes[lane]->transform()->Parent(); }
    Transform& Grandparent(int lane) const { return *Parent(lane).Parent(); }

    // The distance to the box of each lane, -1 where the ray finds none.
    std::vector<float> Distances() const {
        std::vector<float> distances;
        for (int lane = 0; lane < kLanes; ++lane) {
            RaycastHit hit;
            distances.push_back(
                physics.Raycast({LaneX(lane), 0, 0}, Vector3::forward, hit) ? hit.distance : -1.0f);
        }
        return distances;
    }

    std::vector<BoxCollider*> boxes;
};

struct LaneChange {
    std::string label;
    std::function<void(Lanes&)> change;
    std::vector<float> distances;
};

TEST(MovedBodiesTest, AChangeBetweenTwoQueriesMovesTheBodiesItMovesAndOnlyThose) {
    const std::vector<LaneChange> cases = {
        {"nothing changed", [](Lanes&) {}, {4.5f, 4.5f, 4.5f, 4.5f}},
        {"moved by its parent",
         [](Lanes& t) {
             t.Parent(1).SetPosition({Lanes::LaneX(1), 0, 2});
         },
         {4.5f, 6.5f, 4.5f, 4.5f}},
        {"moved by its grandparent",
         [](Lanes& t) {
             t.Grandparent(2).SetPosition({Lanes::LaneX(2), 0, 3});
         },
         {4.5f, 4.5f, 7.5f, 4.5f}},
        {"re-parented under another lane's parent, keeping its local pose",
         [](Lanes& t) {
             // Parent 0 at z = 1 puts its own box's face at 5.5. Box 3, with local position 0, 0,
             // 5, lands on the same spot, so lane 0 still reads 5.5 and lane 3 finds nothing.
             t.Parent(0).SetPosition({Lanes::LaneX(0), 0, 1});
             (void)t.Distances();
             t.boxes[3]->transform()->SetParent(&t.Parent(0), false);
         },
         {5.5f, 4.5f, 4.5f, -1.0f}},
        {"rescaled by its grandparent",
         [](Lanes& t) {
             // Doubling z moves the box's centre from 5 to 10 and its half depth from 0.5 to 1, so
             // the face is at 9.
             t.Grandparent(1).SetLocalScale({1, 1, 2});
         },
         {4.5f, 9.0f, 4.5f, 4.5f}},
        {"disabled, its parent moved, enabled again",
         [](Lanes& t) {
             // The parent moves while the box is out, and a query runs before the box returns, so
             // enabling it must pick up the missed move: 1 + 4.5 = 5.5.
             t.boxes[2]->SetEnabled(false);
             (void)t.Distances();
             t.Parent(2).SetPosition({Lanes::LaneX(2), 0, 1});
             (void)t.Distances();
             t.boxes[2]->SetEnabled(true);
         },
         {4.5f, 4.5f, 5.5f, 4.5f}},
        {"its object deactivated between two queries",
         [](Lanes& t) { t.boxes[0]->gameObject()->SetActive(false); },
         {-1.0f, 4.5f, 4.5f, 4.5f}},
        {"destroyed mid-frame while another lane's parent moved",
         [](Lanes& t) {
             t.boxes[1]->gameObject()->Destroy();
             t.Parent(3).SetPosition({Lanes::LaneX(3), 0, 2});
         },
         {4.5f, -1.0f, 4.5f, 6.5f}},
        {"switched off mid-frame while the lanes on both sides moved",
         [](Lanes& t) {
             t.boxes[1]->SetEnabled(false);
             t.Parent(0).SetPosition({Lanes::LaneX(0), 0, 2});
             t.Parent(2).SetPosition({Lanes::LaneX(2), 0, 3});
         },
         {6.5f, -1.0f, 7.5f, 4.5f}},
        {"its parent destroyed mid-frame",
         [](Lanes& t) { t.Parent(2).gameObject()->Destroy(); },
         {4.5f, 4.5f, -1.0f, 4.5f}},
        {"squashed flat, queried, then given its size back",
         [](Lanes& t) {
             // The query in between makes the world sync the flat box, so restoring the scale must
             // bring the full size back from that state.
             t.Parent(0).SetLocalScale({1, 1, 0});
             (void)t.Distances();
             t.Parent(0).SetLocalScale(Vector3::one);
         },
         {4.5f, 4.5f, 4.5f, 4.5f}},
    };
    for (const LaneChange& c : cases) {
        SCOPED_TRACE(c.label);
        Lanes scene;
        (void)scene.Distances();
        c.change(scene);
        const std::vector<float> distances = scene.Distances();
        for (int lane = 0; lane < kLanes; ++lane) {
            EXPECT_NEAR(distances[lane], c.distances[lane], kTolerance) << "lane " << lane;
        }
    }
}

// A step writes a free body's pose back to its transform, which counts as a change of its
// chain: a parent moved after that must still move the body.
TEST(MovedBodiesTest, AFreeBodyWrittenBackByAStepFollowsItsParentMovedAfter) {
    Lanes scene;
    auto* body = scene.boxes[1]->gameObject()->AddComponent<Rigidbody>();
    // Without gravity the body stays in place, so the steps write back the same pose and 4.5 still
    // holds.
    body->SetUseGravity(false);
    scene.StepFixed(2);
    ASSERT_NEAR(scene.Distances()[1], 4.5f, kTolerance);
    scene.Parent(1).SetPosition({Lanes::LaneX(1), 0, 2});
    EXPECT_NEAR(scene.Distances()[1], 6.5f, kTolerance);
    scene.StepFixed();
    // The two moves add up: the centre is at 5 + 2 - 1 = 6 and the face at 5.5.
    scene.Grandparent(1).SetPosition({Lanes::LaneX(1), 0, -1});
    EXPECT_NEAR(scene.Distances()[1], 5.5f, kTolerance);
}

}  // namespace
}  // namespace engine::test

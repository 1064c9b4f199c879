/*
 * Checks the arithmetic and the tree rules of Transform: world values composed from local ones,
 * world values written back as local ones, reparenting, sibling order, and replacement by a
 * derived type. The fixture builds objects from local poses in one World, and most checks compare
 * vectors within a small tolerance. The expected numbers follow one convention: a yaw of 90
 * degrees turns forward (0, 0, 1) into (1, 0, 0) and right (1, 0, 0) into (0, 0, -1).
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected) {
    // Distance rather than equality, since products of rotations and scales carry rounding error.
    // The failure message prints both vectors, which a plain EXPECT_TRUE on a bool would not.
    if ((actual - expected).Magnitude() < 1e-4f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// Local values, with the Euler angles in degrees. Each case writes out its scale.
struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The two poses are the input; the last three vectors are what the child must answer in world
// space.
struct WorldMathCase {
    const char* name;
    Pose parent;
    Pose child;
    Vector3 worldPosition;
    Vector3 worldForward;
    Vector3 lossyScale;
};

class TransformTest : public ::testing::Test {
protected:
    // The values are set after parenting, so they are local to the parent. Without a parent the
    // object becomes a root, and its local and world values agree.
    Transform* Make(const char* name, const Pose& pose, Transform* parent = nullptr) {
        GameObject* object = parent == nullptr ? world.CreateGameObject(name)
                                               : world.CreateGameObject(name, *parent);
        Transform* transform = object->transform();
        transform->SetLocalPosition(pose.position);
        transform->SetLocalEulerAngles(pose.euler);
        transform->SetLocalScale(pose.scale);
        return transform;
    }
    // gtest builds a new fixture for each test, so no object carries over between tests, but the
    // cases inside one test share this World.
    World world;
};

TEST_F(TransformTest, WorldValuesComposeParentRotationAndScale) {
    const Vector3 one = Vector3::one;
    // Points are scaled, then rotated, then moved. In "yaw, scale and offset" the child's (1, 1,
    // 1) scales to (2, 3, 4), the yaw turns that into (4, 3, -2), and the offset gives (14, 3,
    // -2). The two yaws cancel, so forward is (0, 0, 1). For the lossy scale the child's x axis
    // lies along the parent's z, giving 1 * 4 = 4, y gives 2 * 3 = 6, and its z lies along the
    // parent's x, giving 3 * 2 = 6.
    const WorldMathCase cases[] = {
        {"translate only", {{1, 2, 3}, {}, one}, {{1, 0, 0}, {}, one}, {2, 2, 3}, {0, 0, 1}, one},
        {"parent yaw 90",
         {{0, 0, 0}, {0, 90, 0}, one},
         {{0, 0, 1}, {}, one},
         {1, 0, 0},
         {1, 0, 0},
         one},
        {"parent scale 2",
         {{0, 0, 0}, {}, {2, 2, 2}},
         {{1, 1, 1}, {}, one},
         {2, 2, 2},
         {0, 0, 1},
         {2, 2, 2}},
        {"yaw, scale and offset",
         {{10, 0, 0}, {0, 90, 0}, {2, 3, 4}},
         {{1, 1, 1}, {0, -90, 0}, {1, 2, 3}},
         {14, 3, -2},
         {0, 0, 1},
         {4, 6, 6}},
        // The child's x axis lies along the parent's y: lossy scale follows the world axes.
        {"roll 90 with non-uniform scale",
         {{0, 0, 0}, {0, 0, 0}, {2, 1, 1}},
         {{0, 0, 0}, {0, 0, 90}, one},
         {0, 0, 0},
         {0, 0, 1},
         {1, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* parent = Make("parent", c.parent);
        Transform* child = Make("child", c.child, parent);
        EXPECT_TRUE(Near(child->Position(), c.worldPosition));
        EXPECT_TRUE(Near(child->Forward(), c.worldForward));
        EXPECT_TRUE(Near(child->LossyScale(), c.lossyScale));
        // Round trips through both spaces.
        EXPECT_TRUE(Near(parent->InverseTransformPoint(child->Position()), c.child.position));
        // Unequal coordinates, one of them negative, so that a swapped axis or a lost sign shows.
        const Vector3 probe{0.5f, -2, 7};
        EXPECT_TRUE(Near(child->InverseTransformPoint(child->TransformPoint(probe)), probe));
        EXPECT_TRUE(Near(child->TransformPoint(Vector3::zero), child->Position()));
        // Clears this pair away before the next case builds its own under the same names.
        parent->gameObject()->Destroy();
    }
}

TEST_F(TransformTest, SettingWorldValuesUnderARotatedScaledParent) {
    Transform* parent = Make("parent", {{5, 0, 0}, {0, 90, 0}, {2, 2, 2}});
    Transform* child = Make("child", {{}, {}, Vector3::one}, parent);
    // The offset from the parent is (0, 0, -4). Undoing the yaw gives (4, 0, 0), and undoing the
    // scale of 2 gives the local (2, 0, 0).
    child->SetPosition({5, 0, -4});
    EXPECT_TRUE(Near(child->LocalPosition(), {2, 0, 0}));
    child->SetRotation(Quaternion::identity);
    // A world rotation of identity needs -90 under a parent turned by 90, and the angle is read
    // back as 270.
    EXPECT_TRUE(Near(child->LocalEulerAngles(), {0, 270, 0}));
    child->SetForward({1, 0, 0});
    EXPECT_TRUE(Near(child->Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(child->LocalEulerAngles(), {0, 0, 0}));
    // From here each turn builds on the one before: world yaw 90 becomes 180, then 270, so forward
    // goes from (1, 0, 0) to (0, 0, -1) to (-1, 0, 0).
    child->Rotate(Vector3::up, 90, Space::World);
    EXPECT_TRUE(Near(child->Forward(), {0, 0, -1}));
    child->Rotate(Vector3::up, 90, Space::Self);
    EXPECT_TRUE(Near(child->Forward(), {-1, 0, 0}));
    EXPECT_TRUE(Near(child->TransformDirection(Vector3::forward), child->Forward()));
    EXPECT_TRUE(Near(child->Right(), {0, 0, 1}));
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    Transform* parent = Make("parent", {{10, 0, 0}, {0, 90, 0}, {2, 2, 2}});
    struct Case {
        bool worldPositionStays;
        Vector3 position;
        Vector3 localPosition;
        Vector3 lossyScale;
    };
    // With the world pose kept, the offset from the parent is (-9, 2, 3); undoing the yaw gives
    // (-3, 2, -9), and halving gives (-1.5, 1, -4.5). With the local values kept, (1, 2, 3)
    // doubles to (2, 4, 6), turns into (6, 4, -2) and moves by 10 to (16, 4, -2).
    const Case cases[] = {
        {true, {1, 2, 3}, {-1.5f, 1, -4.5f}, {1, 1, 1}},
        {false, {16, 4, -2}, {1, 2, 3}, {2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worldPositionStays);
        Transform* moved = Make("moved", {{1, 2, 3}, {}, Vector3::one});
        moved->SetParent(parent, c.worldPositionStays);
        EXPECT_TRUE(Near(moved->Position(), c.position));
        EXPECT_TRUE(Near(moved->LocalPosition(), c.localPosition));
        EXPECT_TRUE(Near(moved->LossyScale(), c.lossyScale));
        EXPECT_EQ(moved->Parent(), parent);
        // The second argument defaults to keeping the world pose, so even the object attached with
        // false stays at (16, 4, -2).
        moved->SetParent(nullptr);
        EXPECT_TRUE(Near(moved->Position(), c.position));
        EXPECT_EQ(moved->gameObject()->GetScene(), world.ActiveScene());
        moved->gameObject()->Destroy();
    }
}

TEST_F(TransformTest, RefusesCyclesAndDestroyedParents) {
    Transform* a = Make("a", {{}, {}, Vector3::one});
    Transform* b = Make("b", {{}, {}, Vector3::one}, a);
    Transform* dead = Make("dead", {{}, {}, Vector3::one});
    dead->gameObject()->Destroy();
    LogCapture log;
    // A descendant as parent, the object itself as parent, and a destroyed parent: each is refused
    // with one log line and leaves the tree as it was.
    a->SetParent(b);
    a->SetParent(a);
    b->SetParent(dead);
    EXPECT_EQ(log.Count("refused parent"), 3);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
}

TEST_F(TransformTest, SiblingOrderWalkAndFind) {
    Transform* root = Make("root", {{}, {}, Vector3::one});
    Transform* a = Make("a", {{}, {}, Vector3::one}, root);
    Transform* b = Make("b", {{}, {}, Vector3::one}, root);
    Transform* c = Make("c", {{}, {}, Vector3::one}, root);
    Transform* b1 = Make("b1", {{}, {}, Vector3::one}, b);

    c->SetAsFirstSibling();
    // An index past the end is clamped to the last place: a, b, c became c, a, b on the line
    // before, and now becomes c, b, a.
    a->SetSiblingIndex(99);
    EXPECT_EQ(c->SiblingIndex(), 0);
    EXPECT_EQ(b->SiblingIndex(), 1);
    EXPECT_EQ(a->SiblingIndex(), 2);
    EXPECT_EQ(root->GetChild(1), b);
    b->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), b);

    std::vector<std::string> walk;
    // The walk starts with the node it is called on and visits a parent before its children,
    // siblings in their current order.
    for (Transform* node : root->DepthFirst()) {
        walk.push_back(node->Name());
    }
    EXPECT_THAT(walk, ::testing::ElementsAre("root", "c", "a", "b", "b1"));
    EXPECT_EQ(root->Find("b/b1"), b1);
    EXPECT_EQ(root->Find("a"), a);
    EXPECT_EQ(root->Find("b/missing"), nullptr);

    // Roots are ordered within their scene.
    Transform* other = Make("other", {{}, {}, Vector3::one});
    other->SetAsFirstSibling();
    EXPECT_EQ(world.ActiveScene()->RootObjects().front(), other->gameObject());
    EXPECT_EQ(root->SiblingIndex(), 1);

    // Only direct children are let go: c, a and b join other and root as scene roots, which makes
    // 5, while b1 stays under b.
    root->DetachChildren();
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_EQ(b1->Parent(), b);
    EXPECT_EQ(world.ActiveScene()->RootCount(), 5);
}

TEST_F(TransformTest, DerivedTransformReplacesThePlainOne) {
    class Boxed : public Transform {};
    Transform* root = Make("root", {{1, 2, 3}, {}, Vector3::one});
    Transform* child = Make("child", {{}, {}, Vector3::one}, root);
    Transform* parent = Make("parent", {{}, {}, Vector3::one});
    root->SetParent(parent, false);
    // Watches the plain transform. The raw root pointer must not be used once AddComponent has
    // replaced what it points to.
    Ref<Transform> old(root);

    // The derived transform takes over the place of the old one: component index 0, the parent,
    // the sibling position, the children and the local pose.
    auto* boxed = root->gameObject()->AddComponent<Boxed>();
    EXPECT_FALSE(old);
    EXPECT_EQ(boxed->gameObject()->transform(), boxed);
    EXPECT_EQ(boxed->gameObject()->ComponentAt(0), boxed);
    EXPECT_EQ(boxed->Parent(), parent);
    EXPECT_EQ(parent->GetChild(0), boxed);
    EXPECT_EQ(child->Parent(), boxed);
    EXPECT_TRUE(Near(child->Position(), {1, 2, 3}));
}

// A world value read before a change up the chain is not answered after it: the read chain
// answers bit for bit what a twin chain read only after the same change answers.
TEST_F(TransformTest, WorldValuesFollowEveryChangeUpTheChain) {
    struct Chain {
        Transform* other;
        Transform* root;
        Transform* middle;
        Transform* leaf;
    };
    const auto makeChain = [this] {
        Chain chain{};
        chain.other = Make("other", {{-4, 1, 0}, {0, 30, 0}, {1, 2, 1}});
        chain.root = Make("root", {{1, 2, 3}, {0, 90, 0}, {2, 2, 2}});
        chain.middle = Make("middle", {{0.5f, 0, 1}, {15, 0, 0}, {1, 3, 1}}, chain.root);
        chain.leaf = Make("leaf", {{1, 1, -2}, {0, 0, 40}, {0.5f, 1, 1}}, chain.middle);
        return chain;
    };
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the chain to
        // change comes in as the argument.
        void (*change)(const Chain&);
    };
    const Case cases[] = {
        {"the root moves",
         [](const Chain& c) {
             c.root->SetPosition({3, -1, 2});
         }},
        {"the middle turns",
         [](const Chain& c) {
             c.middle->SetLocalEulerAngles({10, 45, 0});
         }},
        {"the root scales",
         [](const Chain& c) {
             c.root->SetLocalScale({2, 1, 3});
         }},
        {"the middle takes another parent",
         [](const Chain& c) { c.middle->SetParent(c.other, false); }},
        {"the middle leaves its parent",
         [](const Chain& c) { c.middle->SetParent(nullptr, false); }},
        {"the middle is destroyed", [](const Chain& c) { c.middle->gameObject()->Destroy(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Chain read = makeChain();
        // The twin is built from the same numbers but not read before the change, so a remembered
        // value that went stale in the first chain would show as a difference.
        const Chain fresh = makeChain();
        (void)read.leaf->Position();
        (void)read.leaf->LossyScale();
        c.change(read);
        c.change(fresh);
        const Vector3 position = read.leaf->Position();
        const Vector3 freshPosition = fresh.leaf->Position();
        const Vector3 scale = read.leaf->LossyScale();
        const Vector3 freshScale = fresh.leaf->LossyScale();
        // Exact comparison is meant here: both chains go through the same float operations, so
        // even the last bit has to agree.
        EXPECT_EQ(position.x, freshPosition.x);
        EXPECT_EQ(position.y, freshPosition.y);
        EXPECT_EQ(position.z, freshPosition.z);
        EXPECT_EQ(scale.x, freshScale.x);
        EXPECT_EQ(scale.y, freshScale.y);
        EXPECT_EQ(scale.z, freshScale.z);
        // Middle may by now hang under other, stand alone or be destroyed already, so it is
        // destroyed by itself and not left to its first root.
        for (const Chain* chain : {&read, &fresh}) {
            chain->other->gameObject()->Destroy();
            chain->root->gameObject()->Destroy();
            chain->middle->gameObject()->Destroy();
        }
    }
}

}  // namespace
}  // namespace engine

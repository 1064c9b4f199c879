/*
 * Checks how objects and the world find components by interface, base class or exact type,
 * searching downwards, upwards and across scenes, with inactive objects left out unless asked for.
 * The fixture builds the same small tree for each test, and Labels turns the found pointers into
 * object names, so that a result and its order are compared together. Further tests cover the
 * version counter of an object's component list and the rules for layers and tags.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Not derived from Component, so a search for it has to match components by an interface they also
// implement.
class ILabelled {
public:
    virtual ~ILabelled() = default;
    virtual std::string Label() const = 0;
};

class Tagged : public Component, public ILabelled {
public:
    std::string Label() const override { return Name(); }
};
// Adds nothing to its base; it exists so that is-a and exact-type lookups give different answers
// on b.
class SpecialTagged : public Tagged {};
class Plain : public Component {};

std::vector<std::string> Labels(const std::vector<ILabelled*>& found) {
    std::vector<std::string> labels;
    for (const ILabelled* item : found) {
        labels.push_back(item->Label());
    }
    return labels;
}

// root
// |- a (inactive)
// |  `- a1
// `- b
//    `- b1
class LookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = world.CreateGameObject("root");
        a = world.CreateGameObject("a", *root->transform());
        a1 = world.CreateGameObject("a1", *a->transform());
        b = world.CreateGameObject("b", *root->transform());
        b1 = world.CreateGameObject("b1", *b->transform());
        // The root gets no Tagged, so an upward search from a1 has nothing to find beyond a.
        for (GameObject* object : {a, a1, b1}) {
            object->AddComponent<Tagged>();
        }
        b->AddComponent<Plain>();
        b->AddComponent<SpecialTagged>();
        // Turns off a1 in the hierarchy as well, though its own flag stays on.
        a->SetActive(false);
    }
    World world;
    GameObject *root, *a, *a1, *b, *b1;
};

TEST_F(LookupTest, ChildrenDepthFirstWithAndWithoutInactive) {
    struct Case {
        bool includeInactive;
        std::vector<std::string> all;
        std::string first;
    };
    const Case cases[] = {
        {false, {"b", "b1"}, "b"},
        {true, {"a", "a1", "b", "b1"}, "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.includeInactive);
        // The inactive a is skipped together with everything below it, which is why a1 is missing
        // from the first case.
        EXPECT_EQ(Labels(root->GetComponentsInChildren<ILabelled>(c.includeInactive)), c.all);
        EXPECT_EQ(root->GetComponentInChildren<ILabelled>(c.includeInactive)->Label(), c.first);
    }
    // Searching from an inactive object finds nothing unless asked.
    EXPECT_EQ(a->GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Tagged>(true)->Name(), "a");
}

TEST_F(LookupTest, ParentsExactTypeAndComponentOrder) {
    EXPECT_EQ(b1->GetComponentInParent<Plain>()->Name(), "b");
    // The upward search begins at the object itself, so b1 finds its own component before the one
    // on b.
    EXPECT_EQ(b1->GetComponentInParent<Tagged>()->Name(), "b1");
    // Both a1 and a carry a Tagged but are inactive, and the active root has none.
    EXPECT_EQ(a1->GetComponentInParent<Tagged>(), nullptr);
    EXPECT_EQ(a1->GetComponentInParent<Tagged>(true)->Name(), "a1");

    // Is-a finds the subclass; exact type does not.
    EXPECT_NE(b->GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(b->GetComponentOfExactType<Tagged>(), nullptr);
    EXPECT_NE(b->GetComponentOfExactType<SpecialTagged>(), nullptr);
    EXPECT_EQ(b->GetComponent<Transform>(), b->transform());
    auto components = b->GetComponents<Component>();
    // The transform comes first, then Plain and SpecialTagged in the order SetUp added them.
    ASSERT_EQ(components.size(), 3u);
    EXPECT_EQ(components[0], b->transform());
    EXPECT_NE(dynamic_cast<Plain*>(components[1]), nullptr);
}

TEST_F(LookupTest, FindObjectsOfTypeAcrossScenesInDocumentedOrder) {
    Scene& second = world.CreateScene("second");
    GameObject* other = world.CreateGameObject("other", &second);
    other->AddComponent<Tagged>();
    GameObject* kept = world.CreateGameObject("kept");
    kept->AddComponent<Tagged>();
    // Moves the object behind those of all other scenes in the search order, although it was
    // created before late.
    world.DontDestroyOnLoad(*kept);
    GameObject* late = world.CreateGameObject("late");
    late->AddComponent<Tagged>();

    // Objects are listed scene by scene and not by age: late was made after other, yet comes
    // before it because it belongs to the first scene.
    EXPECT_EQ(Labels(world.FindObjectsOfType<ILabelled>()),
              (std::vector<std::string>{"b", "b1", "late", "other", "kept"}));
    EXPECT_EQ(Labels(world.FindObjectsOfType<ILabelled>(true)),
              (std::vector<std::string>{"a", "a1", "b", "b1", "late", "other", "kept"}));
    EXPECT_EQ(world.FindObjectOfType<Tagged>()->Name(), "b");
    EXPECT_EQ(world.FindObjectOfType<Tagged>(true)->Name(), "a");
    // The enabled flag does not hide a component.
    b->GetComponent<SpecialTagged>()->SetEnabled(false);
    EXPECT_EQ(world.FindObjectOfType<Tagged>()->Name(), "b");
}

// Caches of an object's component list hold while its components version stays: it moves with
// every component that joins or leaves the object, and with nothing else.
TEST_F(LookupTest, ComponentsVersionMovesExactlyWhenTheComponentsChange) {
    // An object has one transform, so adding a class derived from Transform replaces the present
    // one instead of adding a second.
    class Boxed : public Transform {};
    struct Case {
        const char* action;
        std::function<void()> run;
        bool moves;
    };
    // The rows run in order on the same b and build on each other. The first leaves two Plain
    // components, the second removes one, and the row that disables a Plain needs the other still
    // there.
    const Case cases[] = {
        {"add a component", [&] { b->AddComponent<Plain>(); }, true},
        {"destroy the first added", [&] { b->DestroyComponent(*b->GetComponent<Plain>()); }, true},
        {"destroy the last", [&] { b->DestroyComponent(*b->GetComponent<SpecialTagged>()); }, true},
        {"replace the transform", [&] { b->AddComponent<Boxed>(); }, true},
        {"disable a component", [&] { b->GetComponent<Plain>()->SetEnabled(false); }, false},
        {"deactivate", [&] { b->SetActive(false); }, false},
        {"change layer and name",
         [&] {
             b->SetLayer(3);
             b->SetName("renamed");
         },
         false},
        {"change the child's components",
         [&] {
             b1->AddComponent<Plain>();
             b1->DestroyComponent(*b1->GetComponent<Tagged>());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const std::uint64_t before = b->ComponentsVersion();
        c.run();
        // Only a difference counts, not its size, since a cache merely compares the version it
        // remembered with the current one.
        EXPECT_EQ(b->ComponentsVersion() != before, c.moves);
    }
}

TEST_F(LookupTest, LayersAndTags) {
    // Reaches the inactive a and a1 too, unlike the searches above.
    root->SetLayerRecursively(5);
    for (GameObject* object : {root, a, a1, b, b1}) {
        EXPECT_EQ(object->Layer(), 5);
    }
    LogCapture log;
    b->SetLayer(32);
    // Rejected as a whole with a single log line, so b1 below it keeps layer 5.
    b->SetLayerRecursively(-1);
    EXPECT_EQ(log.Count("outside 0..31"), 2);
    EXPECT_EQ(b1->Layer(), 5);
    b->SetTag("Enemy");
    EXPECT_TRUE(b->CompareTag("Enemy"));
    // An object whose tag was never set answers to "Untagged".
    EXPECT_TRUE(a->CompareTag("Untagged"));
}

}  // namespace
}  // namespace engine

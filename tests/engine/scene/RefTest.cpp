#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/World.h"

namespace engine {
namespace {

class IHittable {
public:
    virtual ~IHittable() = default;
    virtual int Hits() const = 0;
};

class Target : public Component, public IHittable {
public:
    int Hits() const override { return 3; }
};

// A handle kept where pools and providers keep them.
Ref<GameObject> keptInStatic;

TEST(RefTest, ReadsEmptyThroughEveryCopyOnceDestroyed) {
    World world;
    GameObject* object = world.CreateGameObject("pooled");
    auto* target = object->AddComponent<Target>();

    keptInStatic = Ref<GameObject>(object);
    Ref<GameObject> copy = keptInStatic;
    std::vector<Ref<GameObject>> pool(3, copy);
    Ref<Target> component(target);
    Ref<IHittable> byInterface(target);
    Ref<Component> upcast = component;
    ASSERT_EQ(byInterface->Hits(), 3);
    ASSERT_EQ(upcast.Get(), target);

    object->Destroy();

    EXPECT_FALSE(keptInStatic);
    EXPECT_FALSE(copy);
    for (const auto& pooled : pool) {
        EXPECT_EQ(pooled.Get(), nullptr);
    }
    EXPECT_FALSE(component);
    EXPECT_FALSE(byInterface);
    EXPECT_FALSE(upcast);
    EXPECT_TRUE(keptInStatic == nullptr);
    // Identity stays: a dead key can still be found and erased.
    EXPECT_TRUE(copy == keptInStatic);
    world.FreeDestroyed();
    EXPECT_FALSE(keptInStatic);
}

TEST(RefTest, AReusedSlotDoesNotReviveAnOldHandle) {
    World world;
    std::vector<Ref<GameObject>> dead;
    for (int i = 0; i < 8; ++i) {
        GameObject* object = world.CreateGameObject("old");
        dead.emplace_back(object);
        object->Destroy();
    }
    world.FreeDestroyed();
    // The freed slots go to new objects.
    std::vector<Ref<GameObject>> fresh;
    for (int i = 0; i < 32; ++i) {
        fresh.emplace_back(world.CreateGameObject("new"));
    }
    for (const auto& ref : dead) {
        EXPECT_FALSE(ref);
        for (const auto& other : fresh) {
            EXPECT_FALSE(ref == other);
        }
    }
    for (const auto& ref : fresh) {
        EXPECT_TRUE(ref);
    }
}

// Slots freed in any pattern and taken again: no two live objects ever share one, so
// destroying one never empties another's handle.
TEST(RefTest, FreedSlotsGoToOneNewObjectEach) {
    struct Case {
        const char* name;
        std::vector<int> destroyed;  // indices into the first batch, in destroy order
        int created;                 // objects made afterwards
    };
    const std::vector<Case> cases = {
        {"one freed, several made", {3}, 4},
        {"all freed, as many made", {0, 1, 2, 3, 4, 5}, 6},
        {"freed out of order, more made", {4, 0, 5, 2}, 7},
        {"freed, then fewer made", {1, 3, 5}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        std::vector<GameObject*> first;
        for (int i = 0; i < 6; ++i) {
            first.push_back(world.CreateGameObject("first"));
        }
        std::vector<Ref<GameObject>> live;
        for (int i = 0; i < 6; ++i) {
            if (std::find(c.destroyed.begin(), c.destroyed.end(), i) == c.destroyed.end()) {
                live.emplace_back(first[static_cast<std::size_t>(i)]);
            }
        }
        for (int index : c.destroyed) {
            first[static_cast<std::size_t>(index)]->Destroy();
        }
        world.FreeDestroyed();
        std::vector<GameObject*> made;
        for (int i = 0; i < c.created; ++i) {
            made.push_back(world.CreateGameObject("made"));
            live.emplace_back(made.back());
        }
        // The new objects die one by one: each takes exactly one handle with it.
        std::size_t alive = live.size();
        for (GameObject* object : made) {
            object->Destroy();
            --alive;
            EXPECT_EQ(static_cast<std::size_t>(std::count_if(
                          live.begin(), live.end(), [](const auto& ref) { return bool(ref); })),
                      alive);
        }
    }
}

TEST(RefTest, EqualityHashingAndCasts) {
    World world;
    GameObject* a = world.CreateGameObject("a");
    GameObject* b = world.CreateGameObject("b");
    auto* target = a->AddComponent<Target>();

    std::unordered_map<Ref<GameObject>, int> pools;
    pools[Ref<GameObject>(a)] = 1;
    pools[Ref<GameObject>(b)] = 2;
    pools[Ref<GameObject>(a)] += 10;
    EXPECT_EQ(pools.size(), 2u);
    EXPECT_EQ(pools.at(Ref<GameObject>(a)), 11);

    // A component, its interface and its base are one identity.
    std::unordered_set<Ref<Component>> seen{Ref<Component>(target)};
    EXPECT_TRUE(seen.contains(Ref<IHittable>(target).As<Component>()));
    EXPECT_TRUE(Ref<IHittable>(target) == Ref<Target>(target));
    IHittable* raw = target;
    EXPECT_EQ(Ref<IHittable>(raw).As<Target>().Get(), target);
    EXPECT_FALSE(Ref<Component>(a->transform()).As<Target>());

    EXPECT_TRUE(Ref<GameObject>() == Ref<GameObject>(nullptr));
    EXPECT_FALSE(Ref<GameObject>() == Ref<GameObject>(a));
    // A handle made from an object already destroyed is empty from the start.
    b->Destroy();
    EXPECT_FALSE(Ref<GameObject>(b));
    EXPECT_NE(a->InstanceId(), b->InstanceId());
    EXPECT_EQ(a->InstanceIdText(), std::to_string(a->InstanceId()));
}

}  // namespace
}  // namespace engine

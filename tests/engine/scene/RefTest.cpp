#include <gtest/gtest.h>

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

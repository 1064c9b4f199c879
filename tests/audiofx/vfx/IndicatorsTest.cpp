/*
 * Shows damage lines, arrows, arcs, zones and shadows from their templates and follows each until
 * it goes back to the pool. The service asks the pool for a copy, the pool loads the template
 * through Assets, and the answer arrives as a task that Finish completes by stepping frames.
 * Hidden means returned, so most tests watch the active flag, and a second take that yields the
 * same pointer proves reuse. Every frame is 0.05 s, which turns the durations in the tests into
 * frame counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/AssetReference.h"
#include "assets/AssetTypes.h"
#include "assets/Assets.h"
#include "audiofx/AudioFxTypes.h"
#include "audiofx/vfx/IndicatorsPool.h"
#include "audiofx/vfx/IndicatorsService.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "combat/projectiles/ShadowIndicator.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "world/destructibles/Destructable.h"

namespace game {
namespace {

constexpr float kFrame = 0.05f;

// The run's indicator pool and service over the shipped templates, in a project container
// that injects the pool into every copy.
class IndicatorsTest : public ::testing::Test {
protected:
    IndicatorsTest() {
        Reset();
        RegisterAssetTypes();
        RegisterAudioFxTypes();
        registry.Initialize();
        // The bindings come before Build. The pool is bound as an existing instance under its
        // interface, so the copies get the very pool that the tests and the service use.
        project.Bind<InstantiatorProvider>().FromInstance(provider);
        project.Bind<IIndicatorsPool>().To<IndicatorsPool>().FromInstance(pool);
        project.Build();
        attacker = world.CreateGameObject("Attacker")->transform();
        target = world.CreateGameObject("Target")->transform();
        // The attacker stays at the origin, so the direction from it to the target is exactly +z,
        // which the line and arrow checks rely on.
        target->SetPosition({0.0f, 0.0f, 5.0f});
    }
    ~IndicatorsTest() override { Reset(); }
    // Tweens, routines, tasks and time are process-wide. Clearing them before the setup keeps a
    // previous test's leftovers out, and clearing them in the destructor stops this test's work
    // while its world still exists.
    static void Reset() {
        engine::TweenManager::Current().KillAll();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    template <typename T>
    T Finish(const engine::Task<T>& task) {
        // A load may take several frames, so the loop runs until the task is done, with the 10 as
        // a bound that keeps a stuck task from hanging the test.
        loop.RunUntil([&] { return task.IsDone(); }, 10, kFrame);
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }
    // Counts the direct children with this name under the root object called IndicatorsPool. A
    // copy on show under another parent, such as a line attached to the attacker, is not included.
    int Copies(const std::string& name) const {
        int count = 0;
        for (engine::GameObject* root : world.ActiveScene()->RootObjects()) {
            if (root->Name() == "IndicatorsPool") {
                for (int i = 0; i < root->transform()->ChildCount(); ++i) {
                    count += root->transform()->GetChild(i)->gameObject()->Name() == name;
                }
            }
        }
        return count;
    }
    static bool Shown(const engine::Component* indicator) {
        return indicator->gameObject()->ActiveSelf();
    }
    // The catalog finds a template by address as by GUID.
    static AssetReference Ref(const char* address) { return AssetReference(address); }

    // The members are built in this order and each needs those above it: the container takes the
    // world, the provider the container's instantiator, Assets the provider and the registry, the
    // pool Assets, and the service the pool. The log comes first so that it also captures what the
    // others report while they are built.
    engine::LogCapture log;
    engine::World world;
    engine::FrameLoop loop{world};
    engine::AssetRegistry registry{ASHCAMP_SOURCE_DIR "/data"};
    engine::DiContainer project{world};
    InstantiatorProvider provider{project.Instantiator()};
    Assets assets{provider, registry};
    IndicatorsPool pool{assets, world};
    IndicatorsService service{pool};
    engine::Transform* attacker = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(IndicatorsTest, PreparationMakesOneZoneIndicatorAndLoadsTheOtherTemplates) {
    pool.Initialize();
    loop.RunFrames(3, kFrame);
    EXPECT_TRUE(pool.IsResourcesLoaded);
    EXPECT_EQ(Copies("prefab_indicator"), 1);
    // These four are only loaded: no copy exists until one is asked for.
    for (const char* other : {"Indicator_Line", "Indicator_Incoming_Arrow",
                              "Indicator_Radius_Shadow", "Indicator_Arc"}) {
        EXPECT_EQ(Copies(other), 0) << other;
    }
    // Leaving out the first letter matches both "Indicator" and "indicator" in a message.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ndicator"));
}

TEST_F(IndicatorsTest, ATargetLineAndItsArrowFillTogetherAndReturnInTheSameFrame) {
    const auto [line, arrow] = Finish(service.DisplayTargetLineIndicator(*attacker, *target, 0.5f));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(line->transform()->Parent(), attacker);
    EXPECT_EQ(arrow->transform()->Parent(), target);
    loop.Step(kFrame);
    EXPECT_GT(line->transform()->Forward().z, 0.99f) << "the line points at the target";
    EXPECT_LT(arrow->transform()->Forward().z, -0.99f) << "the arrow points back";

    // The loop stops as soon as either one is hidden, so finding both hidden afterwards proves
    // that they returned in the same frame. The 40 frames, or 2 s, only bound the wait for a fill
    // of 0.5 s.
    for (int frame = 0; frame < 40 && Shown(line) && Shown(arrow); ++frame) {
        EXPECT_FLOAT_EQ(line->FillProgress(), arrow->FillProgress());
        loop.Step(kFrame);
    }
    EXPECT_FALSE(Shown(line));
    EXPECT_FALSE(Shown(arrow));
    EXPECT_EQ(line->FillProgress(), 0.0f);
}

TEST_F(IndicatorsTest, AReusedLineStartsEmpty) {
    DamageLineIndicator* first =
        Finish(service.DisplayLineIndicator(Ref("Indicator_Line"), *attacker, 0.2f));
    ASSERT_NE(first, nullptr);
    // Two frames are 0.1 s of a 0.2 s fill, so the line is put back while partly filled. The next
    // take must give the same object with its progress at zero, not where it was left.
    loop.RunFrames(2, kFrame);
    EXPECT_GT(first->FillProgress(), 0.0f);
    pool.Put(first);
    DamageLineIndicator* again =
        Finish(service.DisplayLineIndicator(Ref("Indicator_Line"), *attacker, 0.2f));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->FillProgress(), 0.0f);
    EXPECT_TRUE(Shown(again));
}

TEST_F(IndicatorsTest, AZoneWhoseOwnerDiesReturnsAtOnceAndIsFreeForTheNextTake) {
    auto* owner = world.CreateGameObject("Boss")->AddComponent<Destructable>();
    owner->InitHealth(10);
    DamageZoneIndicator* zone = Finish(service.DisplayRadiusIndicator(
        Ref("prefab_indicator"), {3.0f, 0.0f, 3.0f}, 4.0f, 1.0f, 1.0f, owner));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->transform()->Position(), engine::Vector3(3.0f, 0.0f, 3.0f));
    loop.Step(kFrame);
    EXPECT_TRUE(Shown(zone));

    // 100 damage against 10 health kills the owner. No frame is stepped between the hit and the
    // check, so the zone must return within TakeDamage itself, and one frame into its time it
    // cannot have ended by itself.
    DamageArgs hit;
    hit.damage = 100;
    hit.damageTarget = owner;
    owner->TakeDamage(hit);
    EXPECT_FALSE(Shown(zone));
    EXPECT_EQ(Finish(pool.TakeRadiusIndicator(Ref("prefab_indicator"))), zone);
}

TEST_F(IndicatorsTest, AZoneGrowsStaysAndReturnsByItself) {
    DamageZoneIndicator* zone = Finish(service.DisplayRadiusIndicator(
        Ref("prefab_indicator"), {0.0f, 0.0f, 0.0f}, 4.0f, 0.2f, 0.2f, nullptr));
    ASSERT_NE(zone, nullptr);
    // The outer circle has its full size of 4 from the start. Only the grow projector changes with
    // time.
    EXPECT_EQ(zone->circleProjector.Get()->OrthographicSize(), 4.0f);
    // Growing for 0.2 s and staying for 0.2 s makes 0.4 s, or 8 frames. After 3 frames, at 0.15 s,
    // the zone is still growing, and after 13, at 0.65 s, it must be gone. The null owner means
    // that no death can end it sooner.
    loop.RunFrames(3, kFrame);
    EXPECT_GT(zone->growProjector.Get()->OrthographicSize(), 0.0f);
    loop.RunFrames(10, kFrame);
    EXPECT_FALSE(Shown(zone));
}

TEST_F(IndicatorsTest, AMissingTemplateFailsOnlyThatTake) {
    EXPECT_EQ(Finish(service.DisplayLineIndicator(AssetReference("no-such-guid"), *attacker, 0.2f)),
              nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no-such-guid"));
    // A good reference taken after the failed one still yields an indicator, so the failure leaves
    // the pool usable.
    EXPECT_NE(Finish(service.DisplayArcIndicator(Ref("Indicator_Arc"), *attacker, 0.2f)), nullptr);
}

TEST_F(IndicatorsTest, AShadowFollowsItsOwnerAndShrinksAboveItsHeight) {
    ShadowIndicator* shadow = Finish(pool.TakeShadowIndicator(Ref("Indicator_Radius_Shadow")));
    ASSERT_NE(shadow, nullptr);
    engine::Transform* rock = world.CreateGameObject("Rock")->transform();
    shadow->Display(*rock, 2.0f, 1.0f);
    struct Case {
        float height;
        float size;
    };
    // The shadow is shown with size 2 and height 1. At 0.5 the rock is below that height and the
    // size stays 2, at 1.5 it is half a unit above and the size halves to 1, and at 3 the size
    // stops at 0 instead of turning negative.
    for (const Case& c : {Case{0.5f, 2.0f}, Case{1.5f, 1.0f}, Case{3.0f, 0.0f}}) {
        rock->SetPosition({1.0f, c.height, 2.0f});
        loop.Step(kFrame);
        EXPECT_FLOAT_EQ(shadow->projector.Get()->OrthographicSize(), c.size) << c.height;
    }
    shadow->Hide();
    EXPECT_FALSE(Shown(shadow));
}

}  // namespace
}  // namespace game

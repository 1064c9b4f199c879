/*
 * Checks that components in a World get their dependencies from a DiContainer before they wake,
 * and that a FrameLoop drives container kernels. The probes write each injection and each Awake
 * into one shared journal whose exact order is compared, so stale entries must be cleared before
 * the step under test. The last test leaves the journal alone and counts ticks through two frame
 * loop hooks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/FrameLoopHook.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/schema/Schema.h"
#include "engine/schema/TypeRegistry.h"

namespace {

using engine::DiContainer;
using ::testing::ElementsAre;

struct IClock {
    virtual ~IClock() = default;
};
struct Clock : IClock {
    using Contracts = engine::Contracts<IClock>;
};

std::vector<std::string> journal;

// Injected through Construct, base class first; records whether that came before Awake.
struct BaseProbe : engine::Component, engine::IInjectable {
    void InjectFrom(engine::IInstantiator& from) override {
        from.InjectMethod(*this, &BaseProbe::Construct);
    }
    void Construct(IClock& clock) {
        clock_ = &clock;
        journal.push_back("base:" + Name());
    }
    void Awake() override { journal.push_back("awake:" + Name()); }
    IClock* clock_ = nullptr;
};
struct Probe : BaseProbe {
    void InjectFrom(engine::IInstantiator& from) override {
        // The override replaces the base version, so the base has to be called by hand; without it
        // clock_ would stay null and no base entry would precede the derived one.
        BaseProbe::InjectFrom(from);
        from.InjectMethod(*this, &Probe::Construct);
    }
    // A vector parameter collects the bindings of IClock, so one bound Clock gives a size of 1.
    void Construct(std::vector<IClock*> clocks) {
        clocks_ = clocks.size();
        journal.push_back("derived:" + Name());
    }
    std::size_t clocks_ = 0;
};

struct Ticker : engine::ITickable {
    using Contracts = engine::Contracts<engine::ITickable>;
    void Tick() override {
        // Counted before the throw, so a failing tick still shows in the count.
        ++ticks;
        if (fail) {
            throw std::runtime_error("broken tick");
        }
    }
    int ticks = 0;
    bool fail = false;
};

TEST(DiSceneInjection, NewComponentIsInjectedBeforeAwakeAndDiesWithTheContainer) {
    journal.clear();
    engine::World world;
    engine::GameObject* holder = world.CreateGameObject("Installer");
    // Declared outside the container's block, so it can be asked afterwards whether the object is
    // still alive.
    engine::Ref<engine::GameObject> made;
    {
        DiContainer container(world);
        container.BindInterfacesTo<Clock>();
        container.Bind<Probe>().FromNewComponentOnNewGameObject(holder->transform()).NonLazy();
        container.Build();
        Probe& probe = container.Resolve<Probe>();
        made = probe.gameObject();
        EXPECT_EQ(probe.Name(), "Probe");
        EXPECT_EQ(probe.transform()->Parent(), holder->transform());
        EXPECT_EQ(probe.clock_, &container.Resolve<IClock>());
        EXPECT_EQ(probe.clocks_, 1u);
        EXPECT_THAT(journal, ElementsAre("base:Probe", "derived:Probe", "awake:Probe"));
    }
    EXPECT_FALSE(made);
}

TEST(DiSceneInjection, InjectGameObjectReachesInactiveChildrenDepthFirst) {
    journal.clear();
    engine::World world;
    engine::GameObject* root = world.CreateGameObject("root");
    engine::GameObject* child = world.CreateGameObject("child", *root->transform());
    child->SetActive(false);
    child->AddComponent<BaseProbe>();
    root->AddComponent<BaseProbe>();
    // Drops what adding the components wrote. The child's probe was added first, so the root-first
    // order expected below comes from walking the hierarchy, not from creation order.
    journal.clear();

    DiContainer container;
    container.BindInterfacesTo<Clock>();
    container.Build();
    container.Instantiator().InjectGameObject(*root);
    EXPECT_THAT(journal, ElementsAre("base:root", "base:child"));
}

// A copyable component for clones.
struct ClonedProbe : BaseProbe {
    static void Describe(engine::Schema<ClonedProbe>&) {}
};

TEST(DiSceneInjection, ClonesAreInjectedBeforeTheyWake) {
    engine::World world;
    engine::TypeRegistry types;
    types.Register<ClonedProbe>("ClonedProbe");
    engine::GameObject* original = world.CreateGameObject("original");
    original->AddComponent<ClonedProbe>();
    DiContainer container(world);
    container.BindInterfacesTo<Clock>();
    container.Build();
    // The original was added without injection, so its clock_ is null and the clone's clock can't
    // be a copied one.
    journal.clear();

    engine::InstantiateOptions options;
    options.types = &types;
    options.beforeActivation = [](engine::GameObject&) { journal.push_back("hook"); };
    engine::GameObject* clone = container.Instantiator().InstantiatePrefab(*original, options);
    ASSERT_NE(clone, nullptr);
    EXPECT_THAT(journal, ElementsAre("base:original(Clone)", "hook", "awake:original(Clone)"));
    EXPECT_EQ(clone->GetComponent<ClonedProbe>()->clock_, &container.Resolve<IClock>());
}

TEST(DiFrameLoopHook, ProjectPauseStopsItsTicksButNotTheScenesAndErrorsAreLogged) {
    engine::World world;
    engine::FrameLoop loop(world);
    DiContainer project;
    // Binding both types to one Ticker lets Resolve<Ticker> return the very object the kernel
    // ticks.
    project.Bind<engine::ITickable, Ticker>().To<Ticker>();
    project.Build();
    project.Kernel().Initialize();
    auto scene = project.CreateSubContainer();
    scene->Bind<engine::ITickable, Ticker>().To<Ticker>();
    scene->Build();
    scene->Kernel().Initialize();
    // Declared after the loop and the containers, so the hooks are destroyed before the loop and
    // kernels they were given.
    engine::FrameLoopHook projectHook(loop, project.Kernel());
    engine::FrameLoopHook sceneHook(loop, scene->Kernel());
    Ticker& projectTicker = project.Resolve<Ticker>();
    Ticker& sceneTicker = scene->Resolve<Ticker>();

    loop.Step(0.02f);
    project.Kernel().SetPaused(true);
    loop.Step(0.02f);
    // Two steps ran, the second with the project paused: 1 tick there, 1 + 1 = 2 in the scene.
    EXPECT_EQ(projectTicker.ticks, 1);
    EXPECT_EQ(sceneTicker.ticks, 2);

    engine::LogCapture log;
    sceneTicker.fail = true;
    // The exception must not leave Step, or the test would end here; it is expected in the error
    // log instead.
    loop.Step(0.02f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken tick"));
    EXPECT_EQ(sceneTicker.ticks, 3);
}

}  // namespace

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"

namespace {

using engine::DiContainer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> journal;

// A service with every lifecycle step, writing each call as "<name>:<step>".
template <char Name>
struct Service : engine::IInitializable,
                 engine::ITickable,
                 engine::ILateTickable,
                 engine::IFixedTickable,
                 engine::IDisposable {
    using Contracts =
        engine::Contracts<engine::IInitializable, engine::ITickable, engine::ILateTickable,
                          engine::IFixedTickable, engine::IDisposable>;
    Service() { Write("made"); }
    ~Service() override { Write("destroyed"); }
    void Initialize() override { Write("init"); }
    void Tick() override { Write("tick"); }
    void LateTick() override { Write("late"); }
    void FixedTick() override { Write("fixed"); }
    void Dispose() override { Write("dispose"); }
    static void Write(const char* step) { journal.push_back(std::string(1, Name) + ":" + step); }
};
using A = Service<'A'>;
using B = Service<'B'>;
using C = Service<'C'>;  // inside the feature container
using S = Service<'S'>;  // in a scene container

// A facade that depends on its feature's service; ticked by the parent, initialized nowhere.
struct IFacade {
    virtual ~IFacade() = default;
};
struct Facade : IFacade, engine::ITickable {
    using Deps = engine::Deps<engine::ITickable>;
    using Contracts = engine::Contracts<IFacade, engine::ITickable>;
    explicit Facade(engine::ITickable&) { journal.push_back("F:made"); }
    ~Facade() override { journal.push_back("F:destroyed"); }
    void Tick() override { journal.push_back("F:tick"); }
};

struct FeatureInstaller : engine::Installer {
    using Installer::Installer;
    void InstallBindings() override {
        Container().Bind<Facade>();
        Container().BindInterfacesTo<C>();
    }
};

struct Eager {
    Eager() { journal.push_back("N:made"); }
};

std::vector<std::string> Take() {
    auto taken = journal;
    journal.clear();
    return taken;
}

TEST(DiKernel, StepsRunInBindingOrderWithFeatureKernelsAtTheirPosition) {
    journal.clear();
    {
        DiContainer container;
        container.BindInterfacesTo<A>();
        container.BindInterfacesTo<Facade>().FromSubContainerResolve<FeatureInstaller>();
        container.BindInterfacesTo<B>();
        container.Bind<Eager>().NonLazy();
        container.Build();
        EXPECT_THAT(Take(), ElementsAre("N:made"));

        container.Kernel().Initialize();
        // Lifecycle objects are made first (the facade brings its feature's C), then
        // initialized; the feature kernel runs at the facade's position.
        EXPECT_THAT(Take(), ElementsAre("A:made", "C:made", "F:made", "B:made", "A:init", "C:init",
                                        "B:init"));

        container.Kernel().Tick();
        container.Kernel().LateTick();
        container.Kernel().FixedTick();
        EXPECT_THAT(Take(), ElementsAre("A:tick", "C:tick", "F:tick", "B:tick", "A:late", "C:late",
                                        "B:late", "A:fixed", "C:fixed", "B:fixed"));

        container.Kernel().SetPaused(true);
        container.Kernel().Tick();
        container.Kernel().LateTick();
        container.Kernel().FixedTick();
        EXPECT_THAT(Take(), IsEmpty());
        container.Kernel().SetPaused(false);
    }
    // Dispose in binding order, then destruction in reverse creation order across the
    // feature container, so every object dies before what it depends on.
    EXPECT_THAT(Take(), ElementsAre("A:dispose", "C:dispose", "B:dispose", "B:destroyed",
                                    "F:destroyed", "C:destroyed", "A:destroyed"));
}

TEST(DiKernel, PausingTheParentLeavesSceneContainersTicking) {
    journal.clear();
    DiContainer project;
    project.BindInterfacesTo<A>();
    project.Build();
    project.Kernel().Initialize();
    auto scene = project.CreateSubContainer();
    scene->BindInterfacesTo<S>();
    scene->Build();
    scene->Kernel().Initialize();
    Take();

    project.Kernel().SetPaused(true);
    project.Kernel().Tick();
    scene->Kernel().Tick();
    EXPECT_THAT(Take(), ElementsAre("S:tick"));
    scene.reset();
    EXPECT_THAT(Take(), ElementsAre("S:dispose", "S:destroyed"));
}

TEST(DiKernel, LazyFeatureIsBuiltOnceOnFirstRequestAndJoinsTheSteps) {
    journal.clear();
    DiContainer container;
    container.Bind<IFacade>().To<Facade>().FromSubContainerResolve<FeatureInstaller>();
    container.Build();
    container.Kernel().Initialize();
    EXPECT_THAT(Take(), IsEmpty());

    IFacade& facade = container.Resolve<IFacade>();
    EXPECT_EQ(&facade, &container.Resolve<IFacade>());
    // Built after the parent's initialize step: its own initialize runs at once.
    EXPECT_THAT(Take(), ElementsAre("C:made", "F:made", "C:init"));
    container.Kernel().Tick();
    EXPECT_THAT(Take(), ElementsAre("C:tick"));  // the facade is bound without its tick here
}

}  // namespace

/*
 * Builds small containers from the types declared here and checks which objects come out and which
 * errors are raised. The types state their needs in Deps and their interfaces in Contracts;
 * binding comes first, then Build checks the graph, then objects are resolved. Failing graphs are
 * compared by fragments of the error text, so the wording around the type names may change. Some
 * types count constructions or destructions in static members, which the tests reset before they
 * rely on them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"

namespace {

using engine::DiContainer;
using engine::DiError;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct IAlpha {
    virtual ~IAlpha() = default;
    virtual int Id() const = 0;
};
struct IBeta {
    virtual ~IBeta() = default;
};

// One class with two interfaces, counting its constructions.
struct Both : IAlpha, IBeta {
    using Contracts = engine::Contracts<IAlpha, IBeta>;
    // Shared by the whole program, so a test must set it to zero before comparing it.
    static inline int made = 0;
    Both() { ++made; }
    int Id() const override { return 1; }
};

struct OtherBeta : IBeta {};

struct Needy {
    using Deps = engine::Deps<IAlpha, engine::All<IBeta>>;
    // Parameters follow the order of Deps: one IAlpha, then a vector with the bound IBeta objects.
    Needy(IAlpha& alpha, std::vector<IBeta*> betas) : alpha(alpha), betas(std::move(betas)) {}
    IAlpha& alpha;
    std::vector<IBeta*> betas;
};

// Declared ahead because the two types name each other. Neither can be constructed first, which is
// the cycle the error tests need.
struct Cyclic1;
struct Cyclic2 {
    using Deps = engine::Deps<Cyclic1>;
    explicit Cyclic2(Cyclic1&) {}
};
struct Cyclic1 {
    using Deps = engine::Deps<Cyclic2>;
    explicit Cyclic1(Cyclic2&) {}
};

// A row binds Both in one way and states which of the three lookups must then find something.
struct ContractCase {
    const char* name;
    std::function<void(DiContainer&)> bind;
    bool alpha, beta, self;
};

TEST(DiContainerBindings, ContractFormsOfferExactlyTheirContracts) {
    const std::vector<ContractCase> cases = {
        {"self", [](DiContainer& c) { c.Bind<Both>(); }, false, false, true},
        {"given", [](DiContainer& c) { c.Bind<IBeta>().To<Both>(); }, false, true, false},
        {"interfaces", [](DiContainer& c) { c.BindInterfacesTo<Both>(); }, true, true, false},
        {"interfaces and self", [](DiContainer& c) { c.BindInterfacesAndSelfTo<Both>(); }, true,
         true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        DiContainer container;
        row.bind(container);
        container.Build();
        EXPECT_EQ(container.TryResolve<IAlpha>() != nullptr, row.alpha);
        EXPECT_EQ(container.TryResolve<IBeta>() != nullptr, row.beta);
        EXPECT_EQ(container.TryResolve<Both>() != nullptr, row.self);
        // However many contracts a form offers, it remains one binding.
        EXPECT_EQ(container.Bindings().size(), 1u);
    }
}

TEST(DiContainerBindings, ConstructorInjectionAndScopes) {
    DiContainer container;
    container.BindInterfacesTo<Both>();
    container.Bind<Needy>().AsTransient();
    container.Build();
    // Reset after Build, so the count of 1 below shows that the shared object is made when it is
    // first resolved and is then reused by the second Needy.
    Both::made = 0;
    Needy& first = container.Resolve<Needy>();
    Needy& second = container.Resolve<Needy>();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(&first.alpha, &second.alpha);
    EXPECT_EQ(Both::made, 1);
    ASSERT_EQ(first.betas.size(), 1u);
    // The IAlpha and IBeta parts of one object lie at different addresses, so both are cast back
    // to Both before they are compared.
    EXPECT_EQ(static_cast<void*>(dynamic_cast<Both*>(first.betas[0])),
              static_cast<void*>(dynamic_cast<Both*>(&first.alpha)));
}

TEST(DiContainerErrors, BadGraphsFailAtBuildNamingTheTypes) {
    struct Case {
        const char* name;
        std::function<void(DiContainer&)> bind;
        std::vector<std::string> fragments;
    };
    const std::vector<Case> cases = {
        {"unbound",
         [](DiContainer& c) { c.Bind<Needy>(); },
         {"missing binding for", "IAlpha", "required by", "Needy"}},
        {"duplicate",
         [](DiContainer& c) {
             // The interfaces form already offers IAlpha, so the next line makes a second binding
             // for it, and Needy, which asks for a single one, cannot be served.
             c.BindInterfacesTo<Both>();
             c.Bind<IAlpha>().To<Both>();
             c.Bind<Needy>();
         },
         {"IAlpha", "bound 2 times", "Needy"}},
        {"cycle",
         [](DiContainer& c) {
             c.Bind<Cyclic1>();
             c.Bind<Cyclic2>();
         },
         {"dependency cycle", "Cyclic1 -> ", "Cyclic2 -> ", "Cyclic1"}},
        {"no source", [](DiContainer& c) { c.Bind<IAlpha>(); }, {"IAlpha", "no source"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        DiContainer container;
        row.bind(container);
        try {
            container.Build();
            // Reached only when nothing was thrown; without it such a row would pass unnoticed.
            ADD_FAILURE() << "Build succeeded";
        } catch (const DiError& error) {
            for (const auto& fragment : row.fragments) {
                EXPECT_THAT(error.what(), HasSubstr(fragment));
            }
        }
    }
}

}  // namespace

namespace {

// Two parameters of the same type around an injected one, so that swapped or reused arguments show
// up.
struct Pair {
    using Deps = engine::Deps<int, IAlpha, int>;
    Pair(int first, IAlpha& alpha, int second) : first(first), alpha(alpha), second(second) {}
    int first;
    IAlpha& alpha;
    int second;
};

struct OtherAlpha : IAlpha {
    using Contracts = engine::Contracts<IAlpha>;
    int Id() const override { return 2; }
};

TEST(DiInstantiator, ExtraArgumentsFillAssignableParametersInOrder) {
    DiContainer container;
    container.BindInterfacesTo<Both>();
    container.Build();
    auto& instantiator = container.Instantiator();

    // 7 goes to the first int and 9 to the next int, passing over the IAlpha between them, which
    // no number fits.
    auto pair = instantiator.Instantiate<Pair>(7, 9);
    EXPECT_EQ(pair->first, 7);
    EXPECT_EQ(pair->second, 9);
    EXPECT_EQ(pair->alpha.Id(), 1);  // the rest from the container

    // The container binds IAlpha as well, to Both, yet the argument given wins. The vector of
    // IBeta still comes from the container.
    OtherAlpha given;  // offered as its declared contract IAlpha
    auto needy = instantiator.Instantiate<Needy>(given);
    EXPECT_EQ(&needy->alpha, &given);
    EXPECT_EQ(needy->betas.size(), 1u);

    // A parameter no argument fits and nothing binds names both types.
    DiContainer empty;
    empty.Build();
    try {
        // The numbers fill both ints, which leaves IAlpha without an argument or a binding.
        empty.Instantiator().Instantiate<Pair>(1, 2);
        ADD_FAILURE() << "instantiated without IAlpha";
    } catch (const DiError& error) {
        EXPECT_THAT(error.what(), HasSubstr("IAlpha"));
        EXPECT_THAT(error.what(), HasSubstr("Pair"));
    }
}

TEST(DiContainerBindings, SourcesInstanceMethodAndArguments) {
    // Declared before the container, so it outlives the container that refers to it.
    OtherAlpha outside;
    int methodCalls = 0;
    DiContainer container;
    container.Bind<IAlpha>().To<OtherAlpha>().FromInstance(outside);
    container.Bind<Both>().FromMethod([&] {
        ++methodCalls;
        return std::make_unique<Both>();
    });
    container.Bind<Pair>().WithArguments(3, 4);
    container.Build();
    EXPECT_EQ(&container.Resolve<IAlpha>(), &outside);
    // No scope was named, so the method runs once and both lookups give the same object.
    EXPECT_EQ(&container.Resolve<Both>(), &container.Resolve<Both>());
    EXPECT_EQ(methodCalls, 1);
    EXPECT_EQ(container.Resolve<Pair>().first, 3);
    EXPECT_EQ(container.Resolve<Pair>().second, 4);
}

// Counts its destructions; a type that hands out shared pointers to itself.
struct Counted {
    // One counter for the base and the types derived from it, so it sums destructions across the
    // different ways of binding.
    static inline int destroyed = 0;
    virtual ~Counted() { ++destroyed; }
};
struct SharesItself : Counted, std::enable_shared_from_this<SharesItself> {};
struct FromMethodCounted : Counted {};
struct HeldCounted : Counted {};

TEST(DiContainerBindings, OwnedObjectsDieWithTheContainerAndSharingTypesShareThemselves) {
    Counted::destroyed = 0;
    std::weak_ptr<SharesItself> shared;
    {
        DiContainer container;
        container.Bind<Counted>().AsSingle();
        container.Bind<SharesItself>().AsSingle();
        // Covers an object that a factory method returns as a unique pointer; the container has to
        // take it over and destroy it.
        container.Bind<FromMethodCounted>().FromMethod(
            [] { return std::make_unique<FromMethodCounted>(); });
        // The shared pointer passed here is a temporary, so after this line only the container
        // side can keep the object alive.
        container.Bind<HeldCounted>().FromInstance(std::make_shared<HeldCounted>());
        container.Build();
        container.Resolve<Counted>();
        container.Resolve<FromMethodCounted>();
        container.Resolve<HeldCounted>();
        SharesItself& sharing = container.Resolve<SharesItself>();
        // A weak pointer obtained this way is empty unless a shared pointer owns the object, so
        // this shows how the container holds it without prolonging its life.
        shared = sharing.weak_from_this();
        ASSERT_FALSE(shared.expired());
        EXPECT_EQ(shared.lock().get(), &sharing);
        EXPECT_EQ(Counted::destroyed, 0);
    }
    // One each for Counted, SharesItself, FromMethodCounted and HeldCounted. The block's end
    // destroys the container, and the zero checked before it shows that nothing died early.
    EXPECT_EQ(Counted::destroyed, 4);
    EXPECT_TRUE(shared.expired());
}

TEST(DiContainerResolution, ChildFirstThenParentAndResolveAllInBindingOrder) {
    DiContainer parent;
    OtherAlpha parentAlpha;
    // The parent's IAlpha has Id 2 and the child's has Id 1, so the number tells which container
    // answered.
    parent.Bind<IAlpha>().To<OtherAlpha>().FromInstance(parentAlpha);
    parent.Bind<IBeta>().To<Both>();
    parent.Build();
    auto child = parent.CreateSubContainer();
    // A single object under both contracts; it hides the parent's for a single lookup but joins it
    // in ResolveAll.
    child->Bind<IAlpha, IBeta>().To<Both>();
    child->Build();

    EXPECT_EQ(child->Resolve<IAlpha>().Id(), 1);
    EXPECT_EQ(parent.Resolve<IAlpha>().Id(), 2);
    const auto betas = child->ResolveAll<IBeta>();
    ASSERT_EQ(betas.size(), 2u);
    // The child's own binding comes first, then the parent's.
    EXPECT_EQ(betas[0], &child->Resolve<IBeta>());
    EXPECT_EQ(betas[1], &parent.Resolve<IBeta>());
    // Asking for all of an unbound type gives an empty list, not an error.
    EXPECT_THAT(parent.ResolveAll<Needy>(), IsEmpty());
}

// Bound in none of the rows, so whatever needs it fails.
struct Gamma {};
struct NeedsGamma : IAlpha {
    using Deps = engine::Deps<Gamma>;
    explicit NeedsGamma(Gamma&) {}
    int Id() const override { return 3; }
};

// A scene container's build checks its own graph, reaching into its parent's bindings: a
// built parent's graph is not walked again, but what the scene needs of it still fails, and
// an unbuilt parent's bindings are checked with the scene's.
TEST(DiContainerErrors, SceneContainersFailAtBuildOnTheirGraphThroughTheParent) {
    struct Case {
        const char* name;
        bool buildParent;
        std::function<void(DiContainer&)> bindParent;
        std::function<void(DiContainer&)> bindChild;
        std::vector<std::string> fragments;
    };
    const std::vector<Case> cases = {
        {"unbound in both",
         true,
         [](DiContainer& p) { p.Bind<IBeta>().To<OtherBeta>(); },
         [](DiContainer& c) { c.Bind<Needy>(); },
         {"missing binding for", "IAlpha", "required by", "Needy"}},
        {"ambiguous in the parent",
         true,
         [](DiContainer& p) {
             // Two classes offer IAlpha here. The parent builds all the same, since nothing in it
             // asks for a single IAlpha; the error arises once the child's Needy does.
             p.BindInterfacesTo<Both>();
             p.BindInterfacesTo<OtherAlpha>();
         },
         [](DiContainer& c) { c.Bind<Needy>(); },
         {"IAlpha", "bound 2 times", "Needy"}},
        {"cycle in the scene",
         true,
         [](DiContainer&) {},
         [](DiContainer& c) {
             c.Bind<Cyclic1>();
             c.Bind<Cyclic2>();
         },
         {"dependency cycle", "Cyclic1 -> ", "Cyclic2 -> "}},
        {"unbuilt parent's binding",
         false,
         [](DiContainer& p) { p.Bind<IAlpha>().To<NeedsGamma>(); },
         [](DiContainer& c) {
             // The child supplies all that Needy wants except IAlpha, which leads to the parent's
             // NeedsGamma and on to the missing Gamma.
             c.Bind<IBeta>().To<OtherBeta>();
             c.Bind<Needy>();
         },
         {"missing binding for", "Gamma", "required by", "NeedsGamma"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        DiContainer parent;
        row.bindParent(parent);
        if (row.buildParent) {
            parent.Build();
        }
        // Declared after the parent, so it is destroyed before the container its lookups reach
        // into.
        auto child = parent.CreateSubContainer();
        row.bindChild(*child);
        try {
            child->Build();
            ADD_FAILURE() << "Build succeeded";
        } catch (const DiError& error) {
            for (const auto& fragment : row.fragments) {
                EXPECT_THAT(error.what(), HasSubstr(fragment));
            }
        }
    }
}

TEST(DiContainerErrors, CycleThroughFactoryMethodsIsReportedWhenResolved) {
    DiContainer container;
    // The need for IBeta is hidden in the function body and not declared in Deps, so Build has
    // nothing to follow and succeeds.
    container.Bind<IAlpha>().To<Both>().FromMethod([](DiContainer& c) {
        c.Resolve<IBeta>();
        return std::make_unique<Both>();
    });
    container.Bind<IBeta>().To<OtherBeta>().FromMethod([](DiContainer& c) {
        c.Resolve<IAlpha>();
        return std::make_unique<OtherBeta>();
    });
    container.Build();
    try {
        // The chain runs from IAlpha to the method for Both, on to IBeta and the method for
        // OtherBeta, and back to IAlpha while that is still being made. The message names the
        // classes made, not the interfaces asked for.
        container.Resolve<IAlpha>();
        ADD_FAILURE() << "resolved a cycle";
    } catch (const DiError& error) {
        EXPECT_THAT(error.what(), HasSubstr("dependency cycle"));
        EXPECT_THAT(error.what(), HasSubstr("Both -> "));
        EXPECT_THAT(error.what(), HasSubstr("OtherBeta -> "));
    }
    // Nothing half-made stays behind: the chain can be tried again and fails the same way.
    EXPECT_THROW(container.Resolve<IBeta>(), DiError);
}

}  // namespace

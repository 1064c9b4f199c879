/*
 * Runs three stub services through an AsyncInitializationService and checks their order, their
 * priorities and what a failure does. Build makes a fresh container for a test or table row, and
 * the services and the diagnosis stub write to one journal. A walk starts a service and waits on
 * its pending task until Finish completes it and runs the scheduler's continuations, so the test
 * decides when the next one starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/frame/AsyncInitializationService.h"

namespace game {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> journal;

// Writes the scope name to the journal, which shows that the scope opens before its service
// starts.
struct RecordingDiagnosis : IDiagnosisService {
    using Contracts = engine::Contracts<IDiagnosisService>;
    DiagnosisBlock Start(std::string_view name) override {
        journal.push_back("scope:" + std::string(name));
        return {};
    }
    void TrackLoadingTime() override {}
    void StopTracking() override {}
    engine::TimeSpan GetLoadingTime() const override { return {}; }
};

// Each service finishes when the test says so, or fails when told to.
struct Service : IAsyncInitializable {
    using Contracts = engine::Contracts<IAsyncInitializable>;
    engine::Task<void> InitializeAsync() override {
        journal.push_back("start:" + Name());
        if (fail) {
            // This function is not a coroutine, so the exception leaves the call itself before any
            // task exists.
            throw std::runtime_error("no server");
        }
        // A new source for each call; with the completed one from an earlier walk, a second walk
        // would not wait.
        pending = engine::TaskCompletionSource<>();
        return pending.GetTask();
    }
    virtual std::string Name() const = 0;
    engine::TaskCompletionSource<> pending;
    bool fail = false;
};
struct First : Service {
    std::string Name() const override { return "First"; }
};
// Gives Second a base class that the other services lack, so a priority for Base matches Second
// alone.
struct Base : Service {};
struct Second : Base {
    std::string Name() const override { return "Second"; }
};
// Not related to IAsyncInitializable, so a priority can be given through an interface that just
// Third implements.
struct IMarked {
    virtual ~IMarked() = default;
};
struct Third : Service, IMarked {
    std::string Name() const override { return "Third"; }
};

class AsyncInitializationTest : public ::testing::Test {
protected:
    // Walks still waiting hold the services; none may resume once they are gone.
    ~AsyncInitializationTest() override {
        container.reset();
        engine::TaskScheduler::Current().Reset();
    }

    void Build(std::vector<AsyncInitializablePriority> pairs = {}) {
        // A table test calls Build while the previous row's walk is still waiting, so the old
        // services and scheduled work go before new ones are made.
        container.reset();
        engine::TaskScheduler::Current().Reset();
        container = std::make_unique<engine::DiContainer>();
        container->BindInterfacesTo<RecordingDiagnosis>();
        // Binding order is the default running order. The concrete type is bound too, so Get
        // returns the same object that the walk waits on.
        container->Bind<IAsyncInitializable, First>().To<First>();
        container->Bind<IAsyncInitializable, Second>().To<Second>();
        container->Bind<IAsyncInitializable, Third>().To<Third>();
        for (auto& pair : pairs) {
            container->Bind<AsyncInitializablePriority>().FromInstance(
                std::make_shared<AsyncInitializablePriority>(std::move(pair)));
        }
        container->BindInterfacesAndSelfTo<AsyncInitializationService>();
        container->Build();
        journal.clear();
    }
    void Finish(Service& service) {
        service.pending.TrySetResult();
        // Lets the waiting walk go on now, so the next service has written its start by the time
        // Finish returns.
        engine::TaskScheduler::Current().RunContinuations();
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const auto& info : Get<AsyncInitializationService>().AsyncInitializables()) {
            // The list holds interface pointers; the cast reaches Name, which the test's own base
            // class declares.
            names.push_back(dynamic_cast<Service*>(info.AsyncInitializable)->Name());
        }
        return names;
    }

    template <typename T>
    T& Get() {
        return container->Resolve<T>();
    }

    std::unique_ptr<engine::DiContainer> container;
};

TEST_F(AsyncInitializationTest, RunsOneAfterAnotherInBindingOrderAndAgainOnASecondCall) {
    Build();
    auto& service = Get<IAsyncInitializationService>();
    // The second pass uses the same service object and must repeat the whole walk, not return a
    // finished result.
    for (int run = 0; run < 2; ++run) {
        journal.clear();
        engine::Task<void> all = service.InitializeAsync();
        // The first service starts inside the call itself, before the scheduler has run anything.
        EXPECT_THAT(journal, ElementsAre("scope:Initializing First", "start:First"));
        Finish(Get<First>());
        Finish(Get<Second>());
        EXPECT_TRUE(all.IsPending());
        Finish(Get<Third>());
        EXPECT_TRUE(all.IsCompleted());
        EXPECT_THAT(journal, ElementsAre("scope:Initializing First", "start:First",
                                         "scope:Initializing Second", "start:Second",
                                         "scope:Initializing Third", "start:Third"));
    }
}

TEST_F(AsyncInitializationTest, PrioritiesByClassOrInterface) {
    struct Case {
        const char* name;
        std::vector<AsyncInitializablePriority> pairs;
        std::vector<std::string> order;
    };
    std::vector<Case> cases;
    cases.push_back({"none", {}, {"First", "Second", "Third"}});
    // -1 puts Second ahead of the services without a priority, and those keep their binding order.
    cases.push_back({"a base class first",
                     {AsyncInitializablePriority::For<Base>(-1)},
                     {"Second", "First", "Third"}});
    // Third matches two pairs, which is accepted because both say -2. First has -2 as well, and
    // the tie falls back to binding order, so First comes before Third.
    cases.push_back(
        {"class and interface agree",
         {AsyncInitializablePriority::For<Third>(-2), AsyncInitializablePriority::For<IMarked>(-2),
          AsyncInitializablePriority::For<First>(-2)},
         {"First", "Third", "Second"}});
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        Build(std::move(row.pairs));
        engine::Task<void> all = Get<IAsyncInitializationService>().InitializeAsync();
        EXPECT_EQ(Order(), row.order);
    }
}

TEST_F(AsyncInitializationTest, TwoPrioritiesForOneServiceFailConstruction) {
    // Third matches both pairs with different numbers. Build succeeds and the exception appears
    // when the service is first resolved.
    Build({AsyncInitializablePriority::For<Third>(1), AsyncInitializablePriority::For<IMarked>(2)});
    EXPECT_THROW(Get<IAsyncInitializationService>(), std::invalid_argument);
}

TEST_F(AsyncInitializationTest, AFailingServiceEndsTheWalkWithItsNameLogged) {
    Build();
    // Sets the flag on the container's own instance, before the walk reaches it.
    Get<Second>().fail = true;
    engine::LogCapture log;
    engine::Task<void> all = Get<IAsyncInitializationService>().InitializeAsync();
    Finish(Get<First>());
    // The exception thrown by Second ends up in the walk's task and does not escape from Finish.
    EXPECT_TRUE(all.IsFaulted());
    // No entry for Third: the walk stops at the failure and does not go on to the next service.
    EXPECT_THAT(journal, ElementsAre("scope:Initializing First", "start:First",
                                     "scope:Initializing Second", "start:Second"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Second"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no server"));
    // The task keeps the original exception type, so a caller can still catch it as a
    // runtime_error.
    EXPECT_THROW(std::rethrow_exception(all.Exception()), std::runtime_error);
}

}  // namespace
}  // namespace game

/*
 * Checks composites, decorators and waits tick by tick on bare tree instances, without a world or
 * component. The parameterised suite takes each TreeCase, builds its tree, runs as many ticks as
 * the case lists and compares the calls and status of each. The TreeRunTest cases cover what the
 * table does not vary: time scale, restarting and a custom decorator. Time is global, so a scale
 * set within a test stays in force for its later instances until it is set again.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/behaviour/Decorators.h"
#include "tests/engine/behaviour/BehaviourFixture.h"

namespace behaviour_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using S = TaskStatus;

// One row of the table. The root is a function rather than a finished node, because its nodes are
// made with the builder that the test creates. The name becomes the tree's name and the test's
// suffix, so it must be unique and hold only characters that GoogleTest accepts in test names.
struct TreeCase {
    std::string name;
    std::function<TaskNode(TreeBuilder&)> root;
    std::vector<TickRecord> ticks;
};

// Built on the first call and returned by reference. Each script letter answers one update, so
// "RS" needs two ticks to succeed, and the expected records can be worked out from the scripts.
const std::vector<TreeCase>& Cases() {
    static const std::vector<TreeCase> cases = {
        {"SequenceFailsFast",
         [](TreeBuilder& b) {
             // "b" fails in the same tick in which "a" succeeds, and "c" is never started.
             return SequenceOf(b, {Act(b, "a", "S"), Act(b, "b", "F"), Act(b, "c", "S")});
         },
         {{"a.start a.update a.end b.start b.update b.end", S::Failure}}},
        {"SequenceResumesItsRunningChild",
         [](TreeBuilder& b) {
             // In the second tick "a" is updated without a new start, and once it succeeds "b"
             // runs within that same tick.
             return SequenceOf(b, {Act(b, "a", "RS"), Act(b, "b", "S")});
         },
         {{"a.start a.update", S::Running}, {"a.update a.end b.start b.update b.end", S::Success}}},
        {"SelectorFallsThrough",
         [](TreeBuilder& b) {
             return SelectorOf(b, {Act(b, "a", "F"), Act(b, "b", "RS"), Act(b, "c", "S")});
         },
         {{"a.start a.update a.end b.start b.update", S::Running}, {"b.update b.end", S::Success}}},
        {"SelectorFailsWhenAllFail",
         [](TreeBuilder& b) {
             return SelectorOf(b, {Act(b, "a", "F"), Cond(b, "b", "F")});
         },
         {{"a.start a.update a.end b.start b.update b.end", S::Failure}}},
        {"ParallelSucceedsWhenAllSucceeded",
         [](TreeBuilder& b) {
             // "b" finishes in the first tick and is not run again while the parallel waits for
             // "a".
             return ParallelOf(b, {Act(b, "a", "RS"), Act(b, "b", "S")});
         },
         {{"a.start a.update b.start b.update b.end", S::Running}, {"a.update a.end", S::Success}}},
        {"ParallelFailsOnTheFirstFailureAndAbortsTheRest",
         [](TreeBuilder& b) {
             // In the second tick both children are updated before the failure of "b" takes
             // effect. "a" would go on running by its script, so its end call comes from the
             // abort.
             return ParallelOf(b, {Act(b, "a", "R"), Act(b, "b", "RF")});
         },
         {{"a.start a.update b.start b.update", S::Running},
          {"a.update b.update b.end a.end", S::Failure}}},
        {"InverterTurnsFailureIntoSuccess",
         [](TreeBuilder& b) { return InverterOf(b, Act(b, "a", "RF")); },
         {{"a.start a.update", S::Running}, {"a.update a.end", S::Success}}},
        {"InverterTurnsSuccessIntoFailure",
         [](TreeBuilder& b) { return InverterOf(b, Cond(b, "a", "S")); },
         {{"a.start a.update a.end", S::Failure}}},
        {"RepeaterRunsItsCountOncePerTick",
         [](TreeBuilder& b) { return RepeaterOf(b, Act(b, "a", "S"), 3); },
         {{"a.start a.update a.end", S::Running},
          {"a.start a.update a.end", S::Running},
          {"a.start a.update a.end", S::Success}}},
        {"UntilFailureSucceedsOnceItsChildFails",
         [](TreeBuilder& b) { return UntilFailureOf(b, Act(b, "a", "SRF")); },
         {{"a.start a.update a.end", S::Running},
          {"a.start a.update", S::Running},
          {"a.update a.end", S::Success}}},
        {"ReturnSuccessAndReturnFailureOverrideTheirChild",
         [](TreeBuilder& b) {
             // The failure of "a" turns into success, so the sequence goes on to "b", whose
             // success turns into failure and keeps "c" from starting.
             return SequenceOf(b, {ReturnSuccessOf(b, Act(b, "a", "F")),
                                   ReturnFailureOf(b, Act(b, "b", "S")), Act(b, "c", "S")});
         },
         {{"a.start a.update a.end b.start b.update b.end", S::Failure}}},
    };
    return cases;
}

class CompositeTest : public BehaviourTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(CompositeTest, CallsAndStatusesPerTick) {
    TreeBuilder b(GetParam().name);
    auto tree = b.Root(GetParam().root(b)).Build();
    auto instance = Started(tree);
    // The number of ticks comes from the table, so a case must list its ticks up to the one that
    // completes the tree, or the check below fails.
    EXPECT_THAT(Run(*instance, static_cast<int>(GetParam().ticks.size())),
                ElementsAreArray(GetParam().ticks));
    EXPECT_FALSE(instance->IsRunning()) << "the tree completes without restart";
}

INSTANTIATE_TEST_SUITE_P(Trees, CompositeTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

class TreeRunTest : public BehaviourTest {};

TEST_F(TreeRunTest, WaitCountsScaledTimeAndStandsStillAtScaleZero) {
    TreeBuilder b("Wait");
    // The tree is shared by two instances below, each of which keeps its own wait progress.
    auto tree = b.Root(SequenceOf(b, {WaitFor(b, 0.5f), Act(b, "after", "S")})).Build();

    auto paused = Started(tree);
    engine::Time::SetTimeScale(0.0f);
    // Twenty frames of 0.25 are 5 real seconds, ten times the wait, and none of it counts at scale
    // zero.
    for (const TickRecord& tick : Run(*paused, 20, 0.25f)) {
        EXPECT_EQ(tick.status, S::Running);
    }
    engine::Time::SetTimeScale(2.0f);  // 0.25 real seconds are 0.5 scaled
    EXPECT_THAT(Run(*paused, 1, 0.25f),
                ElementsAre(TickRecord{"after.start after.update after.end", S::Success}));

    engine::Time::SetTimeScale(1.0f);
    TreeBuilder z("NoWait");
    auto instant = Started(z.Root(WaitFor(z, 0.0f)).Build());
    EXPECT_EQ(Run(*instant, 1, 0.0f)[0].status, S::Success) << "a zero wait ends at once";

    auto running = Started(tree);
    // The wait counts the frame it starts in: 0.25 after the first tick and 0.5 after the second,
    // which then goes straight on to "after".
    EXPECT_THAT(Run(*running, 2, 0.25f),
                ElementsAre(TickRecord{"", S::Running},
                            TickRecord{"after.start after.update after.end", S::Success}));
}

TEST_F(TreeRunTest, AwakeRunsOncePerInstanceAndRestartBeginsAtTheRoot) {
    TreeBuilder b("Restart");
    auto tree = b.Root(SequenceOf(b, {Act(b, "a", "S")})).Build();
    auto instance = TreeInstance::Create(tree);
    instance->SetRestartWhenComplete(true);
    instance->Start();
    EXPECT_THAT(Take(), ElementsAre("a.awake"));
    EXPECT_THAT(Run(*instance, 2), ElementsAre(TickRecord{"a.start a.update a.end", S::Success},
                                               TickRecord{"a.start a.update a.end", S::Success}));
    // With restart on, a status of Success does not mean the instance has stopped.
    EXPECT_TRUE(instance->IsRunning());

    instance->Stop();
    instance->Start();
    EXPECT_THAT(Take(), ::testing::IsEmpty()) << "no second awake";
}

TEST_F(TreeRunTest, ParentHooksLetADerivedDecoratorGateItsChild) {
    // A gate that lets its child run only every other time it starts, reporting failure
    // while closed, built from the hooks alone.
    class Gate : public Decorator {
    public:
        // A closed gate refuses before the base class is asked, so its child is not started in
        // that run.
        bool CanExecute() const override { return open_ && Decorator::CanExecute(); }
        void OnChildExecuted(TaskStatus status) override {
            Decorator::OnChildExecuted(status);
            ran_ = true;
        }
        // ran_ tells a child's real result from a run in which the child was held back, which
        // counts as a failure.
        TaskStatus OverrideStatus(TaskStatus status) override {
            return ran_ ? status : TaskStatus::Failure;
        }
        static void Describe(Schema<Gate>& s) { s.Base<Decorator>(); }

    protected:
        // open_ carries over from run to run while ran_ is cleared. Starting from false, open_
        // becomes true, false, true, which gives the success, failure, success expected below.
        void OnStart() override {
            open_ = !open_;
            ran_ = false;
        }

    private:
        bool open_ = false;
        bool ran_ = false;
    };
    BehaviourTypes::Global().RegisterTask<Gate>("TestGate");
    TreeBuilder b("Gate");
    auto tree = b.Root(b.Node(Gate{}, {Act(b, "a", "S")})).Build();
    auto instance = Started(tree);
    instance->SetRestartWhenComplete(true);
    EXPECT_THAT(Run(*instance, 3), ElementsAre(TickRecord{"a.start a.update a.end", S::Success},
                                               TickRecord{"", S::Failure},
                                               TickRecord{"a.start a.update a.end", S::Success}));
}

}  // namespace
}  // namespace behaviour_test

/*
 * Times the ticking of 1000 enemy behaviour trees that scan, chase, attack and wait. The tasks
 * exchange data only through shared variables, bound by name when EnemyTree builds the one tree
 * that all instances are created from. Each instance has its own values for those variables, which
 * the benchmark uses to spread their phases and to flip single enemies between dead and alive.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/behaviour/Composites.h"
#include "engine/behaviour/SharedVariable.h"
#include "engine/behaviour/TreeBuilder.h"
#include "engine/behaviour/TreeInstance.h"
#include "engine/behaviour/Wait.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"

namespace {

using namespace engine;
using namespace engine::behaviour;
using engine::behaviour::Task;
using engine::behaviour::TaskStatus;
using engine::behaviour::Wait;

// The variable it is bound to decides its meaning: one copy guards the death branch through Dead,
// another the combat through HasTarget.
class IsSet : public Conditional {
public:
    SharedVariable<bool> flag;
    static void Describe(Schema<IsSet>& s) {
        s.Base<Conditional>();
        s.Field("flag", &IsSet::flag);
    }

protected:
    TaskStatus OnUpdate() override {
        return flag.Value() ? TaskStatus::Success : TaskStatus::Failure;
    }
};

// Runs for ever; gains and loses its target every `period` updates.
class Scan : public Action {
public:
    SharedVariable<bool> hasTarget;
    SharedVariable<int> phase;
    int period = 120;
    static void Describe(Schema<Scan>& s) {
        s.Base<Action>();
        s.Field("hasTarget", &Scan::hasTarget);
        s.Field("phase", &Scan::phase);
        s.Field("period", &Scan::period);
    }

protected:
    TaskStatus OnUpdate() override {
        const int next = phase.Value() + 1;
        phase.SetValue(next);
        // With the period of 120, remainders 0 to 59 have a target and 60 to 119 have none. A
        // phase of 59 gives next 60, and as 60 is not below 60 the target is lost on that update.
        hasTarget.SetValue(next % period < period / 2);
        return TaskStatus::Running;
    }
};

// Walks towards the target at 4 m/s; succeeds once in reach.
class Chase : public Action {
public:
    SharedVariable<Vector3> target;
    static void Describe(Schema<Chase>& s) {
        s.Base<Action>();
        s.Field("target", &Chase::target);
    }

protected:
    // Each chase begins again at the origin. At 60 frames a second a step is 4/60 m, so a target 3
    // m away is within 0.5 m on the 38th update: 37 steps leave about 0.53 m, 38 about 0.47 m.
    void OnStart() override { position_ = Vector3(0.0f, 0.0f, 0.0f); }
    TaskStatus OnUpdate() override {
        position_ = Vector3::MoveTowards(position_, target.Value(), 4.0f * Time::DeltaTime());
        return Vector3::Distance(position_, target.Value()) < 0.5f ? TaskStatus::Success
                                                                   : TaskStatus::Running;
    }

private:
    Vector3 position_;
};

// Finishes in a single update, so each pass through the combat sequence adds one hit and goes on
// to the cooldown.
class Attack : public Action {
public:
    SharedVariable<int> hits;
    static void Describe(Schema<Attack>& s) {
        s.Base<Action>();
        s.Field("hits", &Attack::hits);
    }

protected:
    TaskStatus OnUpdate() override {
        hits.SetValue(hits.Value() + 1);
        return TaskStatus::Success;
    }
};

// Stays Running, so the death sequence does not complete by itself.
class Die : public Action {
public:
    static void Describe(Schema<Die>& s) { s.Base<Action>(); }

protected:
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};

// The name must be that of a variable declared on the builder with the same type.
template <typename T>
SharedVariable<T> Bound(const char* name) {
    return SharedVariable<T>::Bound(name);
}

// Selector[death (lower-priority abort), Parallel[scan, Sequence(self abort)[has target?,
// chase, attack, cooldown wait]]].
std::shared_ptr<const BehaviourTree> EnemyTree() {
    // The task types are registered before the builder makes nodes of them. The benchmark library
    // may call the benchmark function several times, and each call comes through here and
    // registers the same names again.
    BehaviourTypes& types = BehaviourTypes::Global();
    types.RegisterTask<IsSet>("BenchIsSet");
    types.RegisterTask<Scan>("BenchScan");
    types.RegisterTask<Chase>("BenchChase");
    types.RegisterTask<Attack>("BenchAttack");
    types.RegisterTask<Die>("BenchDie");

    TreeBuilder b("Enemy");
    b.Variable<bool>("Dead", false);
    b.Variable<bool>("HasTarget", false);
    b.Variable<int>("Phase", 0);
    b.Variable<int>("Hits", 0);
    b.Variable<float>("Cooldown", 0.5f);
    b.Variable<Vector3>("Target", Vector3(0.0f, 0.0f, 3.0f));
    IsSet dead;
    dead.flag = Bound<bool>("Dead");
    IsSet hasTarget;
    hasTarget.flag = Bound<bool>("HasTarget");
    Scan scan;
    scan.hasTarget = Bound<bool>("HasTarget");
    scan.phase = Bound<int>("Phase");
    Chase chase;
    chase.target = Bound<Vector3>("Target");
    Attack attack;
    attack.hits = Bound<int>("Hits");
    Wait cooldown;
    cooldown.duration = Bound<float>("Cooldown");
    Sequence death;
    // Death is the selector's first child, so this abort lets a Dead flag that turns true
    // interrupt the scan and combat to its right.
    death.abortType = AbortType::LowerPriority;
    Sequence combat;
    // Once HasTarget turns false, the sequence ends its own running child, be it the chase or the
    // cooldown, instead of waiting for it to finish.
    combat.abortType = AbortType::Self;
    return b
        .Root(b.Node(Selector{},
                     {b.Node(death, {b.Node(dead), b.Node(Die{})}),
                      b.Node(Parallel{},
                             {b.Node(scan), b.Node(combat, {b.Node(hasTarget), b.Node(chase),
                                                            b.Node(attack), b.Node(cooldown)})})}))
        .Build();
}

void BM_TickEnemyTrees(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto tree = EnemyTree();
    std::vector<std::unique_ptr<TreeInstance>> trees;
    for (int i = 0; i < count; ++i) {
        trees.push_back(TreeInstance::Create(tree));
        // Staggers the trees so that they do not all gain and lose their targets on the same
        // frame. As 7 and 120 share no factor, the first 120 trees start at 120 different points
        // of the scan: tree 0 at 0, with a target ahead, tree 10 at 70, without one.
        trees.back()->Variables().Set("Phase", i * 7);
        trees.back()->SetRestartWhenComplete(true);
        trees.back()->Start();
    }
    Time::ResetForTests();
    long frames = 0;
    for (auto _ : state) {
        // The clock moves once per iteration, so all trees of a frame see the same delta. This
        // call is inside the timed loop, but is made once against a thousand ticks.
        Time::BeginFrame(1.0f / 60.0f);
        // One in a hundred enemies dies and comes back every few seconds.
        const bool deathFrame = ++frames % 300 == 0;
        for (int i = 0; i < count; ++i) {
            // Of 1000 trees this picks ten: 0, 100 and so on to 900. Frame 300, five simulated
            // seconds in, sets their Dead flag and frame 600 clears it.
            if (deathFrame && i % 100 == 0) {
                const bool dead = *trees[i]->Variables().Get<bool>("Dead");
                trees[i]->Variables().Set("Dead", !dead);
            }
            trees[i]->Tick();
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    // The rate is tree ticks per second, and inverting it gives seconds per tick: 10 iterations
    // over 1000 trees in 1 ms make ten million a second, shown as 100 ns.
    state.counters["per_tree_tick"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TickEnemyTrees)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

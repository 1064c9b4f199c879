/*
 * Checks trees loaded from JSON assets. One test runs a loaded tree and the same tree built in
 * code through an identical script and expects identical records. The parameterised suite writes
 * one broken tree at a time into a folder, expects loading to fail with an error that names the
 * asset, the member and the problem, and then checks that a component given that asset does not
 * run.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/AssetRegistry.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/scene/World.h"
#include "tests/engine/assets/AssetTestData.h"
#include "tests/engine/behaviour/BehaviourFixture.h"

namespace behaviour_test {
namespace {

using ::testing::HasSubstr;

class TreeAssetTest : public BehaviourTest {
protected:
    // The fixture's base constructor has already registered the test tasks, so asset trees can
    // name them as well.
    TreeAssetTest() { RegisterBehaviourTypes(types); }

    // The same tree as data/trees/Guard.json, built in code.
    std::shared_ptr<const BehaviourTree> GuardInCode(std::shared_ptr<const BehaviourTree> rest) {
        TreeBuilder b("Guard");
        b.Variable<bool>("Dead", false);
        b.Variable<float>("Delay", 0.25f);
        b.Variable<Ref<Transform>>("Target", {});
        HandOver handOver;
        handOver.next = AssetRef<BehaviourTree>("Rest", std::move(rest));
        // One attack round: the wait reads "Delay" from the tree's variables, so changing the
        // variable changes the pace, and "RS" then takes two ticks.
        TaskNode attack = SequenceOf(
            b, {WaitFor(b, SharedVariable<float>::Bound("Delay")), Act(b, "attack", "RS")});
        // "Dead" starts false, so the first branch fails and the parallel runs. "scan" and the
        // endless repeater keep it running, so the hand-over is not reached. When "Dead" turns
        // true, LowerPriority lets the first branch interrupt the parallel.
        return b
            .Root(SelectorOf(
                b, {SequenceOf(b, {Flag(b, "dead", "Dead"), Act(b, "die", "R")},
                               AbortType::LowerPriority),
                    ParallelOf(b, {Act(b, "scan", "R"), RepeaterOf(b, std::move(attack), 1, true)}),
                    b.Node(handOver)}))
            .Build();
    }

    // Plays 14 ticks in three phases, each after a change to a variable. At 0.1 seconds a tick,
    // the first delay of 0.25 is over on the third tick, so six ticks include a whole attack.
    std::vector<TickRecord> Script(TreeInstance& instance) {
        std::vector<TickRecord> ticks = Run(instance, 6);
        instance.Variables().Set("Delay", 0.5f);
        for (TickRecord& tick : Run(instance, 6)) {
            ticks.push_back(std::move(tick));
        }
        instance.Variables().Set("Dead", true);
        // Two ticks are needed: the first ends the interrupted tasks and starts "die", the second
        // shows it simply running on.
        for (TickRecord& tick : Run(instance, 2)) {
            ticks.push_back(std::move(tick));
        }
        return ticks;
    }

    // The registries in the tests hold a pointer to this; as a fixture member it outlives them.
    TypeRegistry types;
};

TEST_F(TreeAssetTest, AssetTreeRunsLikeTheSameTreeBuiltInCode) {
    AssetRegistry registry(
        std::filesystem::path(ASHCAMP_SOURCE_DIR) / "tests/engine/behaviour/data", "catalog.json",
        &types);
    ASSERT_TRUE(registry.Initialize());
    auto loaded = registry.Load<BehaviourTree>("Guard");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name, "Guard");

    auto fromAsset = Started(loaded);
    auto fromCode = Started(GuardInCode(registry.Load<BehaviourTree>("Rest")));
    // The two instances run one after the other, never interleaved, because they share the journal
    // and the clock.
    const std::vector<TickRecord> expected = Script(*fromCode);
    EXPECT_EQ(Script(*fromAsset), expected);
    // front() and back() below need at least one record.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected.front().calls, "dead.start dead.update dead.end scan.start scan.update");
    EXPECT_EQ(expected.back().calls, "die.update");

    // A tree reference is resolved at load and handed on as it is.
    const auto handOvers = fromAsset->FindTasks<HandOver>();
    ASSERT_EQ(handOvers.size(), 1u);
    // Compares addresses: the reference in the task and a later load must give the very same tree
    // object.
    EXPECT_EQ(handOvers[0]->next.Get(), registry.Load<BehaviourTree>("Rest").get());
}

// One broken tree: the JSON text, the path of the member at fault and a part of the message
// expected for it. Paths count children from zero, so an unknown type in the first child is
// reported at "root.children[0].type".
struct BadTree {
    std::string name;
    std::string text;
    std::string member;
    std::string problem;
};

class BadTreeTest : public TreeAssetTest, public ::testing::WithParamInterface<BadTree> {};

TEST_P(BadTreeTest, IsRefusedAtLoadNamingTheAssetAndTheMember) {
    assets_test::DataFolder folder;
    folder.Write("catalog.json",
                 R"({"assets": [{"address": "Bad", "type": "BehaviourTree", "path": "Bad.json"},
                                {"address": "Rest", "type": "BehaviourTree", "path": "Rest.json"}]})");
    folder.Write("Bad.json", GetParam().text);
    // A valid tree beside the broken one, so that the catalog's other entry has a file behind it.
    folder.Write("Rest.json", R"({"root": {"type": "ScriptedAction"}})");
    AssetRegistry registry(folder.Root(), "catalog.json", &types);
    // Initializing succeeds even though "Bad" is broken; the error only shows when that asset is
    // loaded.
    ASSERT_TRUE(registry.Initialize());

    const AssetLoadResult result = registry.TryLoad("Bad");
    EXPECT_FALSE(result.Ok());
    EXPECT_THAT(result.error, HasSubstr("\"Bad\""));
    EXPECT_THAT(result.error, HasSubstr(GetParam().member));
    EXPECT_THAT(result.error, HasSubstr(GetParam().problem));

    World world;
    auto* component = world.CreateGameObject("enemy")->AddComponent<BehaviourTreeComponent>();
    // The reference keeps the key "Bad" although its load has failed. Enabling the component must
    // then leave it idle instead of running a partial tree.
    component->SetBehaviour(AssetRef<BehaviourTree>("Bad", registry.Load<BehaviourTree>("Bad")));
    component->EnableBehaviour();
    EXPECT_FALSE(component->IsRunning());
}

// The cases cover unknown names, variables that are undeclared or of the wrong type, wrong child
// counts, a missing tree asset, a missing root and text that is not valid JSON. For example,
// "Delay" declared as bool is refused for a wait's duration, which needs a float.
INSTANTIATE_TEST_SUITE_P(
    Trees, BadTreeTest,
    ::testing::Values(
        BadTree{"UnknownTaskType",
                R"({"root": {"type": "Sequence", "children": [{"type": "Fly"}]}})",
                "root.children[0].type", "unknown task type \"Fly\""},
        BadTree{"MissingVariable",
                R"({"root": {"type": "Wait", "fields": {"duration": {"variable": "Delay"}}}})",
                "root.fields.duration", "no variable \"Delay\" is declared"},
        BadTree{"WronglyTypedVariable",
                R"({"variables": [{"name": "Delay", "type": "bool"}],
                    "root": {"type": "Wait", "fields": {"duration": {"variable": "Delay"}}}})",
                "root.fields.duration", "the variable \"Delay\" is of type bool, not float"},
        BadTree{"DecoratorWithoutChild", R"({"root": {"type": "Inverter"}})", "root",
                "needs exactly one child, it has 0"},
        BadTree{
            "DecoratorWithTwoChildren",
            R"({"root": {"type": "Inverter", "children": [{"type": "Wait"}, {"type": "Wait"}]}})",
            "root", "needs exactly one child, it has 2"},
        BadTree{"MissingTreeAsset",
                R"({"root": {"type": "HandOver", "fields": {"next": "Nowhere"}}})",
                "root.fields.next", "no asset \"Nowhere\""},
        BadTree{"UnknownField", R"({"root": {"type": "Wait", "fields": {"duraton": 1}}})",
                "root.fields.duraton", "\"Wait\" has no such field"},
        BadTree{"UnknownVariableKind",
                R"({"variables": [{"name": "Team", "type": "team"}], "root": {"type": "Wait"}})",
                "variables[0].type", "unknown variable type \"team\""},
        BadTree{"NoRoot", R"({"variables": []})", "root", "no root task"},
        BadTree{"MalformedJson", R"({"root": {"type": "Wait")", "", "malformed JSON"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace behaviour_test

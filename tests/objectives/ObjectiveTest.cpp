/*
 * Follows single objectives through construction, start, completion and clicks, and checks what
 * each step leaves in the saves, the log, the compass and the camera double. Saved GUIDs and the
 * current map have to be set before Construct, because objectives take their completed state from
 * them while the scene is built. Fallback objectives can complete an objective for the player,
 * whereas required objectives hold its completion back. Events come from the objective and from
 * the system, so several tests count both.
 */
#include <gmock/gmock.h>

#include "objectives/ObjectiveSceneFixture.h"
#include "support/WorldFrames.h"

namespace objectives_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kFirst = "6f0c2a44-9d3b-4a57-8f0e-1c2d3e4f5a01";
constexpr const char* kSecond = "6f0c2a44-9d3b-4a57-8f0e-1c2d3e4f5a02";
constexpr const char* kThird = "6f0c2a44-9d3b-4a57-8f0e-1c2d3e4f5a03";

using ObjectiveModel = ObjectiveScene;

TEST_F(ObjectiveModel, ASavedGuidIsCompletedAtConstructionAndNeverStarted) {
    // Seeded before Construct, since the saved list is consulted while the scene is built and a
    // later entry would miss that.
    saves.Completed(MapType::CampHub).push_back(kFirst);
    Objective* first = nullptr;
    Objective* second = nullptr;
    Construct([&] {
        first = &AddObjective("First", kFirst);
        second = &AddObjective("Second", kSecond);
        AddRegistry({first, second});
    });
    int firstStarts = 0;
    const engine::ScopedSubscription started(first->OnObjectiveStarted(),
                                             [&](const std::string&) { ++firstStarts; });

    EXPECT_TRUE(first->Completed());
    Refresh();
    // The first objective is passed over because it is already completed, so the refresh goes
    // straight to the second.
    EXPECT_EQ(system().GetCurrentObjective(), second);
    EXPECT_EQ(firstStarts, 0);
}

TEST_F(ObjectiveModel, ACompletedFallbackCompletesItSilentlyAtFirstActivationAndRecordsIt) {
    saves.Completed(MapType::CampHub).push_back(kFirst);
    int systemEvents = 0;
    // These subscriptions are made before the scene exists, so events raised while it wakes would
    // be counted too.
    const engine::ScopedSubscription completed(system().OnObjectiveCompleted(),
                                               [&](Objective&) { ++systemEvents; });
    const engine::ScopedSubscription progress(system().OnObjectiveProgressUpdated(),
                                              [&](Objective&) { ++systemEvents; });
    Objective* replaced = nullptr;
    Construct([&] {
        Objective& fallback = AddObjective("Fallback", kFirst);
        replaced = &AddObjective("Replaced", kSecond);
        // The empty entry comes first, so the check has to step over it to find the completed
        // fallback.
        replaced->fallbackObjectives = {nullptr, &fallback};
        AddRegistry({&fallback, replaced});
    });
    Refresh();

    EXPECT_TRUE(replaced->Completed());
    EXPECT_EQ(replaced->PointsCollected(), 1);
    // The replaced objective's GUID is appended after the seeded one, so a later load finds it
    // completed without its fallback.
    EXPECT_THAT(saves.Completed(MapType::CampHub), ElementsAre(kFirst, kSecond));
    // Both objectives are completed by now, which leaves none to become current.
    EXPECT_EQ(system().GetCurrentObjective(), nullptr);
    EXPECT_EQ(systemEvents, 0);
}

TEST_F(ObjectiveModel, AnOpenRequiredObjectiveBlocksTheCompletionWithoutTrace) {
    Objective* blocked = nullptr;
    Objective* required = nullptr;
    Construct([&] {
        required = &AddObjective("Required", kFirst);
        blocked = &AddObjective("Blocked", kSecond);
        // The blocked objective is listed first in the registry and so is the displayed one while
        // its requirement is still open.
        blocked->requiredObjectives = {required};
        AddRegistry({blocked, required});
    });
    Refresh();
    int events = 0;
    const engine::ScopedSubscription own(blocked->OnObjectiveCompleted(),
                                         [&](const std::string&) { ++events; });
    const engine::ScopedSubscription raised(system().OnObjectiveCompleted(),
                                            [&](Objective&) { ++events; });

    // The refused attempt changes nothing: no completed state, no event from either source and no
    // saved GUID.
    blocked->CompleteObjective();
    EXPECT_FALSE(blocked->Completed());
    EXPECT_EQ(events, 0);
    EXPECT_THAT(saves.Completed(MapType::CampHub), IsEmpty());

    required->CompleteObjective();
    blocked->CompleteObjective();
    EXPECT_TRUE(blocked->Completed());
    // The two events are the objective's own and the system's, both from the second attempt.
    // Completing the required objective adds none, because it is not the one displayed.
    EXPECT_EQ(events, 2);
    // The saved order follows the completions, not the registry, where the blocked objective comes
    // first.
    EXPECT_THAT(saves.Completed(MapType::CampHub), ElementsAre(kFirst, kSecond));
}

TEST_F(ObjectiveModel, ACompletionRepeatsItsEventsButRecordsTheGuidOnceOnTheCurrentMap) {
    // Set before Construct so that the scene is built for this map. The saved GUID must then
    // appear here and not under CampHub.
    saves.currentMap = MapType::AirportHub;
    Objective* objective = nullptr;
    Construct([&] {
        objective = &AddObjective("Objective", kFirst);
        AddRegistry({objective});
    });
    Refresh();
    int events = 0;
    const engine::ScopedSubscription raised(system().OnObjectiveCompleted(),
                                            [&](Objective&) { ++events; });

    objective->CompleteObjective();
    objective->CompleteObjective();
    // Listeners hear both completions, so they have to cope with repeats. Only the saved list is
    // kept free of duplicates.
    EXPECT_EQ(events, 2);
    EXPECT_THAT(saves.Completed(MapType::AirportHub), ElementsAre(kFirst));
    EXPECT_THAT(saves.Completed(MapType::CampHub), IsEmpty());
}

TEST_F(ObjectiveModel, AnObjectiveWithoutGuidIsLoggedAndNeverRecordedEvenByItsFallback) {
    saves.Completed(MapType::CampHub).push_back(kFirst);
    Objective* unnamed = nullptr;
    Construct([&] {
        Objective& fallback = AddObjective("Fallback", kFirst);
        unnamed = &AddObjective("Unnamed", "");
        unnamed->fallbackObjectives = {&fallback};
        AddRegistry({&fallback, unnamed});
    });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GUID NOT SET"));
    EXPECT_FALSE(unnamed->Completed());
    // The list still holds just the seeded GUID of the fallback.
    EXPECT_THAT(saves.Completed(MapType::CampHub), ElementsAre(kFirst));
}

TEST_F(ObjectiveModel, EmptyRequiredEntriesAndRepeatedGuidsAreLoggedAndKept) {
    Objective* first = nullptr;
    Objective* twin = nullptr;
    Construct([&] {
        first = &AddObjective("First", kFirst);
        // Both objectives share a GUID on purpose. The registry reports the duplicate but keeps
        // both, hence the size of 2 below.
        twin = &AddObjective("Twin", kFirst);
        first->requiredObjectives = {nullptr};
        AddRegistry({first, twin});
    });
    EXPECT_TRUE(log.Contains("empty entries of requiredObjectives are skipped"));
    EXPECT_TRUE(log.Contains(std::string("Duplicate objective GUID ") + kFirst));
    EXPECT_EQ(system().Objectives().size(), 2U);

    Refresh();
    // The empty entry in requiredObjectives counts as no requirement, so it does not block this
    // completion.
    first->CompleteObjective();
    EXPECT_TRUE(first->Completed());
}

TEST_F(ObjectiveModel, StartingWithoutCompassTargetLogsItAndStillStartsAndShowsTheWay) {
    Objective* objective = nullptr;
    Objective* targeted = nullptr;
    engine::GameObject* target = nullptr;
    Construct([&] {
        objective = &AddObjective("Untargeted", kFirst);
        targeted = &AddObjective("Targeted", kSecond);
        AddRegistry({objective, targeted});
        // The target is not passed to Placing, so it is neither injected nor tracked by the
        // fixture, and the test destroys it itself at the end.
        target = world.CreateGameObject("Target");
        target->transform()->SetPosition({4.0F, 0.0F, 2.0F});
    });
    std::vector<std::string> started;
    const engine::ScopedSubscription raised(system().OnObjectiveStarted(),
                                            [&](Objective& o) { started.push_back(o.Id()); });

    Refresh();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, Objective::kNoCompassTarget));
    // The missing target is logged as an error, yet the start goes through and its event is
    // raised.
    EXPECT_THAT(started, ElementsAre(kFirst));

    // The target is set before the second refresh, so it is there when this objective starts.
    targeted->SetFollowTarget(target->transform());
    objective->CompleteObjective();
    Refresh();
    EXPECT_THAT(started, ElementsAre(kFirst, kSecond));
    // The list covers both starts. Only the objective with a target adds a Display call, and the
    // one without leaves the compass off.
    EXPECT_THAT(compass().calls, ElementsAre("DisableAll", "DisableAll", "Display 1"));
    target->Destroy();
}

TEST_F(ObjectiveModel, IsUnlockedAfterTheCompletedPreviousOneAndWhenFirstOrNotRegistered) {
    Objective* first = nullptr;
    Objective* second = nullptr;
    Objective* loose = nullptr;
    Construct([&] {
        first = &AddObjective("First", kFirst);
        second = &AddObjective("Second", kSecond);
        loose = &AddObjective("Loose", kThird);
        // The third objective is left out on purpose. It has no previous objective to wait for and
        // therefore counts as unlocked.
        AddRegistry({first, second});
    });
    EXPECT_TRUE(first->IsUnlocked());
    EXPECT_FALSE(second->IsUnlocked());
    EXPECT_TRUE(loose->IsUnlocked());
    // Completing the first is enough to unlock the second, with no refresh in between.
    first->CompleteObjective();
    EXPECT_TRUE(second->IsUnlocked());
}

TEST_F(ObjectiveModel, AClickPansTheCameraOnlyToATargetAndTheReturnRestartsTheCompass) {
    Objective* objective = nullptr;
    engine::GameObject* target = nullptr;
    Construct([&] {
        objective = &AddObjective("Objective", kFirst);
        target = world.CreateGameObject("Target");
    });
    auto& cinematics = container.Resolve<test_support::QuietCinematics>();
    // This click comes before a target exists and must not pan, so the two clicks give only one
    // entry below.
    objective->OnObjectiveClicked();
    objective->SetFollowTarget(target->transform());
    objective->OnObjectiveClicked();
    // Five frames of 0.02 let the clicks play out before the pans are read.
    test_support::RunWorldFrames(world, 5, 0.02F);
    EXPECT_THAT(cinematics.objectivePans, ElementsAre(kFirst));

    objective->OnCameraReturned();
    // Refresh is not called in this test, so the restart on the camera's return is the only
    // compass call.
    EXPECT_THAT(compass().calls, ElementsAre("Restart"));
    target->Destroy();
}

}  // namespace
}  // namespace objectives_test

/*
 * Checks how the objective system picks, starts and completes objectives, which events it raises
 * on the way, and what it reads from and writes to the saves. Most tests build a small registry,
 * call Refresh to make its first open objective current, and subscribe afterwards so that only
 * later events are counted. Completion can come from the objective itself or by GUID, and the two
 * routes leave different traces in the scene and the saves. Scene changes are simulated by raising
 * the scene service's started event.
 */
#include <gmock/gmock.h>

#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/contracts/objectives/IObjectivesInitialization.h"
#include "objectives/ObjectiveSceneFixture.h"

namespace objectives_test {
namespace {

using ::testing::ElementsAre;

constexpr const char* kFirst = "0b6d3c1e-2a4f-4e8b-9c7d-5f6a7b8c9d01";
constexpr const char* kSecond = "0b6d3c1e-2a4f-4e8b-9c7d-5f6a7b8c9d02";
// No scene objective in these tests carries this GUID, so whatever is known about it comes from
// the saves or from a completion by id.
constexpr const char* kElsewhere = "0b6d3c1e-2a4f-4e8b-9c7d-5f6a7b8c9d03";

using ObjectiveSystemTest = ObjectiveScene;

TEST_F(ObjectiveSystemTest, StartingRaisesInitializedTheStartAndFallbackThenDisplayThenStarted) {
    Objective* fallback = nullptr;
    Objective* current = nullptr;
    Construct([&] {
        fallback = &AddObjective("Fallback", kFirst);
        current = &AddObjective("Current", kSecond);
        current->fallbackObjectives = {fallback};
        AddRegistry({current, fallback});
    });
    // The fallback completes after the first activation, so only the start sees it.
    fallback->SetCompleted(true);
    // Only the update runs here. It makes the objective current without starting it, so the events
    // of the start fall to the subscriptions below.
    system().UpdateObjective();
    // All seven handlers append to one list, which is what makes the relative order of different
    // events comparable.
    std::vector<std::string> order;
    const engine::ScopedSubscription a(system().OnInitialized(),
                                       [&] { order.push_back("initialized"); });
    const engine::ScopedSubscription b(current->OnObjectiveStarted(),
                                       [&](const std::string&) { order.push_back("own start"); });
    const engine::ScopedSubscription c(system().OnObjectiveProgressUpdated(),
                                       [&](Objective&) { order.push_back("progress"); });
    const engine::ScopedSubscription d(current->OnObjectiveCompleted(),
                                       [&](const std::string&) { order.push_back("own done"); });
    const engine::ScopedSubscription e(system().OnObjectiveCompleted(),
                                       [&](Objective&) { order.push_back("completed"); });
    const engine::ScopedSubscription f(system().OnDisplayObjectiveChanged(),
                                       [&] { order.push_back("display"); });
    const engine::ScopedSubscription g(system().OnObjectiveStarted(),
                                       [&](Objective&) { order.push_back("started"); });

    system().StartCurrentObjective();
    // The completed fallback completes the objective in the middle of its own start, so the
    // completion events come before "display", and "started" is still raised last.
    EXPECT_THAT(order, ElementsAre("initialized", "own start", "progress", "own done", "completed",
                                   "display", "started"));
    EXPECT_TRUE(system().Initialized());
}

TEST_F(ObjectiveSystemTest, AGuidSavedOnAnyMapCountsAsCompleted) {
    // Neither map is the current one, which stays at CampHub, so a lookup limited to the current
    // map would miss both GUIDs.
    saves.Completed(MapType::WendriksIslandHub).push_back(kSecond);
    saves.Completed(MapType::AirportHub).push_back(kElsewhere);
    Objective* scene = nullptr;
    Construct([&] {
        scene = &AddObjective("Scene", kSecond);
        AddRegistry({scene});
    });
    // Not completed in the scene (its own map's list lacks it), completed by another map's.
    EXPECT_FALSE(scene->Completed());
    EXPECT_TRUE(system().IsObjectiveCompleted(kSecond));
    // This GUID has no objective in the scene, so the answer rests on the saved lists alone.
    EXPECT_TRUE(system().IsObjectiveCompleted(kElsewhere));
    EXPECT_FALSE(system().IsObjectiveCompleted(kFirst));
}

TEST_F(ObjectiveSystemTest, TheDisplayedGuidCompletedByIdRaisesTheEventAndStaysCurrent) {
    Objective* displayed = nullptr;
    Construct([&] {
        displayed = &AddObjective("Displayed", kFirst);
        AddRegistry({displayed});
    });
    Refresh();
    std::vector<Objective*> raised;
    const engine::ScopedSubscription completed(system().OnObjectiveCompleted(),
                                               [&](Objective& o) { raised.push_back(&o); });

    // Completing the displayed objective by GUID only announces it: the event carries the
    // objective, but the objective is not marked completed.
    system().CompleteObjective(kFirst);
    EXPECT_THAT(raised, ElementsAre(displayed));
    EXPECT_FALSE(displayed->Completed());
    // As the objective is still open, a new update picks it again instead of moving on.
    system().UpdateObjective();
    EXPECT_EQ(system().GetCurrentObjective(), displayed);
    // This route writes nothing to the current map's saved list. Compare the next test, where a
    // GUID that is not displayed is written to the maps.
    EXPECT_TRUE(saves.Completed(MapType::CampHub).empty());
}

TEST_F(ObjectiveSystemTest, AnotherGuidCompletedByIdIsAddedOnceToEveryMapThatLacksIt) {
    // One map holds the GUID beforehand, so both sources of duplicates are covered: an entry that
    // was already there and a second call. No registry is needed for this route.
    saves.Completed(MapType::AirportHub).push_back(kElsewhere);
    system().CompleteObjective(kElsewhere);
    system().CompleteObjective(kElsewhere);
    for (const auto& [mapType, map] : saves.LoadData<GameSaveDataV2>()->mapsData) {
        // A single expected element fails for a map that was skipped as well as for one that
        // received the GUID twice.
        EXPECT_THAT(map.completedObjectives, ElementsAre(kElsewhere)) << EnumText(mapType);
    }
    EXPECT_TRUE(system().IsObjectiveCompleted(kElsewhere));
}

TEST_F(ObjectiveSystemTest, SceneObjectivesAreCompletedByIdAndAnUnknownIdCompletesNothing) {
    Objective* first = nullptr;
    Objective* second = nullptr;
    Construct([&] {
        first = &AddObjective("First", kFirst);
        second = &AddObjective("Second", kSecond);
        AddRegistry({first, second});
    });
    Refresh();
    // The GUID belongs to no objective in the registry, so the call leaves both open.
    system().CompleteSceneObjectives(kElsewhere);
    EXPECT_FALSE(first->Completed());
    EXPECT_FALSE(second->Completed());
    // The second objective is not the current one and is completed all the same, while the first
    // stays open. Unlike CompleteObjective with a GUID, this call marks the scene objective
    // itself.
    system().CompleteSceneObjectives(kSecond);
    EXPECT_FALSE(first->Completed());
    EXPECT_TRUE(second->Completed());
}

// A completion away from the panel, by the objective or by its GUID, leaves the panel's event
// alone but is announced by its id, for what waits for that objective.
TEST_F(ObjectiveSystemTest, ACompletionAwayFromThePanelIsAnnouncedByItsIdOnly) {
    Objective* shown = nullptr;
    Objective* later = nullptr;
    Construct([&] {
        shown = &AddObjective("Shown", kFirst);
        later = &AddObjective("Later", kSecond);
        AddRegistry({shown, later});
    });
    Refresh();
    // The rest depends on the first objective being on the panel, so the test stops here if it is
    // not.
    ASSERT_EQ(system().GetDisplayObjective(), shown);
    std::vector<std::string> panel;
    std::vector<std::string> ids;
    const engine::ScopedSubscription completed(system().OnObjectiveCompleted(),
                                               [&](Objective& o) { panel.push_back(o.Id()); });
    const engine::ScopedSubscription byId(
        container.Resolve<IObjectiveIdEvents>().OnObjectiveIdCompleted(),
        [&](const std::string& id) { ids.push_back(id); });

    // The first call completes a scene objective that is not displayed, and the second a GUID that
    // the scene does not have. Both must reach the id event and neither the panel event.
    later->CompleteObjective();
    system().CompleteObjective(kElsewhere);
    EXPECT_TRUE(panel.empty());
    EXPECT_THAT(ids, ElementsAre(kSecond, kElsewhere));
    EXPECT_EQ(system().GetDisplayObjective(), shown);

    // The displayed objective reaches both events. Its id is added as the third, after the two
    // from before.
    shown->CompleteObjective();
    EXPECT_THAT(panel, ElementsAre(kFirst));
    EXPECT_THAT(ids, ElementsAre(kSecond, kElsewhere, kFirst));
}

TEST_F(ObjectiveSystemTest, AfterTheLastCompletionTheEventCarriesTheDisplayedObjective) {
    Objective* last = nullptr;
    Construct([&] {
        last = &AddObjective("Last", kFirst);
        AddRegistry({last});
    });
    Refresh();
    last->CompleteObjective();
    // With nothing left open the update clears the current objective, but the displayed one stays
    // on the panel.
    system().UpdateObjective();
    ASSERT_EQ(system().GetCurrentObjective(), nullptr);
    EXPECT_EQ(system().GetDisplayObjective(), last);

    std::vector<Objective*> raised;
    const engine::ScopedSubscription completed(system().OnObjectiveCompleted(),
                                               [&](Objective& o) { raised.push_back(&o); });
    // Both routes are tried without a current objective. Each raises the event once with the
    // displayed objective, hence two equal entries below.
    last->CompleteObjective();
    system().CompleteObjective(kFirst);
    EXPECT_THAT(raised, ElementsAre(last, last));
    // A completion ends the scene's first objective, even when no other objective follows.
    EXPECT_FALSE(system().IsFirstObjectiveOnScene());
}

TEST_F(ObjectiveSystemTest, ProgressOfAnObjectiveOtherThanTheCurrentOneRaisesNothing) {
    Objective* current = nullptr;
    Objective* later = nullptr;
    Construct([&] {
        current = &AddObjective("Current", kFirst);
        later = &AddObjective("Later", kSecond);
        AddRegistry({current, later});
    });
    Refresh();
    std::vector<Objective*> raised;
    const engine::ScopedSubscription progress(system().OnObjectiveProgressUpdated(),
                                              [&](Objective& o) { raised.push_back(&o); });
    // The progress of the later objective is reported first, so a missing filter would show up as
    // an extra entry ahead of the current one.
    system().OnProgressUpdated(*later);
    system().OnProgressUpdated(*current);
    EXPECT_THAT(raised, ElementsAre(current));
    // Progress without a completion leaves the scene at its first objective.
    EXPECT_TRUE(system().IsFirstObjectiveOnScene());
}

TEST_F(ObjectiveSystemTest, ASceneChangeDropsTheSceneObjectivesAndOnlyTheSavesAnswer) {
    Objective* current = nullptr;
    Construct([&] {
        current = &AddObjective("Current", kFirst);
        AddRegistry({current});
    });
    Refresh();
    current->CompleteObjective();
    ASSERT_TRUE(system().IsObjectivesRegistered());

    // Raising this event is the scene change: the system must let go of objectives that belong to
    // the old scene, although the test's objects still exist.
    scenes.started.Raise();
    EXPECT_FALSE(system().IsObjectivesRegistered());
    EXPECT_TRUE(system().Objectives().empty());
    EXPECT_EQ(system().GetCurrentObjective(), nullptr);
    EXPECT_EQ(system().GetDisplayObjective(), nullptr);
    EXPECT_FALSE(system().IsFirstObjectiveOnScene());
    // The completion was saved before the change, so the GUID still counts as completed with no
    // objective registered.
    EXPECT_TRUE(system().IsObjectiveCompleted(kFirst));
    // Without a registry the refresh has nothing to pick and must cope with that.
    Refresh();
    EXPECT_EQ(system().GetCurrentObjective(), nullptr);
}

// Scene pieces enabled late ask whether the loaded scene's objectives have started.
TEST_F(ObjectiveSystemTest, TheSceneCountsAsInitializedFromItsStartUntilTheNextSceneChange) {
    Objective* current = nullptr;
    Construct([&] {
        current = &AddObjective("Current", kFirst);
        AddRegistry({current});
    });
    const IObjectivesInitialization& initialization =
        container.Resolve<IObjectivesInitialization>();
    // Waking and registering are not enough. The flag turns true only once Refresh has started the
    // current objective.
    EXPECT_FALSE(initialization.IsInitialized());
    Refresh();
    EXPECT_TRUE(initialization.IsInitialized());

    scenes.started.Raise();
    // This answer is per scene and falls back to false, unlike the system's own Initialized
    // checked next.
    EXPECT_FALSE(initialization.IsInitialized());
    EXPECT_TRUE(system().Initialized()) << "set once for the run";
}

TEST_F(ObjectiveSystemTest, LevelEventsGrowToTheLargestLevelAndSentOnesCountAsCompleted) {
    // The seeded entry has an index that does not fit its position and is sent without being
    // completed, so both corrections can be seen.
    saves.LevelEvents() = {LevelEvent{5, false, true}};
    Construct([&] {
        // The larger level is registered first, so a list sized by the last objective would end at
        // 2 instead of 3.
        Objective& a = AddObjective("A", kFirst, 3);
        Objective& b = AddObjective("B", kSecond, 2);
        AddRegistry({&a, &b});
    });
    const std::vector<LevelEvent>& events = saves.LevelEvents();
    // The checks below index up to 2, so a shorter list has to end the test here.
    ASSERT_EQ(events.size(), 3U);
    for (int i = 0; i < 3; ++i) {
        // The positions decide the indices: the seeded 5 becomes 0, and the added entries get 1
        // and 2.
        EXPECT_EQ(events[i].index, i);
    }
    EXPECT_TRUE(events[0].completed);
    EXPECT_FALSE(events[1].completed || events[1].sent || events[2].completed);
    EXPECT_TRUE(log.Contains("Objective level events count: 3"));
}

TEST_F(ObjectiveSystemTest, ARegistryWithoutLevelEventsLogsItAndLeavesTheListAlone) {
    // Four entries exist before the scene does, which shows that a registry without levels neither
    // trims nor clears the list.
    saves.LevelEvents().resize(4);
    Construct([&] {
        Objective& plain = AddObjective("Plain", kFirst);
        AddRegistry({&plain});
    });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No level events on any of objectives"));
    EXPECT_EQ(saves.LevelEvents().size(), 4U);
}

}  // namespace
}  // namespace objectives_test

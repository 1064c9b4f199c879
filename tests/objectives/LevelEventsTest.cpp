/*
 * Completes level objectives in a built scene and compares the lines recorded by the SDK double,
 * in order, with what the saved list of level events should release. PlaceLevels builds the usual
 * layout and moves past its opening objective, after which tests complete levels by number; tests
 * that need another layout call Construct themselves. A saved entry's position is its level number
 * minus one. Reports and saves belong to the fixture, so they start fresh for each test.
 */
#include <gmock/gmock.h>

#include "objectives/ObjectiveSceneFixture.h"
#include "objectives/tutorial/DestroyObjectLevelEvent.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace objectives_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The recorder appends this context to the level number, so the expectations match whole lines and
// a different message counts as a different report.
const std::string kStory = R"({"gameMode":"Story","message":""})";

class LevelEvents : public ObjectiveScene {
protected:
    // A scene of an opening objective without a level event, then one objective per level.
    void PlaceLevels(int count) {
        // The opening stays at index 0 of the kept list, so an index from 1 upward equals the
        // level number.
        Construct([&] {
            std::vector<Objective*> list{&AddObjective("Opening", Guid(0))};
            for (int level = 1; level <= count; ++level) {
                list.push_back(&AddObjective("Level " + std::to_string(level), Guid(level), level));
            }
            AddRegistry(list);
            levels_ = list;
        });
        // Past the opening, so no completion counts as the scene's first objective.
        Refresh();
        // The first refresh makes the opening current, and the second moves on to level 1 once the
        // opening is complete.
        levels_.front()->CompleteObjective();
        Refresh();
    }
    // Level 0 gives the opening, and at() throws for a number beyond the levels placed.
    Objective& Level(int level) { return *levels_.at(level); }
    static std::string Guid(int n) {
        // The fixed part ends in eleven zeros, so one digit completes the last group of twelve. A
        // number of 10 or more would make the GUID too long.
        return "5a4b3c2d-1e0f-4a9b-8c7d-00000000000" + std::to_string(n);
    }

private:
    std::vector<Objective*> levels_;
};

TEST_F(LevelEvents, LevelsCompletedOutOfOrderAreSentInOrderOnceTheFirstGoesOut) {
    PlaceLevels(4);
    Level(2).CompleteObjective();
    Level(3).CompleteObjective();
    // Both completions are held back because level 1, which comes before them, has not gone out.
    EXPECT_THAT(sdk.reports, IsEmpty());

    // Level 1 releases the backlog: 1 is completed, 2 is started and at once completed, then 3
    // likewise. Level 4 is started but still open, so the chain stops there.
    Level(1).CompleteObjective();
    EXPECT_THAT(sdk.reports,
                ElementsAre("complete 1 " + kStory, "start 2 " + kStory, "complete 2 " + kStory,
                            "start 3 " + kStory, "complete 3 " + kStory, "start 4 " + kStory));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Level Event Completed: 3"));

    // Clearing leaves only what the repeated completions would add.
    sdk.reports.clear();
    Level(2).CompleteObjective();
    Level(1).CompleteObjective();
    EXPECT_THAT(sdk.reports, IsEmpty());
    // Entries 0 to 2 belong to levels 1 to 3. Entry 3 is left out because level 4 has only been
    // started.
    for (const LevelEvent& entry :
         std::vector<LevelEvent>(saves.LevelEvents().begin(), saves.LevelEvents().begin() + 3)) {
        EXPECT_TRUE(entry.completed && entry.sent);
    }
}

TEST_F(LevelEvents, TheLastLevelStartsNothingAfterIt) {
    PlaceLevels(2);
    Level(1).CompleteObjective();
    Level(2).CompleteObjective();
    EXPECT_THAT(sdk.reports,
                ElementsAre("complete 1 " + kStory, "start 2 " + kStory, "complete 2 " + kStory));
}

TEST_F(LevelEvents, TheMaxToolLevelIsReportedOnceEver) {
    tool.maxLevel = true;
    // With index 1 the tool report is expected under level 2.
    sdk.currentLevelIndex = 1;
    PlaceLevels(3);
    Level(1).CompleteObjective();
    Level(2).CompleteObjective();
    const std::string toolReport =
        R"(complete 2 {"gameMode":"Story","message":"Max Tool Level Reached"})";
    // The message sets this line apart from the ordinary completion of level 2, so the count
    // covers the tool report alone.
    EXPECT_EQ(std::count(sdk.reports.begin(), sdk.reports.end(), toolReport), 1);
    EXPECT_TRUE(saves.LoadData<GameSaveDataV2>()->isMaxToolLevelAnalyticEventSent);
}

TEST_F(LevelEvents, ALevelOutsideTheListIsLoggedAndSendsNothing) {
    ObjectiveLevelEvents* events = nullptr;
    Construct([&] {
        Objective& opening = AddObjective("Opening", Guid(0));
        Objective& level = AddObjective("Level", Guid(1), 1);
        events = level.GetComponent<ObjectiveLevelEvents>();
        AddRegistry({&opening, &level});
    });
    // The list was sized for level 1 alone, so 0 and 2 lie just outside it on either side. The
    // component is changed after waking, which leaves that size as it was.
    for (const int outside : {0, 2}) {
        events->completeLevel = outside;
        events->CompleteObjective();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level " + std::to_string(outside) +
                                                              " is outside the 1 level events"));
    }
    EXPECT_THAT(sdk.reports, IsEmpty());
}

TEST_F(LevelEvents, TheFirstObjectiveOfASceneStartsItsLevelWhenTheSceneWakes) {
    // Level 1 has been sent, while level 2 is completed but unsent. Waking a scene that opens on
    // level 3 must therefore deliver level 2 before it starts 3, and no Refresh is needed for
    // that.
    saves.LevelEvents() = {LevelEvent{0, true, true}, LevelEvent{1, true, false}};
    Construct([&] {
        Objective& first = AddObjective("First", Guid(3), 3);
        AddRegistry({&first});
    });
    EXPECT_THAT(sdk.reports,
                ElementsAre("start 2 " + kStory, "complete 2 " + kStory, "start 3 " + kStory));
}

struct DestroyedCase {
    const char* name;
    int killed;  // of the two listed, in order
    int rounds;
    int sentTimes;
};

class DestroyedResources : public LevelEvents,
                           public ::testing::WithParamInterface<DestroyedCase> {};

TEST_P(DestroyedResources, SendTheirLevelOnce) {
    const DestroyedCase& c = GetParam();
    std::vector<ResourceBehaviour*> listed;
    Construct([&] {
        Objective& opening = AddObjective("Opening", Guid(0));
        Objective& clearing = AddObjective("Clearing", Guid(1));
        // The component is added directly, since AddObjective with a level would attach
        // ObjectiveLevelEvents instead.
        auto* event = clearing.gameObject()->AddComponent<DestroyObjectLevelEvent>();
        for (const char* name : {"Crate A", "Crate B"}) {
            auto* resource = world.CreateGameObject(name)->AddComponent<ResourceBehaviour>();
            resource->InitHealth(10);
            listed.push_back(resource);
            event->resources.emplace_back(resource);
        }
        event->resources.emplace_back();  // a reference the scene left empty
        // The next level sizes the list up to it.
        AddRegistry({&opening, &clearing, &AddObjective("Next", Guid(2), 2)});
    });
    Refresh();
    for (int round = 0; round < c.rounds; ++round) {
        for (int i = 0; i < c.killed; ++i) {
            listed[i]->SetMaxHealth(0);
            listed[i]->Die({});
        }
    }
    // One destroyed crate is enough: "some" kills one of two and expects one report. "allTwice"
    // kills both in two rounds and still expects one.
    EXPECT_EQ(std::count(sdk.reports.begin(), sdk.reports.end(), "complete 1 " + kStory),
              c.sentTimes);
    // The two crates take positions 0 and 1, so the empty reference is reported as resource 2,
    // even in the case that kills nothing.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "DestroyObjectLevelEvent on Clearing: resource 2 is missing"));
}

INSTANTIATE_TEST_SUITE_P(LevelEvents, DestroyedResources,
                         ::testing::Values(DestroyedCase{"none", 0, 1, 0},
                                           DestroyedCase{"some", 1, 1, 1},
                                           DestroyedCase{"all", 2, 1, 1},
                                           DestroyedCase{"allTwice", 2, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace objectives_test

/*
 * Plays the whole game over an edited copy of the shipped data and proves that a completed
 * objective stays completed through a local save and a reboot. The scene edit comes first, then
 * the stored records, then the session start, since each step reads what the one before it left.
 * The test completes the first of two placed objectives, checks the events and the analytics
 * message that follow, saves until the data is durable, reboots and checks the rebuilt objectives
 * against the same ids.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "engine/storage/StoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/states/IGameStateMachine.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/save/SaveDataRegistry.h"
#include "platform/sdk/RecordingVantrelPlugin.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/flow/composition/DurableLocalSave.h"
#include "tests/flow/composition/SessionFixture.h"

namespace game {
namespace {

// The two ids differ only in their last character, so comparisons have to use the whole string.
constexpr const char* kFirst = "3e9a1c57-42b8-4d1f-a6e0-7c5b9d2f8a11";
constexpr const char* kSecond = "3e9a1c57-42b8-4d1f-a6e0-7c5b9d2f8a12";

// Two objectives of the camp, each with its story level, as a scene author places them; the
// camp's registry lists them in place of its door and tool.
std::string TwoObjectives() {
    // Builds one scene object as JSON with a trailing comma, because the result is put in front of
    // objects already in the array. The name doubles as the component id that the registry's "ref"
    // entries point to.
    auto objective = [](const char* name, const char* guid, int level) {
        return std::string(R"({"name": ")") + name +
               R"(", "components": [{"type": "Objective", "id": ")" + name +
               R"(", "fields": {"objectiveName": "GATHER_WOOD", "id": ")" + guid +
               R"(", "showCompassArrows": false}}, {"type": "ObjectiveLevelEvents", )" +
               R"("fields": {"completeLevel": )" + std::to_string(level) + "}}]},";
    };
    // Levels 1 and 2 become each objective's completeLevel; the test looks for level 1 in the
    // message sent when the first is completed.
    return objective("firstObjective", kFirst, 1) + objective("secondObjective", kSecond, 2);
}

// The shipped data with the two objectives in the camp. Made before the session, which also
// must not run work that suites before this one left on the main loop.
struct CampWithTwoObjectives {
    CampWithTwoObjectives() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        // Matches the opening of the object list and writes it back with the two objectives behind
        // it, so they stand first in the scene.
        data.Edit("scenes/CampHub.json", "\"objects\": [", "\"objects\": [" + TwoObjectives());
        // The searched text includes line breaks and indentation, so it must match the scene file
        // exactly. Both it and its replacement start and end inside braces: the outer pair stays
        // in the file, and the "}, {" in the middle separates the two new entries.
        data.Edit("scenes/CampHub.json",
                  "\"ref\": \"garageDoorObjective\"\n              },\n              {\n"
                  "                \"ref\": \"toolUpgradeObjective\"",
                  R"("ref": "firstObjective"}, {"ref": "secondObjective")");
    }
    config_test::DataCopy data;
};

// The whole game over that data; the test refreshes the system as the objective panel does.
class CampHubObjectives : private CampWithTwoObjectives, public session_test::Session {
protected:
    // The data base is listed before Session, so the copy is edited before Root() is handed over,
    // and it is destroyed after the session that uses it.
    CampHubObjectives() : Session(data.Root()) { StoreHubPlayer(); }

    // A player past the tutorial with every record stored, as local save passes require.
    void StoreHubPlayer() {
        // Each registered type first gets a freshly created record. The hub player is stored
        // afterwards, as the other order would overwrite that progress with defaults.
        engine::WriteBatch batch;
        for (const SaveRecordType* type : SaveDataRegistry::Types()) {
            batch.SetString(type->Key(), type->Write(*type->Create()));
        }
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        // The qualified name is required: an unqualified call would call this same method without
        // end.
        Session::StoreHubPlayer();
    }
    IObjectiveSystem& Objectives() { return Project<IObjectiveSystem>(); }
    // The update has to come before the start, so that the objective started is the one just
    // chosen. After a completion this moves the system on to the next open objective.
    void RefreshAsThePanel() {
        Objectives().UpdateObjective();
        Objectives().StartCurrentObjective();
    }
    // The registry leads with the two, before the camp's later objectives.
    void ExpectTheTwoFirst() {
        const auto& registered = Objectives().Objectives();
        ASSERT_GE(registered.size(), 2U);
        // Checked before the ids are read, since an empty entry could not be dereferenced.
        ASSERT_TRUE(registered[0] && registered[1]);
        EXPECT_EQ(registered[0]->Id(), kFirst);
        EXPECT_EQ(registered[1]->Id(), kSecond);
    }
    // Returns a reference into the loaded record, so the test calls it anew after the reboot and
    // does not keep the earlier result.
    const std::vector<std::string>& CampCompleted() {
        return Project<ISaveDataService>()
            .LoadData<GameSaveDataV2>()
            ->mapsData.At(MapType::CampHub)
            .completedObjectives;
    }
};

TEST_F(CampHubObjectives, ACompletedObjectiveStaysDoneThroughASavePassAndAReboot) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    ASSERT_TRUE(Objectives().IsObjectivesRegistered());
    ASSERT_NO_FATAL_FAILURE(ExpectTheTwoFirst());
    RefreshAsThePanel();
    Objective* first = Objectives().GetCurrentObjective();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id(), kFirst);
    // Completed before the save so that one pass has to carry both kinds of progress, the
    // checkpoint and the objective.
    Project<ICheckpointService>().CompleteCheckpoint("PLANE_LANDED");

    std::vector<std::string> completed;
    // Both subscriptions are in place before the completion. The lists are compared right after it
    // with no frame between, so the events must be raised within the call, and exactly once.
    const engine::ScopedSubscription raised(Objectives().OnObjectiveCompleted(),
                                            [&](Objective& o) { completed.push_back(o.Id()); });
    std::vector<std::string> completedIds;
    const engine::ScopedSubscription raisedById(
        Project<IObjectiveIdEvents>().OnObjectiveIdCompleted(),
        [&](const std::string& id) { completedIds.push_back(id); });
    first->CompleteObjective();
    EXPECT_THAT(completed, ::testing::ElementsAre(kFirst));
    EXPECT_THAT(completedIds, ::testing::ElementsAre(kFirst));
    EXPECT_THAT(CampCompleted(), ::testing::Contains(kFirst).Times(1));
    RefreshAsThePanel();
    EXPECT_EQ(Objectives().GetCurrentObjective()->Id(), kSecond);
    const auto& sent = session->Host().VantrelPlugin().Events();
    EXPECT_NE(std::find_if(sent.begin(), sent.end(),
                           [](const RecordingVantrelPlugin::SentEvent& event) {
                               // Other events are passed over before parsing, so only the envelope
                               // of a level_complete is read as JSON.
                               if (event.name != "level_complete") {
                                   return false;
                               }
                               const auto envelope = nlohmann::json::parse(event.envelopeJson);
                               // The context is itself JSON held in a string and is compared as
                               // text, so key order and spacing count.
                               return envelope["level"] == 1 &&
                                      envelope["context"] == R"({"gameMode":"Story","message":""})";
                           }),
              sent.end());

    ASSERT_TRUE(session_test::SaveLocallyUntilDurable(*session, Project<ISaveDataService>()));
    // Reads the stored text directly, which shows that the ids reached the settings and not just
    // the record in memory.
    const std::string stored = session->Host().Settings().GetString(GameSaveDataV2::Type().Key());
    EXPECT_NE(stored.find(kFirst), std::string::npos);
    EXPECT_NE(stored.find("PLANE_LANDED"), std::string::npos);

    Project<IGameStateMachine>().RebootGame();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    ASSERT_NO_FATAL_FAILURE(ExpectTheTwoFirst());
    // Taken from the registry again, as the reboot builds the objectives anew and the earlier
    // pointer belongs to the old scene. The front entry is the first objective, as just checked.
    Objective* rebuilt = Objectives().Objectives().front().Get();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_TRUE(rebuilt->Completed());
    // Checked before the test refreshes anything, so the running game itself must have skipped the
    // completed objective. The refresh below then has to leave the second one current.
    ASSERT_NE(Objectives().GetCurrentObjective(), nullptr)
        << "the camp's objective panel has started the first open objective";
    EXPECT_EQ(Objectives().GetCurrentObjective()->Id(), kSecond);
    RefreshAsThePanel();
    EXPECT_EQ(Objectives().GetCurrentObjective()->Id(), kSecond);
    EXPECT_TRUE(Project<ICheckpointService>().IsCheckpointCompleted("PLANE_LANDED"));
    // Still a single entry, so loading and refreshing did not record the completion again.
    EXPECT_THAT(CampCompleted(), ::testing::Contains(kFirst).Times(1));
}

}  // namespace
}  // namespace game

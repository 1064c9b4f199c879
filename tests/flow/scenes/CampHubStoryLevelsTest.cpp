#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/storage/WriteBatch.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "persistence/records/GameSaveDataV2.h"
#include "platform/sdk/RecordingVantrelPlugin.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/destructibles/ResourceBehaviour.h"

// The story's levels as the maker's SDK hears them, on the shipped camp: the tutorial zone's
// gun is the first, and the camp's follow it: the door the second, the tool the third, the
// scrap car's fall the fourth and the yard's defence the fifth.
namespace game {
namespace {

using ::testing::ElementsAre;

constexpr const char* kDoorOfLevelTwo = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr const char* kToolOfLevelThree = "3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64";
constexpr const char* kWoodBeforeTheCar = "af1a71fd-4bd8-4aab-bad7-3896b37bd1b6";
constexpr const char* kCarOfLevelFour = "d142e005-b0a6-4394-a99f-3cc34d3d2d11";
constexpr const char* kYardOfLevelFive = "d2698a0e-77d7-4504-b616-dd8727d606d2";
constexpr const char* kScrapCar = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a103";

class CampHubStoryLevels : public session_test::HubStage {
protected:
    // The levels of the SDK's events of that name, in the order sent.
    std::vector<int> Sent(const std::string& name) {
        std::vector<int> levels;
        for (const RecordingVantrelPlugin::SentEvent& event :
             session->Host().VantrelPlugin().Events()) {
            if (event.name == name) {
                levels.push_back(nlohmann::json::parse(event.envelopeJson)["level"].get<int>());
            }
        }
        return levels;
    }
    const std::vector<LevelEvent>& Levels() {
        return Project<ISaveDataService>().LoadData<GameSaveDataV2>()->levelEvents;
    }
    // A camp player past the zone with those camp objectives done, that list of levels and,
    // when asked, the scrap car broken.
    void BootWith(const std::vector<std::string>& completed, std::vector<LevelEvent> levels,
                  bool carBroken = false) {
        ASSERT_NO_FATAL_FAILURE(StoreEveryRecord());
        GameSaveDataV2 record;
        record.completedLevel = 3;
        record.completedTutorials = {"MovementTutorial", "BreakingResourceTutorial"};
        record.levelEvents = std::move(levels);
        MapSaveData& camp = record.mapsData[MapType::CampHub];
        camp.completedObjectives = completed;
        if (carBroken) {
            camp.destroyedObjects.push_back(kScrapCar);
        }
        engine::WriteBatch batch;
        batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(record));
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
    }
    void BreakTheScrapCar() {
        auto* car = Named<ResourceBehaviour>("ScrapCar");
        ASSERT_NE(car, nullptr);
        car->GetHarvestingHit(*car, HarvestingHitInfo{car->Level(), car->MaxHealth()});
        ASSERT_EQ(car->CurrentHealth(), 0);
        // It falls once its death clip has played.
        ASSERT_TRUE(session->RunUntil([&] { return car->IsDead(); }, 60 * 5, kFrame));
    }
    void Complete(const std::string& id) {
        for (const engine::Ref<Objective>& objective : Project<IObjectiveSystem>().Objectives()) {
            if (objective && objective->Id() == id) {
                objective->CompleteObjective();
                return;
            }
        }
        ADD_FAILURE() << "the camp has no objective " << id;
    }
    static std::vector<int> Flags(const std::vector<LevelEvent>& levels) {
        std::vector<int> flags;
        for (const LevelEvent& level : levels) {
            flags.push_back((level.completed ? 10 : 0) + (level.sent ? 1 : 0));
        }
        return flags;
    }
};

TEST_F(CampHubStoryLevels, TheScrapCarsFallEndsTheFourthLevelAndTheYardsDefenceTheFifth) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorOfLevelTwo, kToolOfLevelThree, kWoodBeforeTheCar}));
    ASSERT_EQ(Levels().size(), 5U) << "up to the yard's level";
    EXPECT_THAT(Sent("level_complete"), ElementsAre(1, 2, 3))
        << "the zone's level behind the save goes out before the camp's done ones";
    EXPECT_FALSE(Levels()[3].completed);

    ASSERT_NO_FATAL_FAILURE(BreakTheScrapCar());
    EXPECT_TRUE(Levels()[3].completed && Levels()[3].sent);
    EXPECT_FALSE(Levels()[4].completed) << "the yard's level waits for its defence";
    EXPECT_THAT(Sent("level_complete"), ElementsAre(1, 2, 3, 4));
    ASSERT_FALSE(Sent("level_start").empty());
    EXPECT_EQ(Sent("level_start").back(), 5);

    // The yard held ends the fifth, the last: no start follows it.
    const std::size_t startsBefore = Sent("level_start").size();
    Complete(kYardOfLevelFive);
    EXPECT_TRUE(Levels()[4].completed && Levels()[4].sent);
    EXPECT_THAT(Sent("level_complete"), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(Sent("level_start").size(), startsBefore);
}

// Coming from the zone, whose gun sent the first level, the door's repair sends the second.
TEST_F(CampHubStoryLevels, AfterTheZonesLevelTheDoorSendsTheSecond) {
    ASSERT_NO_FATAL_FAILURE(BootWith({}, {LevelEvent{0, true, true}}));
    EXPECT_TRUE(Sent("level_complete").empty());
    ASSERT_FALSE(Sent("level_start").empty());
    EXPECT_EQ(Sent("level_start").back(), 2) << "the door's level starts with the camp";

    Complete(kDoorOfLevelTwo);
    EXPECT_THAT(Sent("level_complete"), ElementsAre(2));
    EXPECT_THAT(Flags(Levels()), ElementsAre(11, 11, 0, 0, 0));
}

// A save of the camp's old numbering whose SDK heard the zone's, the tool's and the car's levels
// as 1 to 3: the numbers go on from 4, each once, with the car's fall, restored from the save,
// ending the fourth and the yard's defence the fifth.
TEST_F(CampHubStoryLevels, AnOldNumberedSaveGoesOnFromTheNextNumber) {
    ASSERT_NO_FATAL_FAILURE(
        BootWith({kDoorOfLevelTwo, kToolOfLevelThree, kWoodBeforeTheCar, kCarOfLevelFour},
                 {LevelEvent{0, true, true}, LevelEvent{1, true, true}, LevelEvent{2, true, true},
                  LevelEvent{3, false, false}},
                 true));
    EXPECT_THAT(Sent("level_complete"), ElementsAre(4));
    EXPECT_THAT(Flags(Levels()), ElementsAre(11, 11, 11, 11, 0));
    ASSERT_FALSE(Sent("level_start").empty());
    EXPECT_EQ(Sent("level_start").back(), 5);

    Complete(kYardOfLevelFive);
    EXPECT_THAT(Sent("level_complete"), ElementsAre(4, 5));
}

}  // namespace
}  // namespace game

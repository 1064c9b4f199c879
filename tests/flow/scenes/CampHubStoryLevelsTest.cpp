#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "persistence/records/GameSaveDataV2.h"
#include "platform/sdk/RecordingVantrelPlugin.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/destructibles/ResourceBehaviour.h"

// The camp's story levels as the maker's SDK hears them, on the shipped camp: past the door's
// and the tool's levels, the scrap car's fall ends the third and opens the fourth, which the
// yard's defence ends.
namespace game {
namespace {

constexpr const char* kDoorOfLevelOne = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr const char* kToolOfLevelTwo = "3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64";
constexpr const char* kWoodBeforeTheCar = "af1a71fd-4bd8-4aab-bad7-3896b37bd1b6";
constexpr const char* kYardOfLevelFour = "d2698a0e-77d7-4504-b616-dd8727d606d2";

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
    void BreakTheScrapCar() {
        auto* car = Named<ResourceBehaviour>("ScrapCar");
        ASSERT_NE(car, nullptr);
        car->GetHarvestingHit(*car, HarvestingHitInfo{car->Level(), car->MaxHealth()});
        ASSERT_EQ(car->CurrentHealth(), 0);
        // It falls once its death clip has played.
        ASSERT_TRUE(session->RunUntil([&] { return car->IsDead(); }, 60 * 5, kFrame));
    }
};

TEST_F(CampHubStoryLevels, TheScrapCarsFallEndsTheThirdLevelAndOpensTheYardsFourth) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorOfLevelOne, kToolOfLevelTwo, kWoodBeforeTheCar}));
    ASSERT_EQ(Levels().size(), 4U) << "up to the yard's level";
    EXPECT_TRUE(Levels()[1].sent) << "the tool's level is sent";
    EXPECT_FALSE(Levels()[2].completed);
    const std::size_t completedBefore = Sent("level_complete").size();

    ASSERT_NO_FATAL_FAILURE(BreakTheScrapCar());
    EXPECT_TRUE(Levels()[2].completed && Levels()[2].sent);
    EXPECT_FALSE(Levels()[3].completed) << "the yard's level waits for its defence";
    const std::vector<int> completed = Sent("level_complete");
    ASSERT_EQ(completed.size(), completedBefore + 1);
    EXPECT_EQ(completed.back(), 3);
    ASSERT_FALSE(Sent("level_start").empty());
    EXPECT_EQ(Sent("level_start").back(), 4);

    // The yard held ends the fourth, the last: no start follows it.
    Objective* yard = nullptr;
    for (const engine::Ref<Objective>& objective : Project<IObjectiveSystem>().Objectives()) {
        if (objective && objective->Id() == kYardOfLevelFour) {
            yard = objective.Get();
        }
    }
    ASSERT_NE(yard, nullptr);
    const std::size_t startsBefore = Sent("level_start").size();
    yard->CompleteObjective();
    EXPECT_TRUE(Levels()[3].completed && Levels()[3].sent);
    EXPECT_EQ(Sent("level_complete").back(), 4);
    EXPECT_EQ(Sent("level_start").size(), startsBefore);
}

}  // namespace
}  // namespace game

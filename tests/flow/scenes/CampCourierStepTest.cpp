#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ResourceConverter.h"
#include "engine/di/Instantiator.h"
#include "engine/storage/WriteBatch.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/kinds/ConvertResourcesFromCourierObjective.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/scenes/SceneConverters.h"
#include "tests/support/CampStoryEnd.h"

// The camp's courier step, on the shipped camp: at the story's end, past the look around from
// the lookout, the camp asks for a batch of metal parts from the courier's card.

// Named apart from the other camp tests the build may compile beside it.
namespace game::camp_courier_step {
namespace {

constexpr float kFrame = 1.0F / 60.0F;
constexpr const char* kCourierStep = camp_story_end::kCourierMetalPartsObjective;

// The game against the local server's clock, as the courier's cards run only online.
class CampCourierStep : public session_test::ServerBackedSession {
protected:
    CampCourierStep() : ServerBackedSession("camp-courier-step") {}

    // A camp player with every step done but the courier's (the look around only when asked),
    // every level of every shipped zone won, the garage's last objective claimed and 20 Metal.
    void BootAtTheStoryEnd(bool lookedAround) {
        Boot();
        GameSaveDataV2 progress = camp_story_end::PlayerAtTheLevels();
        std::vector<std::string>& done = progress.mapsData[MapType::CampHub].completedObjectives;
        done.push_back(camp_story_end::kCurrentZoneObjective);
        if (lookedAround) {
            done.push_back(camp_story_end::kLookAroundObjective);
        }
        InventorySaveData stock;
        stock.collectedResources.emplace_back("Metal", 20, false);
        ASSERT_TRUE(session->Host().Settings().Apply(StoryEndHubSave(progress, stock)).Ok());
        RunToHub();
    }
    Objective* Current() { return Project<IObjectiveSystem>().GetCurrentObjective(); }
    bool CurrentIs(const char* id) {
        return session->RunUntil([&] { return Current() != nullptr && Current()->Id() == id; }, 600,
                                 kFrame);
    }
    ResourceConverter* Converter(const std::string& identifier) {
        return SceneResourceConverter(Project<InstantiatorProvider>().Instantiator(), identifier);
    }
};

// Asked for, the step is done by a batch of metal parts started at the courier's card (the
// Metal paid), not by a batch of planks; it is kept done, and the camp's rebuild is asked next.
TEST_F(CampCourierStep, PastTheLookAroundABatchOfMetalPartsAtTheCourierLeadsToTheCampsRebuild) {
    ASSERT_NO_FATAL_FAILURE(BootAtTheStoryEnd(true));
    ASSERT_TRUE(CurrentIs(kCourierStep));
    auto* step = dynamic_cast<ConvertResourcesFromCourierObjective*>(Current());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Name(), "Have the courier make metal parts");
    ResourceConverter* metalParts = Converter("Metal");
    ResourceConverter* sawmill = Converter("Wood");
    ASSERT_NE(metalParts, nullptr);
    ASSERT_NE(sawmill, nullptr);
    ASSERT_EQ(step->converterConfig.Get(), &metalParts->Config());
    Project<IInventory>().GetResource("Wood")->Add(20, "test");

    sawmill->Convert(1.0F);
    ASSERT_TRUE(sawmill->InProgress());
    session->RunUntil([] { return false; }, 30, kFrame);
    EXPECT_FALSE(step->Completed()) << "the sawmill's planks are not the courier's";

    metalParts->Convert(1.0F);
    ASSERT_TRUE(metalParts->InProgress());
    EXPECT_LT(Project<IInventory>().GetResource("Metal")->Amount(), 20) << "the Metal is paid";
    EXPECT_TRUE(CurrentIs(camp_story_end::kCampRebuildObjective))
        << "last, the camp's rebuild is asked for";
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kCourierStep));
}

// Before the look around the courier's batch does not count: the step waits its turn.
TEST_F(CampCourierStep, ABatchBeforeTheStepIsAskedForDoesNotCount) {
    ASSERT_NO_FATAL_FAILURE(BootAtTheStoryEnd(false));
    ASSERT_TRUE(CurrentIs(camp_story_end::kLookAroundObjective));
    ResourceConverter* metalParts = Converter("Metal");
    ASSERT_NE(metalParts, nullptr);

    metalParts->Convert(1.0F);
    ASSERT_TRUE(metalParts->InProgress());
    session->RunUntil([] { return false; }, 30, kFrame);

    EXPECT_FALSE(Project<IObjectiveSystem>().IsObjectiveCompleted(kCourierStep));
}

}  // namespace
}  // namespace game::camp_courier_step

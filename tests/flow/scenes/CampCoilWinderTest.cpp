#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/converters/ResourceConverter.h"
#include "economy/loot/LootResource.h"
#include "economy/ui/OpenConverterWidgetOnTrigger.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/storage/WriteBatch.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ResourceInfo.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/DurableLocalSave.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "tests/flow/scenes/NamedComponent.h"
#include "tests/flow/scenes/SceneConverters.h"
#include "tests/flow/scenes/StoryEndStage.h"
#include "tests/support/CampStoryEnd.h"
#include "world/triggers/PlayerProximityTrigger.h"

// The camp's coil winder, on the shipped camp: past the camp's rebuild it stands broken until
// its mounting plate is found (the plate goes into it, out of the inventory) and it is
// repaired; then it works and makes coil from electronic parts.

// Named apart from the other camp tests the build may compile beside it.
namespace game::camp_coil_winder {
namespace {

constexpr const char* kPlateStep = camp_story_end::kCoilWinderPlateObjective;
constexpr const char* kRepairStep = camp_story_end::kCoilWinderObjective;

// The game against the local server's clock, as repairs and converter widgets run only online.
class CampCoilWinder : public session_test::StoryEndStage {
protected:
    CampCoilWinder() : StoryEndStage("camp-coil-winder") {}

    // A camp player past the camp's rebuild and its look at the map (every shipped level won,
    // the garage done), with those steps after them done and holding that stock.
    void BootPastTheMap(const std::vector<std::string>& alsoDone, InventorySaveData stock) {
        const GameSaveDataV2 progress =
            camp_story_end::AlsoDone(camp_story_end::PlayerPastTheMap(), alsoDone);
        ASSERT_NO_FATAL_FAILURE(BootInto(progress, stock));
    }
    template <typename T>
    T* Named(const std::string& name) {
        return NamedComponent<T>(session->World(), name);
    }
    RepairableBuildingBehaviour& Winder() {
        auto* winder = Named<RepairableBuildingBehaviour>("CoilWinder");
        EXPECT_NE(winder, nullptr) << "the camp places its coil winder";
        return *winder;
    }
    // The clip the winder plays, by its id.
    std::string Playing() {
        auto* looks = Winder().GetComponent<engine::AnimationPlayer>();
        const engine::AnimationClip* clip = looks != nullptr ? looks->CurrentClip() : nullptr;
        return clip != nullptr ? clip->id : "";
    }
    OpenConverterWidgetOnTrigger& WinderConverter() {
        auto* converter = Winder().GetComponentInChildren<OpenConverterWidgetOnTrigger>(true);
        EXPECT_NE(converter, nullptr);
        return *converter;
    }
    ResourceConverter& Coil() {
        ResourceConverter* coil = SceneResourceConverter(
            Project<InstantiatorProvider>().Instantiator(), "Electronic parts");
        EXPECT_NE(coil, nullptr);
        return *coil;
    }
    int Held(const std::string& key) {
        const Resource* held = Project<IInventory>().GetResource(key);
        return held != nullptr ? held->Amount() : 0;
    }
};

// Past the rebuild the panel asks for the winder's plate while the winder stands broken and
// shut; picked up by the winder, the plate goes into it, out of the inventory, and the winder
// opens for its repair, the next step.
TEST_F(CampCoilWinder, PastTheMapTheFoundPlateGoesIntoTheBrokenWinder) {
    ASSERT_NO_FATAL_FAILURE(BootPastTheMap({}, {}));
    ASSERT_TRUE(CurrentIs(kPlateStep));
    EXPECT_EQ(Current()->Name(), "Find the coil winder's mounting plate");
    EXPECT_FALSE(Winder().Assembled());
    EXPECT_EQ(Playing(), "CoilWinder_Broken");
    EXPECT_FALSE(WinderConverter().gameObject()->ActiveSelf()) << "no converter while broken";
    ASSERT_NE(Winder().Proximity(), nullptr);
    EXPECT_FALSE(Winder().Proximity()->AllowedToOpen()) << "shut until the plate is found";

    auto* plate = Named<LootResource>("CoilWinderPlate");
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(session_test::SpawnedPlayerAt(*session->Project(), plate->transform()->Position()),
              nullptr);
    ASSERT_TRUE(Step([&] { return Project<IObjectiveSystem>().IsObjectiveCompleted(kPlateStep); }))
        << "the plate is picked up";
    EXPECT_EQ(Held("MountingPlate"), 0) << "the plate went into the winder";
    EXPECT_TRUE(CurrentIs(kRepairStep));
    EXPECT_EQ(Current()->Name(), "Repair the coil winder");
    EXPECT_TRUE(Winder().Proximity()->AllowedToOpen());
    EXPECT_FALSE(Winder().Assembled());
}

// Its repair claimed, the winder throws its sparks and plays its fixed clip, then works; its
// converter is there over it for a batch of coil, and the next start finds it working.
TEST_F(CampCoilWinder, TheClaimedRepairSetsTheWinderWorkingAndItConverts) {
    ASSERT_NO_FATAL_FAILURE(BootPastTheMap(
        {kPlateStep}, Holding({{"Metal", 20, false}, {"Electronic parts", 30, false}})));
    ASSERT_TRUE(CurrentIs(kRepairStep));
    RepairableBuildingBehaviour& winder = Winder();
    EXPECT_EQ(winder.RepairDuration(), 3600) << "the default repair time";
    winder.PlaceResources("Metal", nullptr, {});
    winder.PlaceResources("Electronic parts", nullptr, {});
    winder.StartAction();
    ASSERT_TRUE(winder.IsRepairInProgress()) << "20 Metal and 10 electronic parts are its price";
    EXPECT_EQ(Playing(), "CoilWinder_Broken");

    winder.FinishAction();
    ASSERT_TRUE(winder.Assembled());
    auto* sparks = winder.GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_EQ(Playing(), "CoilWinder_Fixed");
    EXPECT_TRUE(WinderConverter().gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(Step([&] { return Playing() == "CoilWinder_Working"; })) << "then it works";
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kRepairStep));
    EXPECT_TRUE(CurrentIs(camp_story_end::kAirportRoadObjective))
        << "the road to the airport is asked for next";

    Coil().Convert(1.0F);
    ASSERT_TRUE(Coil().InProgress());
    EXPECT_LT(Held("Electronic parts"), 20) << "the batch is paid";
    EXPECT_TRUE(Step([&] { return WinderConverter().Widget() != nullptr; }))
        << "the batch shows over the winder";

    ASSERT_TRUE(session_test::SaveLocallyUntilDurable(*session, Project<ISaveDataService>()));
    Stop();
    Boot();
    RunToHub();
    EXPECT_TRUE(Winder().Assembled());
    EXPECT_TRUE(Step([&] { return Playing() == "CoilWinder_Working"; }));
    EXPECT_TRUE(WinderConverter().gameObject()->ActiveInHierarchy());
}

// A batch of coil run from the courier's card while the winder is broken shows nothing over
// the broken machine; once the winder works, the running batch shows over it.
TEST_F(CampCoilWinder, ACourierBatchShowsOverTheWinderOnlyOnceItWorks) {
    ASSERT_NO_FATAL_FAILURE(BootPastTheMap(
        {kPlateStep}, Holding({{"Metal", 20, false}, {"Electronic parts", 30, false}})));
    RepairableBuildingBehaviour& winder = Winder();
    winder.PlaceResources("Metal", nullptr, {});
    winder.PlaceResources("Electronic parts", nullptr, {});
    Coil().Convert(1.0F);
    ASSERT_TRUE(Coil().InProgress());
    Frames(120);
    EXPECT_EQ(WinderConverter().Widget(), nullptr);

    winder.StartAction();
    winder.FinishAction();
    ASSERT_TRUE(winder.Assembled());
    EXPECT_TRUE(Step([&] { return WinderConverter().Widget() != nullptr; }));
}

}  // namespace
}  // namespace game::camp_coil_winder

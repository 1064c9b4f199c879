/*
 * Checks when walking out of an airport building's area starts its limited offer and opens the
 * offer's dialog. An exit starts a 1.5 s wait, a further exit starts it again, and a change of
 * scene drops it. LoadAirport must come first, as it writes the save before the session starts;
 * Leave then raises the exit event itself, and Frames counts out the wait at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/remote/OfferTypeId.h"
#include "engine/storage/WriteBatch.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/records/GameSaveDataV2.h"
#include "shop/offers/dialogs/limited/LimitedOfferDialogs.h"
#include "shop/offers/triggers/AirportOfferTriggers.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {
namespace {

// The test without the inspected generator goes through ids 20 to 22, so it covers the forklift's
// 22 but not the fuel truck's 23, which needs no objective.
constexpr OfferTypeId kForklift{22};
constexpr OfferTypeId kFuelTruck{23};

// The airport's building offers on the airport hub scene "AirportHub", whose buildings carry
// the three airport triggers and a building trigger for the fuel truck.
class AirportOfferTriggers : public session_test::HubStage {
protected:
    // A player past the lessons, the airport's generator inspected or not.
    void LoadAirport(bool generatorInspected) {
        StoreEveryRecord();
        GameSaveDataV2 record;
        record.completedLevel = 3;
        record.completedTutorials = {"MovementTutorial", "BreakingResourceTutorial"};
        // The objective's id is taken from the trigger's own constant, so the record always
        // matches what the trigger asks for.
        if (generatorInspected) {
            record.mapsData[MapType::AirportHub].completedObjectives.emplace_back(
                AirportOfferTrigger::kRequiredObjective);
        }
        // The record has to be in the settings before Start, so that the session finds it there
        // when it loads.
        engine::WriteBatch batch;
        batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(record));
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        ASSERT_NO_FATAL_FAILURE(EnterHubScene("AirportHub"));
    }
    // The player walks out of the building's area.
    void Leave(const std::string& building) {
        auto* area = Named<PlayerProximityTrigger>("Trigger");
        // The building's name is on the trigger's parent, so the match is made there; a trigger
        // without a parent is passed over.
        for (PlayerProximityTrigger* part :
             session->World().FindObjectsOfType<PlayerProximityTrigger>(true)) {
            if (part->transform()->Parent() != nullptr &&
                part->transform()->Parent()->gameObject()->Name() == building) {
                area = part;
            }
        }
        ASSERT_NE(area, nullptr);
        // Raising the event directly makes the exit independent of where the player stands.
        area->OnExitTrigger().Raise();
    }
    template <typename D>
    D* Dialog() {
        IUIManager* ui = Project<UIManagerProvider>().UIManager;
        return ui != nullptr ? ui->GetDialog<D>() : nullptr;
    }
};

TEST_F(AirportOfferTriggers, LeavingTwiceWithinTheWaitShowsTheForkliftPackOnce) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport(true));
    auto* dialog = Dialog<ForkliftOfferDialog>();
    ASSERT_NE(dialog, nullptr) << "placed in the fixture's dialogs";
    ASSERT_NO_FATAL_FAILURE(Leave("Forklift"));
    Frames(60);  // 1 s of the 1.5 s
    ASSERT_NO_FATAL_FAILURE(Leave("Forklift"));
    Frames(60);
    EXPECT_FALSE(dialog->IsActive()) << "the second exit started the wait again";
    EXPECT_FALSE(Project<IOfferFacade>().IsLimitedOfferStarted(kForklift));
    // These 40 frames bring the time since the second exit to 100 frames, about 1.67 s and past
    // the wait's 90. The check before them came 120 frames after the first exit, so a wait that
    // had not been restarted would have shown the dialog by then.
    Frames(40);
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_TRUE(Project<IOfferFacade>().IsLimitedOfferStarted(kForklift));
    dialog->Close();
    Frames(5);

    ASSERT_NO_FATAL_FAILURE(Leave("Forklift"));
    Frames(120);
    EXPECT_FALSE(dialog->IsActive()) << "its run started: the trigger asks no more";
}

TEST_F(AirportOfferTriggers, BeforeTheGeneratorIsInspectedNoAirportBuildingShowsItsPack) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport(false));
    for (const char* building : {"Forklift", "Generator", "WaterPump"}) {
        ASSERT_NO_FATAL_FAILURE(Leave(building));
    }
    // At 2.5 s this outlasts the wait, so a closed dialog means a refusal and not a show still to
    // come.
    Frames(150);
    EXPECT_FALSE(Dialog<ForkliftOfferDialog>()->IsActive());
    EXPECT_FALSE(Dialog<GeneratorOfferDialog>()->IsActive());
    EXPECT_FALSE(Dialog<WaterPumpOfferDialog>()->IsActive());
    for (int kind = 20; kind <= 22; ++kind) {
        EXPECT_FALSE(Project<IOfferFacade>().IsLimitedOfferStarted(OfferTypeId{kind})) << kind;
    }
}

TEST_F(AirportOfferTriggers, ABrokenBuildingsTriggerShowsItsPackWithoutAnObjective) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport(false));
    ASSERT_NO_FATAL_FAILURE(Leave("FuelTruck"));
    Frames(100);
    auto* fuelTruck = Dialog<FuelTruckOfferDialog>();
    ASSERT_NE(fuelTruck, nullptr);
    EXPECT_TRUE(fuelTruck->IsActive()) << "a broken building with no objective to wait for";
    EXPECT_TRUE(Project<IOfferFacade>().IsLimitedOfferStarted(kFuelTruck));
}

TEST_F(AirportOfferTriggers, AShowStillWaitingWhenTheSceneChangesNeverOpens) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport(true));
    ASSERT_NO_FATAL_FAILURE(Leave("WaterPump"));
    // Half a second in, 1 s of the wait is left when the scene changes; the 120 frames afterwards
    // would be ample for it to run out. The generator is inspected here, so the objective is not
    // what holds the offer back.
    Frames(30);
    ASSERT_NO_FATAL_FAILURE(EnterHubScene("CampHub"));
    Frames(120);
    EXPECT_FALSE(Project<IOfferFacade>().IsLimitedOfferStarted(OfferTypeId{20}));
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/buttons/ExpeditionRepairableButtonWidget.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/dialogs/RepairDialog.h"
#include "hub/dialogs/RepairItemWidget.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RepairableOfType.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/composition/ShownMessages.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "ui/core/Button.h"

namespace game {
namespace {

constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr const char* kPowerSwitchItem = "d2b8f7a6-6d86-4eb5-afa8-437bd4e1c433";
constexpr int kPowerSwitchLevel = 2;

// The shipped camp past its garage door (the expeditions open): the card reader asks for the
// power switch that only the train crash's last level holds, and its repair dialog's
// expedition button leads there.
class CardReaderInGame : public session_test::ServerBackedSession {
protected:
    CardReaderInGame() : ServerBackedSession("card-reader-in-game") {}

    void RunToCamp(bool switchFound, bool pastTheDoor = true) {
        Boot();
        GameSaveDataV2 progress;
        if (pastTheDoor) {
            progress.mapsData[MapType::CampHub].completedObjectives = {kDoorObjective};
        }
        InventorySaveData stock;
        stock.collectedResources.emplace_back("Wood", 10, false);
        if (switchFound) {
            stock.collectedResources.emplace_back("PowerSwitch", 1, false);
            stock.collectedUniqueItemsIds.push_back(kPowerSwitchItem);
        }
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave(progress, stock)).Ok());
        RunToHub();
        dialog = Ui().GetDialog<UniqueItemRepairDialog>();
        ASSERT_NE(dialog, nullptr);
        widget = session->World().FindObjectOfType<ExpeditionRepairableButtonWidget>(true);
        ASSERT_NE(widget, nullptr) << "placed in the unique-item repair dialog";
        ASSERT_NE(widget->expeditionButton.Get(), nullptr);
    }
    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    bool Step(const std::function<bool()>& until) {
        return session->RunUntil(until, 600, 1.0F / 60.0F);
    }
    RepairableBuildingBehaviour& Building(RepairableBuildingType type) {
        return RepairableOfType(Project<IRepairableFacade>(), type);
    }
    RepairableBuildingBehaviour& Reader() { return Building(RepairableBuildingType::CardReader); }
    // The player stands at the building until its repair dialog follows it.
    void WalkTo(RepairableBuildingBehaviour& building) {
        ASSERT_NE(
            session_test::SpawnedPlayerAt(*session->Project(), building.transform()->Position()),
            nullptr);
        ASSERT_TRUE(Step([&] { return dialog->IsActive() && dialog->Target() == &building; }))
            << building.gameObject()->Name();
    }
    bool ButtonShown() const { return widget->expeditionButton->gameObject()->ActiveSelf(); }
    bool LockedShown() const { return widget->expeditionLockedVisual->ActiveSelf(); }
    bool AvailableShown() const { return widget->expeditionAvailableVisual->ActiveSelf(); }

    UniqueItemRepairDialog* dialog = nullptr;
    ExpeditionRepairableButtonWidget* widget = nullptr;
};

// The train crash opens once the shopping mall is won: until then the button shows its locked
// look and a press only tells the player to progress further.
TEST_F(CardReaderInGame, WhileTheSwitchsZoneIsNotReachedThePressAsksToProgressFurther) {
    ASSERT_NO_FATAL_FAILURE(RunToCamp(false));
    ASSERT_NO_FATAL_FAILURE(WalkTo(Reader()));
    ASSERT_EQ(dialog->Items().size(), 1U);
    EXPECT_EQ(dialog->Items().front()->Key(), "PowerSwitch");
    ASSERT_TRUE(ButtonShown());
    const engine::Transform& button = *widget->expeditionButton->transform();
    EXPECT_EQ(button.SiblingIndex(), button.Parent()->ChildCount() - 1) << "below the rows";
    EXPECT_TRUE(LockedShown());
    EXPECT_FALSE(AvailableShown());

    widget->expeditionButton->OnClick.Raise();
    EXPECT_EQ(session_test::ShownMessages(Ui()),
              std::vector<std::string>{"Progress further to reach this expedition"});
    EXPECT_FALSE(Ui().GetDialog<ExpeditionMapDialog>()->IsActive());
}

TEST_F(CardReaderInGame, OnceTheTrainCrashIsReachedThePressOpensItsLevelHoldingTheSwitch) {
    ASSERT_NO_FATAL_FAILURE(RunToCamp(false));
    auto* map = Ui().GetDialog<ExpeditionMapDialog>();
    auto* levels = Ui().GetDialog<ExpeditionZoneLevelsDialog>();
    ASSERT_TRUE(map != nullptr && levels != nullptr);
    ASSERT_TRUE(Step([&] { return map->IsInitialized(); }));
    IZonesFacade& zones = Project<IZonesFacade>();
    for (int level = 0; level < 2; ++level) {
        zones.CompleteLevel(ExpeditionZoneName::ShoppingMall, level);
    }
    ASSERT_NO_FATAL_FAILURE(WalkTo(Reader()));
    ASSERT_TRUE(ButtonShown());
    EXPECT_TRUE(AvailableShown());
    EXPECT_FALSE(LockedShown());

    widget->expeditionButton->OnClick.Raise();
    ASSERT_TRUE(Step([&] { return levels->IsActive(); }));
    EXPECT_TRUE(map->IsActive());
    EXPECT_EQ(levels->CurrentZone(), ExpeditionZoneName::TrainCrash);
    EXPECT_EQ(levels->LastFocus().index, kPowerSwitchLevel);
    EXPECT_TRUE(levels->LastFocus().smooth) << "forced smooth scrolling";
}

// With the switch found the button hides; placing it completes the row, and the dialog opened
// again still shows none.
TEST_F(CardReaderInGame, TheFoundSwitchHidesTheButtonAlsoOncePlaced) {
    ASSERT_NO_FATAL_FAILURE(RunToCamp(true));
    ASSERT_NO_FATAL_FAILURE(WalkTo(Reader()));
    EXPECT_FALSE(ButtonShown());
    RepairItemWidget& row = *dialog->Items().front();
    row.FixButton()->OnClick.Raise();
    ASSERT_TRUE(Step([&] { return row.IsCompleted(); })) << "the placed switch lands";

    Ui().CloseDialog(*dialog);
    ASSERT_FALSE(dialog->IsActive());
    ASSERT_NO_FATAL_FAILURE(WalkTo(Reader()));
    EXPECT_TRUE(dialog->Items().front()->IsCompleted());
    EXPECT_FALSE(ButtonShown());
}

// The broken garage door's dialog is of the same kind and asks for Wood only: its rows name no
// unique item, so the button stays hidden and nothing is reported.
TEST_F(CardReaderInGame, TheGarageDoorsWoodShowsNoButtonAndNoError) {
    engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(RunToCamp(false, false));
    ASSERT_NO_FATAL_FAILURE(WalkTo(Building(RepairableBuildingType::Garage)));
    ASSERT_EQ(dialog->Items().size(), 1U);
    EXPECT_EQ(dialog->Items().front()->Key(), "Wood");
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Wood"));
}

}  // namespace
}  // namespace game

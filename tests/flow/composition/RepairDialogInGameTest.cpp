#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/audio/SoundEventLibrary.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/dialogs/RepairDialog.h"
#include "hub/dialogs/RepairItemWidget.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// The shipped camp with Wood for the garage door, its repair dialog opened by walking there.
class RepairDialogInGame : public session_test::ServerBackedSession {
protected:
    RepairDialogInGame() : ServerBackedSession("repair-dialog-in-game") {}

    RepairableBuildingBehaviour& Door() {
        RepairableBuildingBehaviour* door =
            Project<IRepairableFacade>().Registry().Get(RepairableBuildingType::Garage);
        if (door == nullptr) {
            throw std::logic_error("the camp has no garage door");
        }
        return *door;
    }
    bool Step(const std::function<bool()>& until) {
        return session->RunUntil(until, 600, 1.0F / 60.0F);
    }
};

TEST_F(RepairDialogInGame, AtTheDoorTheRowPlacesTheWoodAndTheButtonStartsTheAssembly) {
    Boot();
    InventorySaveData stock;
    stock.collectedResources.emplace_back("Wood", 10, false);
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
    RunToHub();
    IUIManager& ui = *Project<UIManagerProvider>().UIManager;
    auto* dialog = ui.GetDialog<UniqueItemRepairDialog>();
    ASSERT_NE(dialog, nullptr) << "the camp places the repair dialog";
    RepairableBuildingBehaviour& door = Door();
    ASSERT_NE(session_test::SpawnedPlayerAt(*session->Project(), door.transform()->Position()),
              nullptr);
    ASSERT_TRUE(Step([&] { return dialog->IsActive(); })) << "standing at the broken door";
    EXPECT_EQ(dialog->Target(), &door);
    ASSERT_EQ(dialog->Items().size(), 1U);
    RepairItemWidget& row = *dialog->Items().front();
    EXPECT_EQ(row.Key(), "Wood");
    EXPECT_EQ(row.collectedAmountText->GetText(), "0/10");

    int gains = 0;
    const engine::ScopedSubscription gain(dialog->OnResourceGain(), [&gains] { ++gains; });
    row.FixButton()->OnClick.Raise();
    EXPECT_EQ(Project<IInventory>().GetResource("Wood")->Amount(), 0);
    ASSERT_TRUE(Step([&] { return row.IsCompleted(); })) << "the placed Wood lands";
    EXPECT_EQ(row.collectedAmountText->GetText(), "10/10");
    EXPECT_EQ(gains, 1);
    // The checkmark's pop ends with the acceptance sound at the row, from the shipped table.
    const auto accepted = [this] {
        const auto& records = session->Host().SoundLibrary().Records();
        return std::count_if(records.begin(), records.end(), [](const engine::SoundRecord& record) {
            return record.key == "Sound repairPartAccept" &&
                   record.mode == engine::SoundMode::AtPosition;
        });
    };
    EXPECT_TRUE(Step([&] { return accepted() > 0; }));
    EXPECT_EQ(accepted(), 1);

    dialog->ActionButtonClicked();
    EXPECT_TRUE(door.IsRepairInProgress());
    EXPECT_FALSE(dialog->IsActive());
}

}  // namespace
}  // namespace game

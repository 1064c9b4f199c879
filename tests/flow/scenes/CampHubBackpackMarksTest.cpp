#include <gtest/gtest.h>

#include <string>

#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "items/inventory/InventoryButton.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/hud/GameplayDialog.h"

namespace game {
namespace {

constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";

class CampHubBackpackMarks : public session_test::HubStage {
protected:
    InventoryButton* Backpack() {
        auto* hud = SceneUi().GetDialog<GameplayDialog>();
        return hud != nullptr ? dynamic_cast<InventoryButton*>(hud->GetInventoryButton()) : nullptr;
    }
};

// A gained piece is new until seen, in this run and the next.
TEST_F(CampHubBackpackMarks, ANewPieceLightsTheBackpacksNewMarkAcrossAReboot) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    InventoryButton* backpack = Backpack();
    ASSERT_NE(backpack, nullptr);
    ASSERT_NE(backpack->newItemAvailable.Get(), nullptr) << "the HUD template places the mark";
    // Everything the fresh save holds is seen first.
    IInventory& inventory = Project<IInventory>();
    for (Equipment& held : inventory.Items()) {
        held.SetViewed();
    }
    for (Resource* held : inventory.GetResources()) {
        held->SetIsNew(false);
    }
    backpack->UpdateView();
    ASSERT_FALSE(backpack->newItemAvailable->ActiveSelf());

    auto piece =
        Project<IEquipmentFactory>().CreateEquipment(kPistol, {ItemQuality::Fine}, 1, "new-pistol");
    ASSERT_TRUE(piece.has_value());
    piece->isNew = true;
    inventory.AddItem(*piece, "test");
    EXPECT_TRUE(backpack->newItemAvailable->ActiveSelf());

    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    backpack = Backpack();
    ASSERT_NE(backpack, nullptr);
    EXPECT_TRUE(backpack->newItemAvailable->ActiveSelf()) << "still new after the reboot";
    EXPECT_TRUE(backpack->Interactable());
}

}  // namespace
}  // namespace game

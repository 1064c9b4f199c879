/*
 * Follows the new-item mark on the camp HUD's backpack button as a pistol reaches the inventory,
 * added directly in one test and collected from a drop in the other. Both boot a fresh save and
 * call SeeEverything so the mark starts off, then bring in the piece and read the mark's active
 * state.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/IConfigsService.h"
#include "config/records/EquipmentConfigs.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "items/inventory/InventoryButton.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/hud/GameplayDialog.h"

namespace game {
namespace {

constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";

class CampHubBackpackMarks : public session_test::HubStage {
protected:
    // Null when the HUD is missing or its button is of another type, so the tests assert on the
    // result before using it.
    InventoryButton* Backpack() {
        auto* hud = SceneUi().GetDialog<GameplayDialog>();
        return hud != nullptr ? dynamic_cast<InventoryButton*>(hud->GetInventoryButton()) : nullptr;
    }
    // Everything the fresh save holds seen, so the mark is off.
    void SeeEverything(InventoryButton& backpack) {
        IInventory& inventory = Project<IInventory>();
        for (Equipment& held : inventory.Items()) {
            held.SetViewed();
        }
        // Resources keep a flag of their own, so both lists have to be cleared or the mark could
        // stay on.
        for (Resource* held : inventory.GetResources()) {
            held->SetIsNew(false);
        }
        backpack.UpdateView();
    }
    // The pointer leads into the configs service's list, which keeps ownership. Empty entries are
    // skipped, and null means no weapon config has this id.
    const EquipmentConfig* Pistol() {
        for (const auto& config : Project<IConfigsService>().WeaponEquipmentConfigs()) {
            if (config && config->Id == kPistol) {
                return config.get();
            }
        }
        return nullptr;
    }
};

// A gained piece is new until seen, in this run and the next.
TEST_F(CampHubBackpackMarks, ANewPieceLightsTheBackpacksNewMarkAcrossAReboot) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    InventoryButton* backpack = Backpack();
    ASSERT_NE(backpack, nullptr);
    ASSERT_NE(backpack->newItemAvailable.Get(), nullptr) << "the HUD template places the mark";
    SeeEverything(*backpack);
    IInventory& inventory = Project<IInventory>();
    ASSERT_FALSE(backpack->newItemAvailable->ActiveSelf());

    auto piece =
        Project<IEquipmentFactory>().CreateEquipment(kPistol, {ItemQuality::Fine}, 1, "new-pistol");
    ASSERT_TRUE(piece.has_value());
    // Set before AddItem so the piece arrives as new. The test does not call UpdateView
    // afterwards: the mark has to light by itself.
    piece->isNew = true;
    inventory.AddItem(*piece, "test");
    EXPECT_TRUE(backpack->newItemAvailable->ActiveSelf());

    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    // The earlier pointer belongs to the HUD from before the reboot, so the button is looked up
    // again.
    backpack = Backpack();
    ASSERT_NE(backpack, nullptr);
    EXPECT_TRUE(backpack->newItemAvailable->ActiveSelf()) << "still new after the reboot";
    EXPECT_TRUE(backpack->Interactable());
}

// A piece the items factory throws in the world is not the player's until it is picked up:
// the mark lights only then.
TEST_F(CampHubBackpackMarks, AnEquipmentDropLightsTheNewMarkOnceCollected) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    InventoryButton* backpack = Backpack();
    ASSERT_NE(backpack, nullptr);
    SeeEverything(*backpack);
    ASSERT_FALSE(backpack->newItemAvailable->ActiveSelf());
    const EquipmentConfig* pistol = Pistol();
    ASSERT_NE(pistol, nullptr);
    ASSERT_NE(player, nullptr);
    IInventory& inventory = Project<IInventory>();
    // If 3 items are held, the count must still be 3 while the drop lies in the world, and the
    // wait below ends once it reaches 4.
    const std::size_t held = inventory.Items().size();

    // The drop lands about 2.8 units away on the ground plane (2 along x, 2 along z). Forget lets
    // go of the returned task, so the test learns of the pickup from the item count.
    Project<IItemsFactory>()
        .CreateEquipmentLootDrop(player->transform()->Position() + engine::Vector3{2, 0, 2},
                                 *pistol, {ItemQuality::Fine}, "test", std::nullopt)
        .Forget();
    Frames(5);
    EXPECT_EQ(inventory.Items().size(), held) << "still lying in the world";
    EXPECT_FALSE(backpack->newItemAvailable->ActiveSelf());
    ASSERT_TRUE(session->RunUntil([&] { return inventory.Items().size() > held; }, 10 * 60, kFrame))
        << "the player collects the drop";
    Frames(2);
    EXPECT_TRUE(backpack->newItemAvailable->ActiveSelf());
}

}  // namespace
}  // namespace game

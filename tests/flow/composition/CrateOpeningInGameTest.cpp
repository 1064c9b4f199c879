/*
 * Announces a reward crate to the camp's crate dialog, follows the reveal to its end, then saves,
 * reboots and looks the pieces up again. No purchase is made: the test puts the pieces into the
 * inventory itself and raises the crate manager's purchase event with them. The dialog reacts to
 * that event over the following frames, so its states are awaited with frame limits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage/WriteBatch.h"
#include "engine/ui/Text.h"
#include "flow/composition/GameSession.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IShopCrateManager.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/ShopRequests.h"
#include "shop/crates/CrateAllItems.h"
#include "shop/crates/CrateOpeningDialog.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RestartableSession.h"

namespace game {
namespace crate_opening_in_game {

constexpr float kFrame = 1.0F / 60.0F;
// The configuration shared by all three pieces; they differ by id alone, which is how they are
// found again.
const std::string kShirt = "9c099ad4-9709-5392-a0f2-f2ab9c2b6acb";

class CrateOpeningInGame : public session_test::RestartableSession {
protected:
    CrateOpeningInGame() : RestartableSession("crate-opening") {}

    // Resolved from the current session at every call, so the same helper serves both before and
    // after the reboot.
    IUIManager& Ui() { return *session->Project()->Resolve<UIManagerProvider>().UIManager; }
    IInventory& Inventory() { return session->Project()->Resolve<IInventory>(); }
};

// The camp's crate dialog hears the project's crate manager: a reward crate of three pieces
// (added to the inventory as a crate opening adds them) plays one by one, ends on its grid
// with the continue text, and the pieces are there after a reboot.
TEST_F(CrateOpeningInGame, ARewardCrateOfThreePiecesIsRevealedAndKept) {
    Boot();
    InventorySaveData stock;
    stock.collectedResources.emplace_back("currency_coins", 100, false);
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
    RunToHub();
    auto* dialog = Ui().GetDialog<CrateOpeningDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsActive());

    IShopCrateManager::OpenedItems pieces;
    for (int index = 0; index < 3; ++index) {
        const std::string id = "crate-piece-" + std::to_string(index);
        // The piece must be in the inventory before the event, because the list for the dialog is
        // built from what FindItem returns.
        Inventory().AddItem(Equipment(id, kShirt, {ItemQuality::Fine, Grade::GradeI}, true, 1),
                            "crate");
        ASSERT_NE(Inventory().FindItem(id), nullptr);
        // A copy goes to the dialog, so its list and the inventory share no piece.
        pieces.push_back(std::make_shared<Equipment>(*Inventory().FindItem(id)));
    }
    CratePurchaseData reward;
    reward.crateType = CrateType::Better;
    session->Project()->Resolve<IShopManager>().Crates().OnCratePurchased().Raise(reward, pieces);
    EXPECT_TRUE(dialog->IsActive());
    ASSERT_NE(dialog->CurrentCrate(), nullptr);
    // With three pieces, a queue of 2 means that one has left it to be shown.
    EXPECT_TRUE(
        session->RunUntil([&] { return dialog->Queued() == 2 && dialog->IsShown(); }, 180, kFrame))
        << "the first piece revealed";
    // 1500 frames are 25 seconds of game time for the whole reveal; the continue text gets 2 more.
    ASSERT_TRUE(session->RunUntil([&] { return dialog->IsEnded(); }, 1500, kFrame));
    ASSERT_TRUE(session->RunUntil(
        [&] { return dialog->continueText->GetText() == "Tap to continue"; }, 120, kFrame));
    EXPECT_EQ(dialog->crateAllItems->Shown().size(), 3U);
    EXPECT_FALSE(dialog->buttonsHolder->ActiveSelf()) << "a reward has no open-again button";
    // Saved before the stop, so that the second run has the pieces to load.
    session->Project()->Resolve<ISaveDataService>().SaveLocalProgress(true);
    Stop();

    Boot();
    RunToHub();
    for (int index = 0; index < 3; ++index) {
        EXPECT_NE(Inventory().FindItem("crate-piece-" + std::to_string(index)), nullptr) << index;
    }
}

}  // namespace crate_opening_in_game
}  // namespace game

/*
 * Plays the camp's supply-crate shop through a booted session: one test buys a crate with gems and
 * reboots, the other asks for the free crate when no ad can fill. Both store a save between Boot
 * and RunToHub, open the shop dialog at the crates and press its buttons with ForceClick. Outcomes
 * are read from the inventory and shop data as well as from the dialogs. Waits go through RunUntil
 * with a step limit, so a stalled dialog fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/composition/GameSession.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IShopCrateManager.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopRequests.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/buttons/ShopButton.h"
#include "shop/crates/CrateOpenButton.h"
#include "shop/crates/CrateOpeningDialog.h"
#include "shop/crates/CrateView.h"
#include "shop/ui/ShopDialog.h"
#include "shop/ui/SupplyBoxWidget.h"
#include "shop/ui/SupplyCrateGroup.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/widgets/CrateInfoWidget.h"

namespace game {
namespace shop_crates_in_game {

// Seconds of game time per step, which turns step limits into time: 300 steps are 10 seconds, 60
// steps are 2.
constexpr float kCrateFrame = 1.0F / 30.0F;

// Opens the shop at the supply crates once it may open (the server time is known).
bool OpenShop(const std::unique_ptr<GameSession>& session, ShopDialog& shop) {
    IShopManager& manager = session->Project()->Resolve<IShopManager>();
    // On a timeout the dialog is left unopened and the false fails the caller's ASSERT_TRUE.
    if (!session->RunUntil([&] { return manager.IsShopAvailable(); }, 300, kCrateFrame)) {
        return false;
    }
    shop.OpenTo(ShopGroupType::SupplyCrates);
    return session->RunUntil([&] { return shop.IsActive(); }, 60, kCrateFrame);
}

// The accessors go through the session on every call, so they work again after a second Boot.
// Pointers taken from the scene, such as the shop dialog, belong to one run and are not reused
// after Stop.
class ShopCratesInGame : public session_test::ServerBackedSession {
protected:
    ShopCratesInGame() : ServerBackedSession("shop-crates") {}

    IUIManager& Ui() { return *session->Project()->Resolve<UIManagerProvider>().UIManager; }
    IInventory& Inventory() { return session->Project()->Resolve<IInventory>(); }
    ShopSaveData& Shop() { return *session->Project()->Resolve<IShopManager>().GetShopData(); }
    // Copies the ids, so a set taken before a purchase can be compared with one taken after it.
    std::set<std::string> ItemIds() {
        std::set<std::string> ids;
        for (const Equipment& piece : Inventory().Items()) {
            ids.insert(piece.UniqueId());
        }
        return ids;
    }
};

// The camp's shop sells the simple box for its 80 gems: the crate dialog opens the shipped
// simple crate model and reveals the item, which is in the inventory with the purchase
// recorded; the counters a new save starts with, the item and the record survive a reboot.
TEST_F(ShopCratesInGame, TheSimpleBoxBoughtWithGemsOpensItsModelAndIsKept) {
    Boot();
    InventorySaveData stock;
    // The balance equals the price, so a single charge must leave exactly 0.
    stock.collectedResources.emplace_back("currency_gems", 80, false);
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
    RunToHub();
    // Taken before buying, because the new item is recognised only as the id missing from this
    // set.
    const std::set<std::string> before = ItemIds();
    auto* shop = Ui().GetDialog<ShopDialog>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(OpenShop(session, *shop));
    auto* group = shop->gameObject()->GetComponentInChildren<SupplyCrateGroup>(true);
    ASSERT_NE(group, nullptr) << "placed in the Store page";
    CrateOpenButton& buy = *group->simpleBox.Get()->purchaseShopButton.Get();
    EXPECT_EQ(buy.priceText.Get()->GetText(), "80");
    // The box's information lists its two chances in the screen's crate panel.
    group->simpleBox.Get()->infoButton.Get()->ForceClick();
    auto* panel = Ui().GetDialog<InformationalDialog>()
                      ->gameObject()
                      ->GetComponentInChildren<CrateInfoWidget>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(session->RunUntil([&] { return panel->Rows().size() == 2; }, 30, kCrateFrame));
    // Read before the purchase; the check after the reboot expects 5 again, so buying the simple
    // box must not advance the better crate's counter.
    EXPECT_EQ(Shop().opensLeftUntilPowerfulBetterCrate, 5);
    EXPECT_EQ(Shop().opensLeftUntilPowerfulBestCrate, 10);
    EXPECT_EQ(Shop().opensLeftUntilRPowerfulBestCrate, 50);

    buy.ForceClick();
    auto* crates = Ui().GetDialog<CrateOpeningDialog>();
    ASSERT_NE(crates, nullptr);
    ASSERT_TRUE(
        session->RunUntil([&] { return crates->CurrentCrate() != nullptr; }, 60, kCrateFrame))
        << "the model loads";
    EXPECT_EQ(crates->CurrentCrate()->gameObject()->Name(), "SimpleCrate");
    // The balance, items and record are checked only once the opening has ended, within 10 seconds
    // of game time.
    ASSERT_TRUE(session->RunUntil([&] { return crates->IsEnded(); }, 300, kCrateFrame));
    EXPECT_EQ(Inventory().GetResource("currency_gems")->Amount(), 0);
    const std::set<std::string> after = ItemIds();
    // One extra id guarantees that the loop below finds a new one: with 4 ids before, 5 are needed
    // now.
    ASSERT_EQ(after.size(), before.size() + 1);
    std::string opened;
    for (const std::string& id : after) {
        if (!before.contains(id)) {
            opened = id;
        }
    }
    const ShopPurchaseInfo* record = Shop().FindPurchase("simple_crate");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->purchaseCount, 1);
    // Must come before Stop, since the second run reads back what this one stored.
    session->Project()->Resolve<ISaveDataService>().SaveLocalProgress(true);
    Stop();

    // No save is applied this time, so what the checks find comes from the first run.
    Boot();
    RunToHub();
    EXPECT_NE(Inventory().FindItem(opened), nullptr);
    EXPECT_EQ(Inventory().GetResource("currency_gems")->Amount(), 0);
    ASSERT_NE(Shop().FindPurchase("simple_crate"), nullptr);
    EXPECT_EQ(Shop().opensLeftUntilPowerfulBetterCrate, 5);
}

// Without a filling ad mediation the simple box's free crate is refused with "AD_NOT_READY"
// at the button: nothing opens and nothing is recorded.
TEST_F(ShopCratesInGame, WithoutAFillingAdTheFreeCrateSaysTheAdIsNotReady) {
    // Set before Boot, so the session starts with this ad script.
    adScript = LocalAdScript{};
    Boot();
    StoreHubPlayer();
    RunToHub();
    auto* shop = Ui().GetDialog<ShopDialog>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(OpenShop(session, *shop));
    auto* group = shop->gameObject()->GetComponentInChildren<SupplyCrateGroup>(true);
    ASSERT_NE(group, nullptr);
    ShopButton& free = *group->simpleBox.Get()->rewardShopButton.Get();
    ASSERT_TRUE(free.gameObject()->ActiveInHierarchy()) << "never claimed";
    int opened = 0;
    // Declared after the counter it captures by reference, so the subscription ends first.
    auto heard = engine::ScopedSubscription(
        Project<IShopManager>().Crates().OnCratePurchased(),
        [&](const CratePurchaseData&, const IShopCrateManager::OpenedItems&) { ++opened; });
    free.ForceClick();
    auto* info = Ui().GetDialog<InformationalDialog>();
    ASSERT_NE(info, nullptr);
    const auto shown = [&] {
        // The search also returns messages that are not showing, hence the test for active ones
        // before comparing text.
        for (InfoText* message : info->gameObject()->GetComponentsInChildren<InfoText>(true)) {
            if (message->gameObject()->ActiveInHierarchy() && message->text.Get() != nullptr &&
                message->text.Get()->GetText() == "The ad is not ready yet") {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(session->RunUntil(shown, 600, kCrateFrame));
    // Checked after the wait for the message, so the refusal has had time to play out.
    EXPECT_EQ(opened, 0);
    // The free crate is recorded under its own key, apart from the gem purchase's "simple_crate".
    EXPECT_EQ(Shop().FindPurchase("simple_crate_reward"), nullptr);
    EXPECT_TRUE(free.gameObject()->ActiveInHierarchy());
}

}  // namespace shop_crates_in_game
}  // namespace game

/*
 * Checks the offer where three different resource packs are picked and bought together. The dialog
 * receives the whole product and chooses and sorts the packs itself from the inventory, so Gather
 * must come before Open. A tap on an offered cell moves its pack to the first free slot, and a tap
 * on a filled slot sends it back to the cell it came from. Slots are filled by position while the
 * selected rewards keep the order of picking, and the two can differ. The purchase goes to the
 * store only with all three picks made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shop/buttons/ResourceOfferShopButton.h"
#include "shop/offers/dialogs/resources/DailyResources3xOfferDialog.h"
#include "shop/offers/dialogs/resources/ResourceOfferRewardCell.h"
#include "tests/shop/offers/dialogs/ResourceOfferRig.h"

namespace game::offers_test {
namespace daily_three {

using engine::LogLevel;
using Packs = std::vector<std::string>;

// The three-pack offer as its template holds it, with three selection slots.
class DailyThreeXDialog : public ResourceOfferRig {
protected:
    DailyThreeXDialog() : pool(scene) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("DailyResources3xOfferDialog");
        root.gameObject()->AddComponent<engine::CanvasGroup>();
        dialog = root.gameObject()->AddComponent<DailyResources3xOfferDialog>();
        dialog->selectedText =
            scene.AddRect("Selected", &root).gameObject()->AddComponent<engine::Text>();
        dialog->grid = &scene.AddRect("Grid", &root);
        // There is one slot for each pick, so the number of slots here matches the three packs
        // that a purchase needs.
        for (int i = 0; i < 3; ++i) {
            dialog->selectedCells.emplace_back(MakePickCell<ResourceOfferRewardCell>(
                scene, "Slot" + std::to_string(i), &root, true));
        }
        buy = scene.AddRect("Buy", &root).gameObject()->AddComponent<ResourceOfferShopButton>();
        buy->OfferPurchaseButton::Construct(offers.store, texts, ui);
        buy->Construct(ui);
        dialog->purchaseButton = buy;
        dialog->OfferDialog::Construct(ui, offers.time);
        // The dialog gets the inventory here and not at opening. It reads from it which resources
        // are gatherable and how much of each is owned.
        dialog->ConstructResources(pool, offers.inventory, texts, ui);
        root.gameObject()->SetActive(false);
    }

    void Open() {
        const auto product = Product(StoreProductTypeId::DailyResources3x);
        ASSERT_NE(product, nullptr);
        dialog->Open(product);
        // Opening finishes in a continuation, after the cells are placed. Without this run the
        // dialog would not be active yet when the test checks it.
        engine::TaskScheduler::Current().RunContinuations();
    }
    ResourceOfferRewardCell& Offered(const std::string& key) {
        for (const auto& cell : dialog->CreatedCells()) {
            // The search goes by the pack that the cell remembers and not by what it shows. A cell
            // whose pack is picked shows "+" but can still be found by its key.
            if (cell.Get()->CachedPack() && cell.Get()->CachedPack()->Key() == key) {
                return *cell.Get();
            }
        }
        // A missing key throws, so the test stops here with the name of the resource and does not
        // go on with a wrong cell.
        throw std::logic_error("no offered cell of " + key);
    }
    ResourceOfferRewardCell& Slot(std::size_t i) { return *dialog->selectedCells[i].Get(); }
    Packs OfferedCells() {
        Packs shown;
        for (const auto& cell : dialog->CreatedCells()) {
            shown.push_back(Shown(*cell.Get()));
        }
        return shown;
    }
    // The keys come in the order of picking, which need not be the order of the slots.
    Packs Picks() {
        Packs keys;
        for (const OfferedResourcePack& pick : dialog->GetSelectedRewards()) {
            keys.push_back(pick.Key());
        }
        return keys;
    }
    std::string Counter() { return dialog->selectedText.Get()->GetText(); }

    PickCellPool<ResourceOfferRewardCell> pool;
    DailyResources3xOfferDialog* dialog = nullptr;
    ResourceOfferShopButton* buy = nullptr;
};

// Of the shipped product's ten packs (600, 400, 600, 300 x5, 200 x2) eight are offered:
// largest first, equal amounts least-owned first, equals in both in configured order.
TEST_F(DailyThreeXDialog, OffersEightPacksLargestFirstAndTheLeastOwnedFirstAmongEquals) {
    // Among the 600s, Branch with 10 owned goes before Wood with 500. Among the 300s, Leather with
    // 5 and Fabric with 50 lead, and the three with 1000 keep their configured order. Cement and
    // Wires are owned least of all, but their 200 ranks last and the limit of eight drops them.
    Gather({{"Wood", 500},
            {"Metal", 900},
            {"Branch", 10},
            {"Plastic", 1000},
            {"Rubber", 1000},
            {"Glass", 1000},
            {"Fabric", 50},
            {"Leather", 5},
            {"Cement", 0},
            {"Wires", 0}});
    Open();
    EXPECT_TRUE(dialog->IsActive()) << "opened once its cells are in place";
    EXPECT_EQ(OfferedCells(), (Packs{"Branch 600", "Wood 600", "Metal 400", "Leather 300",
                                     "Fabric 300", "Plastic 300", "Rubber 300", "Glass 300"}));
}

TEST_F(DailyThreeXDialog, APackNotGatherableIsNeverOfferedAndTwoPacksCannotBeBought) {
    // Only two packs are gatherable, so three picks cannot be reached however the player taps.
    Gather({{"Cement", 0}, {"Wires", 0}});
    Open();
    EXPECT_EQ(OfferedCells(), (Packs{"Cement 200", "Wires 200"}));
    Offered("Cement").HandleClick();
    Offered("Wires").HandleClick();
    EXPECT_EQ(Counter(), "SELECTED_COUNT 2");
    engine::LogCapture log;
    // Both packs are picked, but a purchase takes three, so the click ends in the hint and no
    // request is made.
    buy->ClickPerformed();
    EXPECT_TRUE(offers.store.requested.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SELECT_RESOURCES_TO_PURCHASE"));
}

TEST_F(DailyThreeXDialog, PicksFollowTheirOrderAFourthIsRefusedAndARemovedOneGoesHome) {
    Gather({{"Wood", 1}, {"Metal", 1}, {"Plastic", 1}, {"Rubber", 2}});
    Open();
    EXPECT_EQ(Counter(), "SELECTED_COUNT 0");
    // Plastic, Wood and Rubber take slots 0, 1 and 2 in the order of the taps.
    Offered("Plastic").HandleClick();
    Offered("Wood").HandleClick();
    Offered("Rubber").HandleClick();
    EXPECT_EQ(Picks(), (Packs{"Plastic", "Wood", "Rubber"}));
    EXPECT_EQ(Counter(), "SELECTED_COUNT 3");

    // All slots are taken, so Metal stays in its own cell and the three picks are unchanged.
    Offered("Metal").HandleClick();
    EXPECT_EQ(Shown(Offered("Metal")), "Metal 400") << "a fourth pick is refused";
    EXPECT_EQ(Picks(), (Packs{"Plastic", "Wood", "Rubber"}));

    Slot(0).HandleClick();  // Plastic back to its own cell, not the first empty one
    EXPECT_EQ(Shown(Offered("Plastic")), "Plastic 300");
    EXPECT_EQ(Shown(Offered("Wood")), "+");
    EXPECT_EQ(Shown(Slot(0)), "+");
    EXPECT_EQ(Counter(), "SELECTED_COUNT 2");

    Offered("Metal").HandleClick();  // into the freed first slot
    EXPECT_EQ(Shown(Slot(0)), "Metal 400");
    // The slots now hold Metal, Wood and Rubber, yet Metal was picked last and so comes last in
    // the rewards.
    EXPECT_EQ(Picks(), (Packs{"Wood", "Rubber", "Metal"})) << "the grant's order";
    buy->ClickPerformed();
    EXPECT_EQ(offers.store.requested,
              std::vector<StoreProductTypeId>{StoreProductTypeId::DailyResources3x});
}

TEST_F(DailyThreeXDialog, AnEmptySlotShowsTheHintAndAReopeningStartsWithNoPicks) {
    Gather({{"Wood", 1}, {"Metal", 1}});
    Open();
    Offered("Wood").HandleClick();
    engine::LogCapture log;
    // Wood took slot 0, so slot 1 is empty and a tap on it can only give the hint.
    Slot(1).HandleClick();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SELECT_RESOURCE_FROM_LIST"));

    dialog->Close();
    Open();
    EXPECT_TRUE(Picks().empty());
    EXPECT_EQ(Shown(Slot(0)), "+");
    EXPECT_EQ(OfferedCells(), (Packs{"Wood 600", "Metal 400"}));
    // Two cells are in use, the two of the second opening. Those of the first have gone back to
    // the pool.
    EXPECT_EQ(pool.takes - pool.puts, 2);
}

}  // namespace daily_three
}  // namespace game::offers_test

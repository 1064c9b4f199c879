/*
 * Checks the offer where one resource pack is picked from a list and bought, and the function that
 * decides which packs are on that list. Tapping a list cell moves its pack into the large cell,
 * and tapping the large cell sends it back, so a pack is shown in one place at a time. The
 * purchase button asks the store only while the large cell holds a pack. Gather has to come before
 * Open, because the list is worked out from the inventory at opening.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shop/offers/dialogs/resources/DailyResourceOfferRewardCell.h"
#include "shop/offers/dialogs/resources/DailyResources1xOfferDialog.h"
#include "shop/offers/dialogs/resources/DailyResources1xOfferPurchaseButton.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "tests/shop/offers/dialogs/ResourceOfferRig.h"

namespace game::offers_test {
namespace daily_one {

using engine::LogLevel;

// The one-pack offer as its template holds it, opened with the shipped product's packs.
class DailyOneXDialog : public ResourceOfferRig {
protected:
    DailyOneXDialog() : pool(scene) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("DailyResources1xOfferDialog");
        root.gameObject()->AddComponent<engine::CanvasGroup>();
        dialog = root.gameObject()->AddComponent<DailyResources1xOfferDialog>();
        dialog->selectResourcesInfo =
            scene.AddRect("Info", &root).gameObject()->AddComponent<engine::Text>();
        dialog->selectionCellsHolder = &scene.AddRect("Cells", &root);
        dialog->selectedRewardCell =
            MakePickCell<DailyResourceOfferRewardCell>(scene, "Large", &root, true);
        buy = scene.AddRect("Buy", &root)
                  .gameObject()
                  ->AddComponent<DailyResources1xOfferPurchaseButton>();
        // The button's base part and its own part are supplied by separate calls. The first brings
        // the store whose requests the tests read.
        buy->OfferPurchaseButton::Construct(offers.store, texts, ui);
        buy->Construct(ui, texts);
        dialog->purchaseButton = buy;
        dialog->OfferDialog::Construct(ui, offers.time);
        dialog->ConstructDaily(pool, texts, ui);
        // The dialog starts hidden, so its being active later is the work of Open.
        root.gameObject()->SetActive(false);
    }

    void Open() {
        const auto product = Product(StoreProductTypeId::DailyResources1x);
        // A failed assertion returns from Open only. The calling test runs on, with the dialog
        // still closed.
        ASSERT_NE(product, nullptr);
        dialog->Open(product, GatherableResourcePacks(*product, offers.inventory));
    }
    DailyResourceOfferRewardCell& Large() { return *dialog->selectedRewardCell.Get(); }
    // The cell is looked up at each call, since a reopening rebuilds the list and a reference kept
    // from before could be stale.
    DailyResourceOfferRewardCell& Cell(std::size_t i) { return *dialog->CreatedCells()[i].Get(); }
    // The texts come in the order of the cells. A cell whose pack has been picked reads "+".
    std::vector<std::string> Cells() {
        std::vector<std::string> shown;
        for (const auto& cell : dialog->CreatedCells()) {
            shown.push_back(Shown(*cell.Get()));
        }
        return shown;
    }

    PickCellPool<DailyResourceOfferRewardCell> pool;
    DailyResources1xOfferDialog* dialog = nullptr;
    DailyResources1xOfferPurchaseButton* buy = nullptr;
};

TEST_F(DailyOneXDialog, OpensWithTheGatherablePacksLargestFirstAndNothingToBuyBeforeAPick) {
    // The resources are named out of order on purpose for the check below: the cells follow the
    // amounts 300, 200, 150 and not this list.
    Gather({{"Plastic", 10}, {"Wood", 10}, {"Metal", 10}});
    Open();
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->selectResourcesInfo.Get()->GetText(), "SELECT_COUNT_RESOURCES_YOU_NEED 1");
    EXPECT_EQ(Cells(), (std::vector<std::string>{"Wood 300", "Metal 200", "Plastic 150"}));
    EXPECT_EQ(Shown(Large()), "+");
    EXPECT_FALSE(dialog->SelectedReward());

    engine::LogCapture log;
    // With no pick the click must end in the hint and leave the store's request list empty.
    buy->ClickPerformed();
    EXPECT_TRUE(offers.store.requested.empty()) << "no purchase before a pick";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SELECT_COUNT_RESOURCES_YOU_NEED 1"));
}

TEST_F(DailyOneXDialog, ASecondPickTakesTheLargeCellAndGivesTheFirstBackToItsCell) {
    Gather({{"Wood", 10}, {"Metal", 10}, {"Plastic", 10}});
    Open();
    Cell(0).HandleClick();  // Wood
    EXPECT_EQ(Shown(Large()), "Wood 300");
    EXPECT_EQ(Cells(), (std::vector<std::string>{"+", "Metal 200", "Plastic 150"}));
    // Metal replaces Wood without the large cell being emptied first. Wood returns to cell 0,
    // where it came from, and cell 1 becomes the empty one.
    Cell(1).HandleClick();  // then Metal
    EXPECT_EQ(Shown(Large()), "Metal 200");
    EXPECT_EQ(Cells(), (std::vector<std::string>{"Wood 300", "+", "Plastic 150"}));
    ASSERT_TRUE(dialog->SelectedReward());
    EXPECT_EQ(dialog->SelectedReward()->Key(), "Metal");
    EXPECT_TRUE(buy->IsEnabled());
    EXPECT_FALSE(Cell(1).itemWidget.Get()->infoText.Get()->Enabled())
        << "the picked pack's cell is greyed";

    buy->ClickPerformed();
    EXPECT_EQ(offers.store.requested,
              std::vector<StoreProductTypeId>{StoreProductTypeId::DailyResources1x});
}

TEST_F(DailyOneXDialog, TappingTheLargeCellReturnsItsPackAndAnEmptyOneShowsTheHint) {
    Gather({{"Wood", 10}, {"Metal", 10}});
    Open();
    Cell(1).HandleClick();
    // The pack goes back to cell 1, its own place, and the button is disabled again because
    // nothing is picked.
    Large().HandleClick();
    EXPECT_EQ(Shown(Large()), "+");
    EXPECT_EQ(Cells(), (std::vector<std::string>{"Wood 300", "Metal 200"}));
    EXPECT_FALSE(dialog->SelectedReward());
    EXPECT_FALSE(buy->IsEnabled());

    engine::LogCapture log;
    // The large cell is empty by now, so the same tap gives the hint and changes nothing.
    Large().HandleClick();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SELECT_RESOURCE_FROM_LIST"));
    EXPECT_EQ(Shown(Large()), "+");
}

TEST_F(DailyOneXDialog, AReopeningClearsThePickAndRebuildsTheCellsFromThePool) {
    Gather({{"Wood", 10}, {"Metal", 10}});
    Open();
    Cell(0).HandleClick();
    // The dialog is closed with a pick still in the large cell, so the reopening has something to
    // clear.
    dialog->Close();
    Open();
    EXPECT_FALSE(dialog->SelectedReward());
    EXPECT_EQ(Shown(Large()), "+");
    EXPECT_EQ(Cells(), (std::vector<std::string>{"Wood 300", "Metal 200"}));
    // The difference is the number of cells in use. Two openings with two packs each need four
    // cells, so a result of 4 would mean that the first two were never returned.
    EXPECT_EQ(pool.takes - pool.puts, 2) << "the first opening's cells went back";
}

}  // namespace daily_one
}  // namespace game::offers_test

namespace game::offers_test {
namespace offered_packs {

// A reward that is not a resource pack is never offered; the packs kept name their own places
// among the product's packs, which is what a purchase carries.
TEST_F(ResourceOfferRig, OnlyGatherableResourcePacksAreOfferedEachByItsOwnPlace) {
    // The product is copied before it is changed, so the shipped config stays as it was loaded.
    auto product =
        std::make_shared<StoreProductConfig>(*Product(StoreProductTypeId::DailyResources1x));
    RewardPack equipment;
    equipment.rewardType = RewardType::RandomEquipment;
    equipment.amount = 1;
    // Inserting at place 1 moves every later pack up by one. Wood keeps 0, Metal goes from 1 to 2
    // and Leather from 7 to 8, so an index counted over the resource packs alone would be wrong.
    product->rewardPacks.insert(product->rewardPacks.begin() + 1, equipment);
    Gather({{"Wood", 0}, {"Metal", 0}, {"Leather", 0}});
    std::vector<std::pair<int, std::string>> offered;
    for (const OfferedResourcePack& pack : GatherableResourcePacks(*product, offers.inventory)) {
        offered.emplace_back(pack.rewardIndex, pack.Key());
    }
    EXPECT_EQ(offered, (std::vector<std::pair<int, std::string>>{
                           {0, "Wood"}, {2, "Metal"}, {8, "Leather"}}));
    // With nothing gatherable the result is an empty list, even though the product still has its
    // packs.
    offers.inventory.gatherable.clear();
    EXPECT_TRUE(GatherableResourcePacks(*product, offers.inventory).empty());
}

}  // namespace offered_packs
}  // namespace game::offers_test

/*
 * Covers the dialog shown when coins or scrap run short, in two parts. The first checks how
 * amounts are written, on a bare dialog with no services. The second places it among a shop, an
 * inventory screen and an equipment preview and checks where each way out leads: the offers button
 * closes the screens underneath and opens the shop, while another close brings back the preview of
 * the piece. The shop's page depends on the purchase record in the save service, measured against
 * the configured limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "config/records/EquipmentConfigs.h"
#include "economy/ui/NotEnoughMaterialsDialog.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/shop/IShopDialog.h"
#include "items/equipment/EquipmentPreview.h"
#include "items/ui/EquipmentSlot.h"
#include "persistence/records/ShopSaveData.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/hud/CounterTapDialogs.h"

namespace game {
namespace {

// Uses the Setup without a piece, which needs no Construct call.
TEST(NotEnoughMaterialsDialogTest, EachAmountShowsHeldOverRequiredWithAShortfallInRed) {
    engine::World world;
    auto* dialog = world.CreateGameObject("Dialog")->AddComponent<NotEnoughMaterialsDialog>();
    dialog->coinsText = world.CreateGameObject("Coins")->AddComponent<engine::Text>();
    dialog->scrapText = world.CreateGameObject("Scrap")->AddComponent<engine::Text>();
    dialog->scrapImage = world.CreateGameObject("Icon")->AddComponent<engine::Image>();
    struct Case {
        int coins;
        int scrap;
        const char* coinsShown;
        const char* scrapShown;
    };
    // Just the held number turns red, and only when it is below the required one: 30 of 30 and 800
    // of 800 stay plain, 29 of 30 does not.
    const Case cases[] = {
        {500, 30, "<color=red>500</color>/800", "30/30"},
        {900, 29, "900/800", "<color=red>29</color>/30"},
        {800, 0, "800/800", "<color=red>0</color>/30"},
    };
    auto icon = std::make_shared<engine::Sprite>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coinsShown);
        dialog->Setup(c.coins, 800, icon, c.scrap, 30);
        EXPECT_EQ(dialog->coinsText->GetText(), c.coinsShown);
        EXPECT_EQ(dialog->scrapText->GetText(), c.scrapShown);
    }
    EXPECT_EQ(dialog->scrapImage->GetSprite(), icon);
    test_support::DestroyAllObjects(world);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class OffersShop final : public Dialog, public IShopDialog {
public:
    // Notes the group before opening. A plain Open leaves openedTo empty, which is how the tests
    // tell the two ways into the shop apart.
    void OpenTo(ShopGroupType group) override {
        openedTo = group;
        Open();
    }
    std::optional<ShopGroupType> openedTo;
};
// Needs its own type because the screens are named by dialog type id.
class OwnedItemsDialog final : public Dialog {};

// The dialog over the inventory, with the shop and the equipment preview it leaves for; the
// shop record and the shipped weekly purchase limit of 2 decide the shop's page.
class SeeOffers : public testing::UiFixture {
protected:
    // The first id is the shop and the second the inventory screen; swapping them would send the
    // offers button to the wrong dialog.
    SeeOffers() : screens{DialogTypeId::Of<OffersShop>(), DialogTypeId::Of<OwnedItemsDialog>()} {
        configs.service.Load();
        shop = &MakeDialog<OffersShop>("Shop", false, DialogType::Fullscreen);
        items = &MakeDialog<OwnedItemsDialog>("Inventory", false, DialogType::Fullscreen);
        preview = &UninjectedPreview();
        engine::GameObject& object = *scene.AddRect("Not enough").gameObject();
        object.AddComponent<engine::CanvasGroup>();
        dialog = object.AddComponent<NotEnoughMaterialsDialog>();
        dialog->seeOffersButton = scene.AddRect("See offers").gameObject()->AddComponent<Button>();
        dialog->Construct(saves, configs.service, scenes, screens);
        ui.Register(*dialog);
        object.SetActive(false);
        auto config = std::make_shared<EquipmentConfig>();
        config->Id = "rifle";
        // The config is put straight into the piece, so its id "rifle" needs no entry in the
        // shipped configuration.
        piece.cachedConfig = config;
        piece.quality = {ItemQuality::Epic, Grade::GradeII};
    }
    ~SeeOffers() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    // The preview without its item services: it shows what it is set up with, and no buttons.
    EquipmentPreview& UninjectedPreview() {
        // Kept in a variable until the function returns, so the preview is created, registered and
        // switched off while it is alive.
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject& object = *scene.AddRect("Preview").gameObject();
        object.AddComponent<engine::CanvasGroup>();
        auto* shown = object.AddComponent<EquipmentPreview>();
        ui.Register(*shown);
        object.SetActive(false);
        return *shown;
    }
    // The inventory opens first so that the dialog lies above it. Both amounts are short, 100 of
    // 800 coins and 0 of 30 scrap, and the piece is what a later close returns to.
    void OpenOverTheInventory() {
        items->Open();
        dialog->Setup(100, 800, nullptr, 0, 30, piece);
        dialog->Open();
    }

    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    test_support::FakeSceneService scenes;
    CounterTapDialogs screens;
    OffersShop* shop = nullptr;
    OwnedItemsDialog* items = nullptr;
    EquipmentPreview* preview = nullptr;
    NotEnoughMaterialsDialog* dialog = nullptr;
    Equipment piece;
};

TEST_F(SeeOffers, TheShopOpensOnTheWeeklyOffersUntilTheWeeklyScrapPackIsBoughtUpToItsLimit) {
    struct Case {
        int weeklyScrapBought;  // 0: no record
        bool weeklyPage;
    };
    // With a limit of 2, none and one bought still leave something to buy, so the weekly page
    // opens; at two it no longer does.
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.weeklyScrapBought);
        // The record is changed in place with no save call, so the dialog has to read this same
        // record from the service.
        auto record = saves.LoadData<ShopSaveData>();
        record->purchases.clear();
        if (c.weeklyScrapBought > 0) {
            ShopPurchaseInfo bought;
            bought.guid = "com.dunmarrow.game.weekly.scrap";
            bought.purchaseCount = c.weeklyScrapBought;
            record->purchases.push_back(bought);
        }
        // Clears the result of the previous pass, or an old group or a shop still open could
        // satisfy the checks below.
        shop->openedTo.reset();
        shop->Close();
        OpenOverTheInventory();

        dialog->seeOffersButton->OnClick.Raise();
        EXPECT_FALSE(dialog->IsActive());
        EXPECT_FALSE(items->IsActive());
        EXPECT_TRUE(shop->IsActive());
        // At the limit the shop still opens, only without a group.
        EXPECT_EQ(shop->openedTo.has_value(), c.weeklyPage);
        // Guards the dereference, since a failed EXPECT does not stop the test and the optional
        // may be empty.
        if (c.weeklyPage) {
            EXPECT_EQ(*shop->openedTo, ShopGroupType::WeeklyOffers);
        }
        EXPECT_FALSE(preview->IsActive());  // leaving for the shop does not go back
    }
}

TEST_F(SeeOffers, AnyOtherCloseGoesBackToThePiecesPreview) {
    OpenOverTheInventory();
    dialog->Close();
    EXPECT_TRUE(preview->IsActive());
    EXPECT_EQ(preview->ShownConfigId(), "rifle");
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(preview->ShownGrade(), (QualityGrade{ItemQuality::Epic, Grade::GradeII}));
    EXPECT_FALSE(shop->IsActive());
}

TEST_F(SeeOffers, ThePreviewComesBackFromTheSlotItWasShownFrom) {
    auto* slot = scene.AddRect("Worn weapon").gameObject()->AddComponent<EquipmentSlot>();
    items->Open();
    // Goes through the interface, whose Setup takes the two slots: the equipment slot first, then
    // the inventory slot, empty here. The preview must return both as they were given.
    static_cast<INotEnoughMaterialsDialog*>(dialog)->Setup(100, 800, nullptr, 0, 30, piece, slot,
                                                           nullptr);
    dialog->Open();
    dialog->Close();
    EXPECT_TRUE(preview->IsActive());
    EXPECT_EQ(preview->ShownConfigId(), "rifle");
    EXPECT_EQ(preview->TargetEquipmentSlot(), slot);
    EXPECT_EQ(preview->TargetInventorySlot(), nullptr);
}

}  // namespace
}  // namespace game

/*
 * Tests the dialogs that tell the player how many gems or coins are missing and lead on to the
 * shop. A dialog opens only once the server time has been received, and it may be given a parent
 * dialog. The get button closes the dialog and its parent, then opens the shop on the page for
 * that currency; with no shop registered it still closes both and logs a line.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "economy/ui/ShortageDialog.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/shop/IShopDialog.h"
#include "support/FakeTimeService.h"
#include "support/WorldFrames.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/hud/CounterTapDialogs.h"

namespace game {
namespace {

// The shop as the currency dialogs leave for it: the pages it was opened on.
class PagedShop final : public Dialog, public IShopDialog {
public:
    void OpenTo(ShopGroupType group) override {
        // Recorded before opening, so a test can check both the page asked for and that the shop
        // came up.
        pages.push_back(group);
        Open();
    }
    std::vector<ShopGroupType> pages;
};

// The two shortage dialogs over their own texts and buttons, registered with a UI manager that
// holds the shop, and a parent dialog to leave.
class ShortageDialogTest : public testing::UiFixture {
protected:
    ShortageDialogTest() {
        // A second coins dialog serves as the parent, since the tests only need one that can be
        // open behind another and be closed with it.
        parent = &Shortage<NotEnoughCoinsDialog>("Parent");
        gems = &Shortage<NotEnoughGemsDialog>("NotEnoughGemsDialog");
        coins = &Shortage<NotEnoughCoinsDialog>("NotEnoughCoinsDialog");
    }
    // Runs before the members are destroyed, so the dialogs go while the time service and the
    // screens they were constructed with still exist.
    ~ShortageDialogTest() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    // Made by hand: the fixture's container has no time service to give it.
    template <typename D>
    D& Shortage(const std::string& name) {
        engine::GameObject& object = *scene.AddRect(name).gameObject();
        object.AddComponent<engine::CanvasGroup>();
        D& dialog = *object.AddComponent<D>();
        dialog.dialogType = DialogType::Popup;
        dialog.missingAmount =
            scene.AddRect(name + "Missing").gameObject()->AddComponent<engine::Text>();
        dialog.getButton = scene.AddRect(name + "Get").gameObject()->AddComponent<Button>();
        dialog.closeButtonSecondary =
            scene.AddRect(name + "Close").gameObject()->AddComponent<Button>();
        dialog.Construct(time, screens);
        ui.Register(dialog);
        // Left inactive, so each test starts with the dialog closed and a later IsActive shows
        // that Open took effect.
        object.SetActive(false);
        return dialog;
    }
    // Called only by a test that needs a shop; the test of the missing shop relies on none being
    // registered.
    PagedShop& RegisterShop() {
        return MakeDialog<PagedShop>("Shop", false, DialogType::Fullscreen);
    }

    test_support::FakeTimeService time;
    // Names PagedShop as the shop's type, so the get button reaches the shop that RegisterShop
    // makes.
    CounterTapDialogs screens{DialogTypeId::Of<PagedShop>(), DialogTypeId::Of<Dialog>()};
    NotEnoughGemsDialog* gems = nullptr;
    NotEnoughCoinsDialog* coins = nullptr;
    NotEnoughCoinsDialog* parent = nullptr;
};

TEST_F(ShortageDialogTest, StaysClosedBeforeTheServerTimeAndShowsThePrettyAmountAfter) {
    time.serverTimeReceived = false;
    gems->Open(15000, nullptr);
    EXPECT_FALSE(gems->IsActive());
    time.serverTimeReceived = true;
    gems->Open(15000, nullptr);
    EXPECT_TRUE(gems->IsActive());
    EXPECT_EQ(gems->missingAmount->GetText(), "15.0K");
    // Opened again without closing first: the new amount has to replace 15.0K, and 999 is small
    // enough to be written in full.
    gems->Open(999, nullptr);
    EXPECT_EQ(gems->missingAmount->GetText(), "999");
}

TEST_F(ShortageDialogTest, TheGetButtonLeavesBothDialogsForTheCurrencysShopPage) {
    time.serverTimeReceived = true;
    PagedShop& shop = RegisterShop();
    for (auto [dialog, page] :
         {std::pair<ShortageDialog*, ShopGroupType>{gems, ShopGroupType::HardCurrency},
          {coins, ShopGroupType::SoftCurrency}}) {
        // Both passes share one shop, so the list is emptied to leave just the page that this pass
        // asks for.
        shop.pages.clear();
        parent->Open(10, nullptr);
        dialog->Open(5, parent);
        // Opening the second dialog must leave the parent open, or the check after the click could
        // not show that the button closed it.
        ASSERT_TRUE(parent->IsActive());
        dialog->getButton->OnClick.Raise();
        EXPECT_FALSE(dialog->IsActive());
        EXPECT_FALSE(parent->IsActive());
        EXPECT_EQ(shop.pages, std::vector<ShopGroupType>{page});
        EXPECT_TRUE(shop.IsActive());
    }
    gems->Open(5, nullptr);
    gems->closeButtonSecondary->OnClick.Raise();
    EXPECT_FALSE(gems->IsActive());
}

TEST_F(ShortageDialogTest, WithoutAShopTheGetButtonClosesBothAndSaysSo) {
    // Created before the click, so the line written when no shop is found is captured.
    engine::LogCapture log;
    time.serverTimeReceived = true;
    parent->Open(10, nullptr);
    gems->Open(5, parent);
    gems->getButton->OnClick.Raise();
    EXPECT_FALSE(gems->IsActive());
    EXPECT_FALSE(parent->IsActive());
    EXPECT_TRUE(log.Contains("the scene has no shop to open"));
}

}  // namespace
}  // namespace game

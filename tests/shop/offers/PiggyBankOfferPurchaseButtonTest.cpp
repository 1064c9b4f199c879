/*
 * Checks how the piggy bank purchase button handles a click when enabled and when disabled. The
 * rig sets up a real button with a fake store and UI manager; a click then shows its effect in the
 * click counter, the store's requests, the purchase in progress and the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/records/StoreProductConfig.h"
#include "engine/ui/UiTestScene.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferPurchaseButton.h"
#include "support/FakeLocalization.h"
#include "support/FakeStore.h"
#include "tests/nests/core/NestsCoreRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game::nests_test {
namespace piggy_button {

struct ButtonRig : NestsCoreRig {
    ButtonRig() {
        info = scene.GetWorld().CreateGameObject("Info")->AddComponent<InformationalDialog>();
        info->Construct(localization);
        ui.Register(*info);
        button =
            scene.GetWorld().CreateGameObject("Buy")->AddComponent<PiggyBankOfferPurchaseButton>();
        // The derived class has its own Construct, which hides the base one, so the base version
        // is called by its qualified name.
        button->OfferPurchaseButton::Construct(store, localization, ui);
        button->Construct(ui, core);
        auto product = std::make_shared<StoreProductConfig>();
        product->type = StoreProductTypeId::PiggyBank_01;
        button->Setup(product, {}, {});
        piggyBank.Initialize();
        button->SetPiggyBank(Nests().PiggyBanks.front());
        button->OnClick.Subscribe([this] { ++clicks; });
    }
    // Declared before the UI manager, which takes the scene's root canvas when it is constructed.
    engine::UiTestScene scene;
    game::testing::FakeUiManager ui{scene.RootCanvas()};
    test_support::FakeLocalization localization;
    test_support::FakeStore store;
    InformationalDialog* info = nullptr;
    PiggyBankOfferPurchaseButton* button = nullptr;
    int clicks = 0;
};

TEST(PiggyBankOfferPurchaseButton, ABankNotFullIsRefusedWithAMessageAndBoughtNot) {
    ButtonRig rig;
    // The bank itself isn't changed; the disabled state alone stands for one that isn't full. The
    // click is still handled, which is how the message comes up.
    rig.button->SetEnabled(false);
    rig.button->ClickPerformed();
    EXPECT_EQ(rig.clicks, 0);
    EXPECT_EQ(rig.piggyBank.GetPurchaseInProgressNumber(), 0);
    EXPECT_TRUE(rig.store.requested.empty());
    // The template's info texts are not here, so the dialog names the message it was given.
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "PIGGY_BANK_NOT_ENOUGH_MUTAGEN"));
}

TEST(PiggyBankOfferPurchaseButton, ABuyOfAFullBankRecordsTheBankBeingBought) {
    ButtonRig rig;
    rig.button->SetEnabled(true);
    rig.button->ClickPerformed();
    EXPECT_EQ(rig.clicks, 1);
    // The number is 0 while nothing is being bought, as the refused click shows, and 1 for this
    // first bank.
    EXPECT_EQ(rig.piggyBank.GetPurchaseInProgressNumber(), 1);
    EXPECT_EQ(rig.store.requested,
              std::vector<StoreProductTypeId>{StoreProductTypeId::PiggyBank_01});
    EXPECT_EQ(rig.stock.Amount("Mutagen"), 0) << "nothing paid before the store has a receipt";
}

}  // namespace piggy_button
}  // namespace game::nests_test

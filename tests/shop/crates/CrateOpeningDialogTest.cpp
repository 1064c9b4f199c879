#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "shop/crates/CrateAllItems.h"
#include "shop/crates/CrateOpeningDialog.h"
#include "shop/crates/CrateView.h"
#include "tests/shop/crates/CrateOpeningRig.h"

namespace game::crate_opening_test {
namespace dialog_runs {

using CrateReveals = CrateOpeningTest;
using CrateEnds = CrateOpeningTest;

// One item: no skip-all, the end screen as soon as it is revealed; a tap within the end's
// hold keeps the dialog, a tap after it closes it.
TEST_F(CrateReveals, OneItemEndsAtOnceAndATapAfterTheHoldCloses) {
    dialog->Open(Reward(), Pieces(1));
    EXPECT_TRUE(Open());
    EXPECT_FALSE(SkipAllShown());
    ASSERT_TRUE(RunUntil([&] { return dialog->IsShown(); }));
    EXPECT_TRUE(dialog->IsEnded());
    EXPECT_EQ(ContinueText(), "Tap to continue");
    scene.Run(0.3F);
    Tap();
    scene.Step();
    EXPECT_TRUE(Open()) << "a tap within the 0.5 s hold";
    scene.Run(0.75F);
    EXPECT_NEAR(ContinueAlpha(), 1.0F, 1e-3F) << "faded in after its 0.5 s wait";
    Tap();
    EXPECT_FALSE(Open());
}

// Untouched, each of ten items moves on 3 s after it is fully revealed; the grid then fills
// at one item per 0.1 s and the end screen stays.
TEST_F(CrateReveals, TenUntouchedItemsAdvanceEveryThreeSecondsAndTheEndStays) {
    dialog->Open(Reward(), Pieces(10));
    EXPECT_TRUE(SkipAllShown());
    ASSERT_TRUE(RunUntil([&] { return dialog->IsShown(); }));
    EXPECT_EQ(dialog->Queued(), 9U);
    scene.Run(2.9F);
    EXPECT_EQ(dialog->Queued(), 9U) << "still on the first item before 3 s";
    scene.Run(0.2F);
    EXPECT_EQ(dialog->Queued(), 8U);
    ASSERT_TRUE(RunUntil([&] { return !dialog->crateOpening.Get()->ActiveSelf(); }, 40.0F));
    EXPECT_TRUE(dialog->IsEnded());
    scene.Run(0.45F);
    EXPECT_EQ(GridShown(), 5) << "one item per 0.1 s";
    EXPECT_EQ(sounds.Plays("crateItemPopulate"), 5);
    scene.Run(0.6F);
    EXPECT_EQ(GridShown(), 10);
    EXPECT_EQ(ContinueText(), "Tap to continue");
    scene.Run(10.0F);
    EXPECT_TRUE(Open()) << "the end screen never closes by itself";
}

// A tap during a reveal completes it; a second within the hold (0.15 s, 0.3 s for an R-grade
// item) does nothing, the next one shows the following item.
TEST_F(CrateReveals, ATapCompletesARevealAndTheHoldIgnoresTheNextTap) {
    struct Case {
        ItemQuality quality;
        float hold;
    };
    for (const Case& c :
         std::vector<Case>{{ItemQuality::Common, CrateOpeningDialog::kRegularHold},
                           {ItemQuality::R_Grade_Epic, CrateOpeningDialog::kSpecialHold}}) {
        SCOPED_TRACE(static_cast<int>(c.quality));
        dialog->delay = {1.0F, 1.0F, 1.0F};
        dialog->Open(Reward(), Pieces(3, c.quality));
        ASSERT_TRUE(RunUntil([&] { return dialog->CurrentCrate()->IsOpened(); }));
        scene.Step();
        EXPECT_FALSE(dialog->IsShown()) << "its effect delay runs";
        Tap();
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_TRUE(dialog->itemQuality.Get()->gameObject()->ActiveSelf());
        scene.Run(c.hold - 0.08F);
        Tap();
        EXPECT_EQ(dialog->Queued(), 2U) << "within the hold";
        scene.Run(0.12F);
        Tap();
        EXPECT_EQ(dialog->Queued(), 1U);
        EXPECT_FALSE(dialog->IsShown());
    }
}

// Before the crate has opened a tap skips its opening and starts the first item.
TEST_F(CrateReveals, ATapBeforeTheCrateOpenedSkipsItsOpening) {
    factory.openSeconds = 5.0F;
    dialog->Open(Reward(), Pieces(2));
    scene.Run(0.2F);
    ASSERT_FALSE(dialog->CurrentCrate()->IsOpened());
    Tap();
    EXPECT_TRUE(dialog->CurrentCrate()->IsOpened());
    EXPECT_EQ(dialog->Queued(), 1U);
    EXPECT_EQ(dialog->CurrentCrate()->transform()->Parent(),
              dialog->crateHolder.Get()->transform());
}

// Skip-all during the reveal fills the grid at once and shows the end without the fade.
TEST_F(CrateEnds, SkipAllFillsTheGridAtOnceWithoutTheFade) {
    dialog->Open(Reward(), Pieces(5));
    ASSERT_TRUE(RunUntil([&] { return dialog->CurrentCrate()->IsOpened(); }));
    dialog->skipAllButton.Get()->ForceClick();
    EXPECT_EQ(GridShown(), 5);
    EXPECT_TRUE(dialog->IsEnded());
    EXPECT_FALSE(SkipAllShown());
    EXPECT_FLOAT_EQ(ContinueAlpha(), 1.0F);
    Tap();
    EXPECT_FALSE(Open());
}

// A reward ends on the continue text with the next button, a shop crate on the end buttons
// (the open-again button set up with its purchase); a grid skipped while it fills still gets
// there.
TEST_F(CrateEnds, ARewardEndsOnTheContinueTextAShopCrateOnTheOpenAgainButton) {
    struct Case {
        std::string name;
        bool bought;
        bool skipTheFill;
    };
    for (const Case& c : std::vector<Case>{{"reward", false, false},
                                           {"shop", true, false},
                                           {"reward, fill skipped", false, true},
                                           {"shop, fill skipped", true, true}}) {
        SCOPED_TRACE(c.name);
        shop.SetAmount("currency_key_gold", 2);
        dialog->Open(c.bought ? Bought(PaymentTypeId::GoldKey, 3, 3) : Reward(), Pieces(3));
        ASSERT_TRUE(RunUntil([&] { return !dialog->crateOpening.Get()->ActiveSelf(); }, 20.0F));
        if (c.skipTheFill) {
            Tap();
            EXPECT_EQ(GridShown(), 3);
        } else {
            scene.Run(1.5F);
        }
        EXPECT_EQ(EndButtonsShown(), c.bought);
        EXPECT_EQ(ContinueText(), c.bought ? "" : "Tap to continue");
        if (c.bought) {
            EXPECT_EQ(dialog->openAgainButton.Get()->priceText.Get()->GetText(), "2/3");
        }
        dialog->Close();
        dialog->continueText.Get()->SetText("");
    }
}

// Bad crates still end: one of no items on its end screen, one without a view reveals its
// items without it, an item of no known configuration is left out; each is logged but the
// empty one.
TEST_F(CrateEnds, BadCratesStillEndAndTheirFaultsAreLogged) {
    struct Case {
        std::string name;
        bool view;
        std::vector<std::shared_ptr<IItem>> items;
        std::string logged;
        int revealed;
        bool loadFails = false;
    };
    auto unknown = std::make_shared<Equipment>("lost", "NoSuchShirt", QualityGrade{}, true, 1);
    const std::vector<Case> cases = {
        {"no items", true, {}, "", 0},
        {"no view", false, Pieces(1), "has no crate view", 1},
        {"model not loaded", true, Pieces(1), "could not be loaded (no crate template)", 1, true},
        {"unknown item",
         true,
         {unknown, Piece("kept", ItemQuality::Fine)},
         "(lost) is left out",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        factory.makesViews = c.view;
        factory.loadFails = c.loadFails;
        dialog->Open(Reward(), c.items);
        ASSERT_TRUE(RunUntil([&] { return dialog->IsEnded(); }));
        EXPECT_EQ(dialog->itemName.Get()->gameObject()->ActiveSelf(), c.revealed > 0);
        EXPECT_FALSE(SkipAllShown());
        if (c.logged.empty()) {
            EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[Crates]"));
        } else {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        }
        scene.Run(0.6F);
        Tap();
        EXPECT_FALSE(Open()) << "closed by a tap";
    }
}

}  // namespace dialog_runs
}  // namespace game::crate_opening_test

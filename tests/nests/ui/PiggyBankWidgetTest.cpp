/*
 * Checks a piggy-bank card in its two states, filling and full. For each case a card is put
 * together from plain objects, constructed over the nests core and configuration, and set up with
 * one bank's data.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "nests/ui/PiggyBankWidget.h"
#include "tests/nests/core/NestsCoreRig.h"
#include "ui/controls/ProgressBar.h"

namespace game::nests_test {
namespace piggy_card {

// One bank and what its card should show, with `bar` as the filled fraction from 0 to 1.
struct CardCase {
    int number;
    int collected;
    bool full;
    const char* progress;
    float bar;
};

// Bank 1 holds 2400, every later bank 5000, with the built-in balance.
TEST(PiggyBankCard, ShowsTheFillOfItsBankOrItsFullState) {
    // Bank 1 with 2400 of 2400 is full, a bar of 1. Bank 2 with 600 of 5000 gives 600 / 5000 =
    // 0.12 and stays in the filling state.
    for (const CardCase& c :
         {CardCase{1, 2400, true, "2400/2400", 1.0F}, CardCase{2, 600, false, "600/5000", 0.12F}}) {
        // A new rig per case, so no state of the first card reaches the second.
        NestsCoreRig rig;
        auto Object = [&rig](const char* name) { return rig.world.CreateGameObject(name); };
        auto* card = Object("Card")->AddComponent<PiggyBankWidget>();
        card->progressText = Object("Progress")->AddComponent<engine::Text>();
        card->bonusPercentText = Object("Bonus")->AddComponent<engine::Text>();
        card->progressBar = Object("Bar")->AddComponent<ProgressBar>();
        card->fullLabel = Object("Full");
        card->fullPiggyBankIcon = Object("FullIcon");
        card->piggyBankIcon = Object("Icon");
        card->progressBarHolder = Object("BarHolder");
        card->Construct(rig.core, rig.configs.service);
        ZombieNestsPiggyBankData bank;
        bank.number = c.number;
        bank.collectedMutagen = c.collected;

        card->Setup(bank);

        EXPECT_EQ(card->fullLabel.Get()->ActiveSelf(), c.full) << c.progress;
        EXPECT_EQ(card->fullPiggyBankIcon.Get()->ActiveSelf(), c.full) << c.progress;
        // The filling icon and the bar's holder are the opposite of the full label and icon, so
        // one set is shown at a time.
        EXPECT_EQ(card->piggyBankIcon.Get()->ActiveSelf(), !c.full) << c.progress;
        EXPECT_EQ(card->progressBarHolder.Get()->ActiveSelf(), !c.full) << c.progress;
        EXPECT_EQ(card->progressText.Get()->GetText(), c.progress);
        EXPECT_FLOAT_EQ(card->progressBar.Get()->Value(), c.bar) << c.progress;
        EXPECT_EQ(card->bonusPercentText.Get()->GetText(), "+15%");
    }
}

}  // namespace piggy_card
}  // namespace game::nests_test

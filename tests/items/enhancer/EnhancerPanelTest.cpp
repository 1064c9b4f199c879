/*
 * Drives the enhancer dialog through its buttons and checks what its panels then show: costs, the
 * maximum notice, the gain in combat power and the get-more dialog. The tests first set the stock,
 * the rarities or the balance in the rig, because the panels are read only after the dialog has
 * been opened on that state. Most go through ShowTrinket, which opens the dialog and selects one
 * slot. The scene is then run for a short time before anything is read, and a loop that reopens
 * the dialog closes it and runs the scene again first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "items/enhancer/TrinketBonusWidget.h"
#include "items/enhancer/TrinketsCostWidget.h"
#include "persistence/records/ItemRecords.h"
#include "tests/items/enhancer/EnhancerFixture.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"

namespace enhancer_test {
namespace {

class EnhancerPanelTest : public EnhancerFixture {
protected:
    // The rarity is written before the dialog opens, so the panel is built from it. The click then
    // selects the slot and the 0.1 seconds let the panel fill.
    void ShowTrinket(TrinketType type, TrinketsRarity rarity) {
        rig.Trinket(type).rarity = rarity;
        OpenDialog();
        Slot(type).button.Get()->ForceClick();
        scene.Run(0.1f);
    }
    // True only for a part that is both assigned and switched on, so an unassigned reference reads
    // as hidden instead of crashing the test.
    bool Active(const engine::Ref<engine::GameObject>& part) const {
        return part.Get() != nullptr && part.Get()->ActiveSelf();
    }
};

TEST_F(EnhancerPanelTest, TheStepToBlue3CostsOnlyDogTagInGreenOnceItIsHeld) {
    struct Case {
        int held;
        std::string text;
    };
    for (const Case& c :
         {Case{19, "<color=red>19</color> / 20"}, Case{20, "<color=green>20</color> / 20"}}) {
        SCOPED_TRACE(c.held);
        // Only the difference to the present stock is given, so the second pass adds 20 - 19 = 1
        // and the count lands exactly on the price.
        rig.Give("DogTag", c.held - rig.Held("DogTag"));
        ShowTrinket(TrinketType::Lighter, TrinketsRarity::Blue_2);
        // Has to be an assertion, since the next line indexes the first widget. A size of one also
        // proves that this step asks for no second resource.
        ASSERT_EQ(trinketPanel->CostWidgets().size(), 1u);
        EXPECT_EQ(TextOf(trinketPanel->CostWidgets()[0]->costText), c.text);
        EXPECT_TRUE(Shown(trinketPanel->enhanceButton.Get()));
        EXPECT_FALSE(Active(trinketPanel->maxLevelText));
        dialog->Close();
        // Gives the closing dialog time to finish before the next pass opens it again.
        scene.Run(0.5f);
    }
}

TEST_F(EnhancerPanelTest, AtTheTopRarityThePanelShowsTheMaximumAndNoPriceOrGain) {
    ShowTrinket(TrinketType::Snack, TrinketsRarity::Gold_T2_3);
    EXPECT_TRUE(trinketPanel->CostWidgets().empty());
    EXPECT_FALSE(Shown(trinketPanel->enhanceButton.Get()));
    EXPECT_FALSE(Active(trinketPanel->costsHeader));
    EXPECT_TRUE(Active(trinketPanel->maxLevelText));
    ASSERT_EQ(trinketPanel->BonusWidgets().size(), 1u);
    // The bonus row itself stays at the top rarity; only its part for the next value is hidden.
    // The combat power widget below follows the same rule.
    EXPECT_FALSE(Active(trinketPanel->BonusWidgets()[0]->nextValueHolder));
    EXPECT_FALSE(Active(trinketPanel->trinketsCPWidget.Get()->nextValueHolder));
    EXPECT_EQ(TextOf(trinketPanel->trinketsCPWidget.Get()->currentValueText), "1500");
}

TEST_F(EnhancerPanelTest, ARefusedUpgradeOpensGetMoreForTheFirstMissingResource) {
    struct Case {
        const char* name;
        TrinketsRarity rarity;
        std::string key;
        std::string progress;
        float bar;
        bool challenges;
        bool encounters;
    };
    // Against a price of 100 this leaves the ammo short and fills the bar to 30 / 100 = 0.3. The
    // dog tag case holds none of its 20, so its bar stays at 0.
    rig.Give("Ammo", 30);
    for (const Case& c : {Case{"ammo", TrinketsRarity::None, "Ammo", "<color=red>30</color> / 100",
                               0.3f, true, false},
                          Case{"dog tags", TrinketsRarity::Blue_2, "DogTag",
                               "<color=red>0</color> / 20", 0.0f, false, true}}) {
        SCOPED_TRACE(c.name);
        ShowTrinket(TrinketType::Compass, c.rarity);
        trinketPanel->enhanceButton.Get()->ForceClick();
        EXPECT_EQ(rig.Trinket(TrinketType::Compass).rarity, c.rarity) << "nothing bought";
        ASSERT_TRUE(getMore->gameObject()->ActiveSelf());
        EXPECT_EQ(TextOf(getMore->progressText), c.progress);
        EXPECT_NEAR(getMore->progressBar.Get()->Value(), c.bar, 1e-4f);
        // The parent is checked because the whole block around the button is switched, and the
        // button's own flag would not show that.
        EXPECT_EQ(
            getMore->challengesButton.Get()->transform()->Parent()->gameObject()->ActiveSelf(),
            c.challenges);
        EXPECT_EQ(
            getMore->encountersButton.Get()->transform()->Parent()->gameObject()->ActiveSelf(),
            c.encounters);
        getMore->Close();
        dialog->Close();
        scene.Run(0.5f);
    }
}

TEST_F(EnhancerPanelTest, ACharmsGainIsTheCombatPowerItsNextLevelAdds) {
    // Set before the dialog opens, so the shown gain uses it. The expected +30 equals 10 attack at
    // 3 power a point, and 10 is one percent of the 1000 attack set below.
    rig.configs.remote.config.combatBalance.cpPerAtk = 3;
    calculators.attack = 1000;
    OpenDialog();
    dialog->OpenCharmsPage();
    scene.Run(0.1f);
    TrinketsCPWidget& power = *charmPanel->trinketsCPWidget.Get();
    EXPECT_TRUE(Active(power.nextValueHolder));
    EXPECT_EQ(TextOf(power.nextValueText), "+30");
}

TEST_F(EnhancerPanelTest, AQuickReselectLeavesOnlyTheLatestCells) {
    rig.Trinket(TrinketType::Compass).rarity = TrinketsRarity::Blue_2;
    rig.Trinket(TrinketType::Rope).rarity = TrinketsRarity::None;
    // Holding the pool before opening keeps the first selection's takes pending, so the click on
    // Rope arrives while they are still under way. Release then completes both sets together, and
    // the stale ones must not end up in the panel.
    pool.hold = true;
    OpenDialog();
    Slot(TrinketType::Rope).button.Get()->ForceClick();
    pool.Release();
    scene.Run(0.1f);
    EXPECT_EQ(trinketPanel->Type(), TrinketType::Rope);
    ASSERT_EQ(trinketPanel->CostWidgets().size(), 2u) << "Ammo and Battery of the first step";
    for (TrinketsCostWidget* cell : trinketPanel->CostWidgets()) {
        // A price of 20 marks the Compass step from Blue_2, so finding it here would mean a cell
        // of the earlier selection survived.
        EXPECT_EQ(TextOf(cell->costText).find("/ 20"), std::string::npos)
            << "no Compass cell left: " << TextOf(cell->costText);
    }
    EXPECT_EQ(trinketPanel->BonusWidgets().size(), 1u);
    EXPECT_FALSE(pool.put.empty()) << "the stale takes went back to the pool";
}

}  // namespace
}  // namespace enhancer_test

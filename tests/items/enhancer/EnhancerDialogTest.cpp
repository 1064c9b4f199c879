/*
 * Works the enhancer dialog as a player would, through slots, tabs, charms and the guide, and
 * checks what its widgets show against the player's items. Tests that need special items or locks
 * set them on the rig or the unlocks before OpenDialog, so that the dialog is filled from them.
 * Steps that need time are followed by scene.Run before the result is read. The two flash tests
 * call the animations directly and never open the dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/records/ItemRecords.h"
#include "tests/items/enhancer/EnhancerFixture.h"
#include "ui/core/Button.h"

namespace enhancer_test {
namespace {

class EnhancerDialogTest : public EnhancerFixture {
protected:
    // Returns a reference into the rig's own data, so writing through it changes what the dialog
    // will read. A negative index turns into a huge size_t, so at refuses it just like one past
    // the end.
    CharmData& Charm(TrinketType type, int index) {
        return rig.Trinket(type).charms.at(static_cast<std::size_t>(index));
    }
};

TEST_F(EnhancerDialogTest, FirstOpensOnTheTrinketPageWithCompassAndTheGuideWhilePaused) {
    OpenDialog();
    EXPECT_EQ(dialog->CurrentPage(), EnhancerDialog::Page::Enhancement);
    EXPECT_EQ(dialog->SelectedTrinket(), TrinketType::Compass);
    EXPECT_TRUE(Shown(Slot(TrinketType::Compass).selectedIcon.Get()));
    EXPECT_FALSE(Shown(Slot(TrinketType::Rope).selectedIcon.Get()));
    EXPECT_TRUE(Shown(dialog->guideButton.Get()));
    EXPECT_EQ(TextOf(trinketPanel->headerText), "COMPASS");
    EXPECT_TRUE(clock.paused);
    dialog->Close();
    scene.Run(0.5f);
    EXPECT_FALSE(clock.paused);
}

TEST_F(EnhancerDialogTest, ReopensOnTheCharmPageWithTheSameTrinketAndSlot) {
    OpenDialog();
    // Trinket, tab and charm are all moved off their defaults, so finding them again after the
    // reopening shows that they were kept and not set anew.
    Slot(TrinketType::Lighter).button.Get()->ForceClick();
    tabs->rightButton.Get()->ForceClick();
    charmSlots->charmWidgets[2].Get()->OnSelect();
    dialog->Close();
    scene.Run(0.5f);
    OpenDialog();
    EXPECT_EQ(dialog->CurrentPage(), EnhancerDialog::Page::Charms);
    EXPECT_EQ(tabs->CurrentTab(), TabType::Right);
    EXPECT_EQ(dialog->SelectedTrinket(), TrinketType::Lighter);
    EXPECT_EQ(charmPage->CharmIndex(), 2);
    EXPECT_EQ(charmPanel->CharmIndex(), 2);
    EXPECT_TRUE(Shown(charmSlots->charmWidgets[2].Get()->selectedImage.Get()));
    EXPECT_FALSE(Shown(dialog->guideButton.Get()));
    EXPECT_TRUE(slots->IsCharmsSelected());
}

TEST_F(EnhancerDialogTest, ASmallCharmOnTheTrinketPageOpensTheCharmPageWithItSelected) {
    Charm(TrinketType::Bottle, 1).level = 2;
    OpenDialog();
    // This is the small row inside the trinket's slot, a different widget from charmSlots on the
    // charm page. The tap goes to the small row and the level is read from the large one, so the
    // choice has to cross between pages.
    CharmsSlotsWidget& small = *Slot(TrinketType::Bottle).charmSlots.Get();
    small.charmWidgets[1].Get()->OnSelect();
    EXPECT_EQ(dialog->CurrentPage(), EnhancerDialog::Page::Charms);
    EXPECT_EQ(dialog->SelectedTrinket(), TrinketType::Bottle);
    EXPECT_EQ(charmPage->CharmIndex(), 1);
    EXPECT_EQ(TextOf(charmPanel->headerText), "BOTTLE");
    EXPECT_EQ(TextOf(charmSlots->charmWidgets[1].Get()->levelText), "LVL 2");
}

TEST_F(EnhancerDialogTest, LockedCharmsLockTheRightTabAndIgnoreCharmTaps) {
    unlocks.locked.insert(FeatureTypeId::Charms);
    OpenDialog();
    EXPECT_EQ(tabs->State(TabType::Right).message, "CHARM_LOCKED");
    EXPECT_TRUE(tabs->State(TabType::Right).isLocked);
    tabs->rightButton.Get()->ForceClick();
    // The tab and the small charm are two ways to the charm page, and the lock has to stop both.
    // The tap on Rope must not move the trinket selection either.
    Slot(TrinketType::Rope).charmSlots.Get()->charmWidgets[0].Get()->OnSelect();
    EXPECT_EQ(dialog->CurrentPage(), EnhancerDialog::Page::Enhancement);
    EXPECT_EQ(dialog->SelectedTrinket(), TrinketType::Compass);
    unlocks.locked.clear();
    dialog->Close();
    scene.Run(0.5f);
    OpenDialog();
    EXPECT_FALSE(tabs->State(TabType::Right).isLocked) << "unlocked at the next opening";
}

TEST_F(EnhancerDialogTest, AnUpgradeRefreshesBothTabDots) {
    rig.Give("Ammo", 100);
    rig.Give("Battery", 10);
    rig.Give("CharmBook", 5);
    rig.Give("CharmPowder", 3);
    OpenDialog();
    EXPECT_TRUE(Shown(tabs->leftNotification.Get()));
    EXPECT_TRUE(Shown(tabs->rightNotification.Get()));
    const int ammo = rig.Held("Ammo");
    trinketPanel->enhanceButton.Get()->ForceClick();
    scene.Run(0.1f);
    EXPECT_EQ(rig.Trinket(TrinketType::Compass).rarity, TrinketsRarity::Green);
    EXPECT_LT(rig.Held("Ammo"), ammo) << "the price was spent";
    // The dots are compared with the services' answers and not with fixed values, so the check
    // holds whether or not the remaining stock pays for another upgrade.
    EXPECT_EQ(Shown(tabs->leftNotification.Get()), rig.trinketsUpgrade.IsAnyTrinketCanBeUpgraded());
    EXPECT_EQ(Shown(tabs->rightNotification.Get()), rig.charmsUpgrade.IsAnyCharmCanBeUpgraded());
    EXPECT_EQ(sounds.Plays("enhance"), 1);
}

TEST_F(EnhancerDialogTest, ATrinketAtNoneShowsNoHolderOrStarsAFaintPreviewAndStaysSelectable) {
    rig.Trinket(TrinketType::Medkit).rarity = TrinketsRarity::None;
    rig.Trinket(TrinketType::Compass).rarity = TrinketsRarity::Blue_2;
    OpenDialog();
    TrinketItemWidget& medkit = Slot(TrinketType::Medkit);
    EXPECT_FALSE(medkit.itemHolder.Get()->ActiveSelf());
    for (const auto& star : medkit.stars) {
        EXPECT_FALSE(Shown(star.Get()));
    }
    EXPECT_EQ(slots->preview.Get()->GetColor().a, 1.0f) << "Compass is owned";
    medkit.button.Get()->ForceClick();
    EXPECT_EQ(dialog->SelectedTrinket(), TrinketType::Medkit);
    EXPECT_EQ(slots->preview.Get()->GetColor().a, 0.25f);
    TrinketItemWidget& compass = Slot(TrinketType::Compass);
    EXPECT_TRUE(compass.itemHolder.Get()->ActiveSelf());
    // Star indexes start at 0, so two stars means that 0 and 1 are lit and 2 is dark.
    EXPECT_TRUE(Shown(compass.stars[1].Get()));
    EXPECT_FALSE(Shown(compass.stars[2].Get())) << "Blue_2 has two stars";
}

// A charm with looks starting at levels 0, 5 and 10.
CharmConfig ThreeShapes() {
    CharmConfig charm;
    charm.bonuses = {PlayerStatTypeId::ATK};
    for (int level : {0, 5, 10}) {
        CharmShape shape;
        shape.level = level;
        shape.icon = "charm-" + std::to_string(level);
        charm.shapes.push_back(shape);
    }
    return charm;
}

TEST_F(EnhancerDialogTest, ACharmShowsTheShapeOfItsLevelAndFlashesOnlyWhereALookStarts) {
    const CharmConfig charm = ThreeShapes();
    CharmWidget& widget = *charmSlots->charmWidgets[0].Get();
    // The request holds the address of charm, so the config has to live as long as the widget uses
    // it. Level 5 is exactly where the second shape starts, so charm-5 is expected and not
    // charm-0.
    widget.Setup(CharmRequest{TrinketType::Compass, &charm, 5, 0});
    ASSERT_TRUE(Shown(widget.icon.Get()));
    EXPECT_EQ(widget.icon.Get()->GetSprite()->name, "charm-5");
    EXPECT_EQ(TextOf(widget.levelText), "LVL 5");
    // The config does have a shape for level 0, yet the icon and the level text must both be
    // hidden.
    widget.Setup(CharmRequest{TrinketType::Compass, &charm, 0, 0});
    EXPECT_FALSE(Shown(widget.icon.Get())) << "level 0 is an empty slot";
    EXPECT_FALSE(Shown(widget.levelText.Get()));

    struct Step {
        int level;
        int flashes;
    };
    // One animation object takes all the steps, so Flashes is a running count: 5 starts a look and
    // gives 1, 6 stays within it and leaves 1, and 10 starts the next and gives 2.
    CharmsAnimations& played = *charmAnimations[0];
    for (const Step& step : {Step{5, 1}, Step{6, 1}, Step{10, 2}}) {
        played.OnUpgrade(&charm, step.level);
        EXPECT_EQ(played.Flashes(), step.flashes) << "to level " << step.level;
    }
}

TEST_F(EnhancerDialogTest, ATrinketFlashesOnlyWhereANewColourStarts) {
    struct Step {
        TrinketsRarity rarity;
        int flashes;
    };
    // The count runs on here too: the three purple rarities share one colour and leave it at 1,
    // and Gold brings it to 2.
    for (const Step& step : {Step{TrinketsRarity::Purple, 1}, Step{TrinketsRarity::Purple_1, 1},
                             Step{TrinketsRarity::Purple_T1, 1}, Step{TrinketsRarity::Gold, 2}}) {
        trinketAnimations->OnUpgrade(&Slot(TrinketType::Rope), TrinketType::Rope, step.rarity);
        EXPECT_EQ(trinketAnimations->Flashes(), step.flashes)
            << "to rarity " << static_cast<int>(step.rarity);
    }
}

TEST_F(EnhancerDialogTest, TheGuideBuildsItsRowsOnceAndShowsEachTrinketAgainstThePlayers) {
    rig.Trinket(TrinketType::Rope).rarity = TrinketsRarity::Blue_1;
    OpenDialog();
    dialog->guideButton.Get()->ForceClick();
    scene.Run(0.1f);
    dialog->guideButton.Get()->ForceClick();
    scene.Run(0.1f);
    // The pool notes each path it is asked for, including the bonus and cost cells. Leaving those
    // out keeps the guide rows; had the second click built them again, the count would be 52.
    const auto rows = std::count_if(pool.taken.begin(), pool.taken.end(), [](const std::string& p) {
        return p.find("Bonus") == std::string::npos && p.find("Cost") == std::string::npos;
    });
    EXPECT_EQ(rows, 26) << "built once";
    EXPECT_TRUE(guide->gameObject()->ActiveSelf());
    const auto rope = [&](TrinketsRarity rarity) -> TrinketsPreviewWidget& {
        // None has no row, so the row of a rarity is its value less one. Cell 1 is the rope's, by
        // the order of kTrinketTypes in which the fixture makes the cells.
        TrinketsGridWidget* row = guide->Rows()[static_cast<std::size_t>(rarity) - 1];
        return *row->previewWidgets[1].Get();
    };
    EXPECT_EQ(TextOf(guide->Rows()[12]->headerText), "PURPLE_T1_2");
    // With the player at Blue_1, the row of that rarity glows, the one above is locked and tinted
    // with dimmed stars, and the one below is neither locked nor dimmed.
    TrinketsPreviewWidget& at = rope(TrinketsRarity::Blue_1);
    EXPECT_TRUE(Shown(at.glowIcon.Get()));
    EXPECT_FALSE(Shown(at.lockIcon.Get()));
    TrinketsPreviewWidget& above = rope(TrinketsRarity::Blue_2);
    EXPECT_TRUE(Shown(above.lockIcon.Get()));
    EXPECT_TRUE(Shown(above.tintIcon.Get()));
    EXPECT_FALSE(Shown(above.glowIcon.Get()));
    EXPECT_NEAR(above.stars[0].Get()->GetColor().r, 0.43f, 1e-4f);
    TrinketsPreviewWidget& below = rope(TrinketsRarity::Green_1);
    EXPECT_FALSE(Shown(below.lockIcon.Get()));
    EXPECT_EQ(below.stars[0].Get()->GetColor().r, 1.0f);
    guide->closeButton.Get()->ForceClick();
    EXPECT_FALSE(guide->gameObject()->ActiveSelf());
}

TEST_F(EnhancerDialogTest, BadInputIsRefusedWithALogNamingIt) {
    OpenDialog();
    dialog->OpenCharmsPage();
    // The valid indexes are 0 to 2, so 3 is the first one past the end and -1 the first before the
    // start.
    charmPage->SelectCharm(TrinketType::Rope, 3);
    charmPanel->Setup(TrinketType::Rope, -1);
    EXPECT_EQ(charmPage->CharmIndex(), 0) << "the selection stays";
    EXPECT_EQ(charmPanel->CharmIndex(), 0);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "Charm index 3 is outside 0 to 2"));
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "Charm index -1 is outside 0 to 2"));

    // A guide row whose template does not load is left out.
    const ScenePool::Make make = pool.make;
    int takes = 0;
    pool.make = [&](const std::string& path) -> engine::Component* {
        const bool row = path.find("Preview") != std::string::npos;
        // The count rises for row paths only, because && skips its right side for the others. Rows
        // 1 and 2 are made as usual, row 3 gets null, and later ones go to the saved maker again.
        return row && ++takes == 3 ? nullptr : make(path);
    };
    guide->Open().Forget();
    scene.Run(0.1f);
    // The failed row keeps its place as a null entry, so the rows after it stay at the index their
    // rarity gives.
    EXPECT_EQ(guide->Rows()[2], nullptr);
    EXPECT_NE(guide->Rows()[3], nullptr);
    EXPECT_TRUE(
        rig.log.Contains(engine::LogLevel::Error, "The guide row of BLUE could not be loaded"));
}

}  // namespace
}  // namespace enhancer_test

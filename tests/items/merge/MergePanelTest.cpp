/*
 * Drives the merge panel with simulated taps and frame steps, then checks the grid order, the
 * merge slots, the label, the buttons, the sounds and the inventory. A test stocks the inventory,
 * sets merge rules where the defaults do not fit, opens the panel with Setup and picks pieces. A
 * picked piece flies to its merge slot for a moment: Place waits for the landing, while a bare Tap
 * leaves the piece in the air. The first pick becomes the target and later picks become its
 * ingredients.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/records/MergeRulesConfig.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/equipment/MergeBuilder.h"
#include "items/merge/MergeGridSlot.h"
#include "items/merge/MergeSlot.h"
#include "items/merge/MergeStatsWidget.h"
#include "items/ui/ItemPreview.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "tests/items/merge/MergeScreenFixture.h"
#include "ui/core/Button.h"

namespace merge_panel_test {

using namespace crafting_test;
using merge_test::MergeScreenFixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr game::QualityGrade kLegendary{game::ItemQuality::Legendary, game::Grade::GradeI};
constexpr game::QualityGrade kRLegendary{game::ItemQuality::R_Grade_Legendary, game::Grade::GradeI};
constexpr game::QualityGrade kEpic{game::ItemQuality::Epic, game::Grade::GradeI};

class MergePanelTest : public MergeScreenFixture {
protected:
    // The memory size is set through a static call and outlives the test that sets it, so it is
    // put back here before the next test runs.
    ~MergePanelTest() override { engine::GraphicsDevice::ResetForTests(); }

    // Ids count up from 1, so GiveShirts(3) gives shirt-1, shirt-2 and shirt-3, each at level 1. A
    // second call with the same prefix repeats those ids.
    void GiveShirts(int count, QualityGrade quality = kCommon,
                    const std::string& prefix = "shirt-") {
        for (int n = 1; n <= count; ++n) {
            crafting.Give(prefix + std::to_string(n), kShirt, quality, 1);
        }
    }
    // Picks and lets the piece land in its merge slot.
    void Place(const std::string& idOrKey) {
        Tap(idOrKey);
        // A tap made while a piece is still flying is ignored, so without this wait the second of
        // two picks in a row would be lost.
        Run(0.3F);
    }
    // A Powerful I pistol rule of four ingredients that takes weapon tokens.
    void UseTokenRule() {
        auto rule = std::make_shared<MergeRulesConfig>();
        rule->firstItemQuality = {kPowerfulI, MergeArgs::SameQuality, false};
        rule->result = kPowerfulII;
        // The ingredients come on top of the target: a full merge takes the target and four more,
        // which is why a test of this rule hands out four tokens.
        rule->mergeQualites.assign(4, MergeRule{kPowerfulI});
        crafting.SetRules({rule});
    }
    float LabelHeight() const {
        // The text stays put inside a holder and the holder is what moves, so the height is read
        // from the parent. That parent must be a RectTransform, as the fixture's LabelHolder is.
        return dynamic_cast<engine::RectTransform*>(panel->labelText->transform()->Parent())
            ->AnchoredPosition()
            .y;
    }
};

TEST_F(MergePanelTest, TheGridListsMergeablePiecesFirstTheLastFoundOnTopAndNoLegendaries) {
    crafting.Give("pistol", kPistol, kCommon, 3);
    GiveShirts(3);
    crafting.Give("legendary", kShirt, kLegendary, 1);
    crafting.Give("r-legendary", kPistol, kRLegendary, 1);
    crafting.Give("fine", kPistol, kFine, 1);
    panel->Setup();
    // Common: pistol before shirts (type), shirts by name; the three shirts can merge and come
    // first, the last one found on top.
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"shirt-3", "shirt-2", "shirt-1", "fine", "pistol"}));
    // Three equal shirts make one target and two ingredients. The lone Common pistol has no
    // partner, as the other pistol of its type in the grid is Fine.
    EXPECT_TRUE(SlotOf("shirt-1").Available());
    EXPECT_FALSE(SlotOf("pistol").Available());
    EXPECT_TRUE(panel->CheckForMergeables());
}

TEST_F(MergePanelTest, PicksKeepOnlyTheTargetsTypeTargetFirstAndTheSecondTapOnItClearsAll) {
    crafting.Give("pistol", kPistol, kCommon, 3);
    GiveShirts(4);
    panel->Setup();
    struct Step {
        const char* tap;
        std::vector<std::string> selected;
        std::vector<std::string> shownFirst;
    };
    // The steps share one panel and build on each other: shirt-2 becomes the target, shirt-3 its
    // first ingredient, and the second tap on shirt-2 drops both. With no target left, shirt-4 is
    // on top again as the last one found.
    const std::vector<Step> steps = {
        {"shirt-2", {"shirt-2"}, {"shirt-2"}},
        {"shirt-3", {"shirt-2", "shirt-3"}, {"shirt-2"}},
        {"shirt-2", {}, {"shirt-4"}},
    };
    for (const Step& step : steps) {
        Place(step.tap);
        std::vector<std::string> selected;
        // Without a pick there may be no selection object; that counts as an empty list.
        if (panel->Selection() != nullptr) {
            for (const auto& item : panel->Selection()->SelectedItems()) {
                selected.push_back(item->UniqueId());
            }
        }
        EXPECT_EQ(selected, step.selected) << step.tap;
        EXPECT_EQ(Shown().front(), step.shownFirst.front()) << step.tap;
    }
    // With a target only shirts remain; the selection gone, the pistol is back.
    Place("shirt-1");
    // Five pieces are held and the pistol is filtered out by type, which leaves the four shirts.
    // The target stays listed and moves to the front.
    EXPECT_EQ(Shown().size(), 4U);
    EXPECT_EQ(Shown().front(), "shirt-1");
    EXPECT_TRUE(SlotOf("shirt-1").Selected());
    EXPECT_THAT(MergeSlotIds(), ElementsAre("shirt-1", "", ""));
    Place("shirt-1");
    EXPECT_FALSE(panel->MergeIsActive());
    EXPECT_EQ(Shown().size(), 5U);
    EXPECT_THAT(MergeSlotIds(), ElementsAre("", "", ""));
}

TEST_F(MergePanelTest, APieceOfAGradeWithoutRuleIsLockedAndItsTapEmptiesTheSelection) {
    crafting.Give("epic", kShirt, kEpic, 1);
    // The one rule set starts from Common, so nothing accepts an Epic target.
    crafting.SetRules({GradeUpRule(kCommon, 2)});
    GiveShirts(3);
    panel->Setup();
    EXPECT_TRUE(SlotOf("epic").Locked());
    Place("epic");
    EXPECT_FALSE(panel->MergeIsActive());
    EXPECT_THAT(MergeSlotIds(), ElementsAre("", "", ""));
    EXPECT_EQ(sounds.Plays(sounds.events.mergeItemPlace), 0);
}

TEST_F(MergePanelTest, ATargetShowsTheRequirementTheResultAndPlaceholdersAndRaisesTheLabel) {
    // The pipes keep the filled parts apart, so each can be checked alone: the two ingredients
    // still needed, the quality name and the word for the type.
    texts.texts["REQUIRED_MATERIALS"] = "{1}|{2}|{3}";
    texts.texts["SHIRT"] = "shirt word";
    sounds.events.mergeItemPlace = "place";
    GiveShirts(3);
    panel->Setup();
    EXPECT_FLOAT_EQ(LabelHeight(), MergePanel::kLabelStartHeight);
    // A bare Tap, because the sound has to play on the tap itself and the label has to be caught
    // on its way up.
    Tap("shirt-1");
    EXPECT_EQ(sounds.Plays("place"), 1);
    const std::string label = panel->labelText->GetText();
    EXPECT_THAT(label, ::testing::StartsWith("2|"));
    EXPECT_THAT(label, HasSubstr("COMMON"));
    EXPECT_THAT(label, ::testing::EndsWith("|shirt word"));
    // After 0.25 s the label has left its start, and after 0.55 s in total it rests at its end
    // height.
    Run(0.25F);
    EXPECT_GT(LabelHeight(), MergePanel::kLabelStartHeight);
    Run(0.3F);
    EXPECT_FLOAT_EQ(LabelHeight(), MergePanel::kLabelEndHeight);
    EXPECT_TRUE(panel->headerText->gameObject()->ActiveSelf());
    EXPECT_TRUE(panel->levelStats->gameObject()->ActiveSelf());
    // One of three pieces is placed, so there is nothing to merge yet, and merging everything is
    // not offered while a target is chosen.
    EXPECT_FALSE(panel->mergeButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(panel->mergeAllButton->gameObject()->ActiveSelf());
    MergeSlot& resultSlot = *panel->resultSlot.Get();
    EXPECT_TRUE(resultSlot.sillueteItemPreview->gameObject()->ActiveSelf());
    // Slot 0 holds the target, so slot 1 is the first ingredient slot; being empty, it shows its
    // placeholder.
    EXPECT_TRUE(panel->mergeSlots[1]->sillueteItemPreview->gameObject()->ActiveSelf());
    Place("shirt-2");
    Place("shirt-3");
    EXPECT_TRUE(panel->mergeButton->gameObject()->ActiveSelf());
    // Closing the selection puts the label back.
    panel->closeButton->ForceClick();
    // No frame is stepped after the click, so the label has to jump back at once and not glide.
    EXPECT_FLOAT_EQ(LabelHeight(), MergePanel::kLabelStartHeight);
}

TEST_F(MergePanelTest, TokensPickedTwiceOfThreeShowOneLeftAndAtNoneShowSelected) {
    UseTokenRule();
    crafting.Give("target", kPistol, kPowerfulI, 1);
    crafting.Give(kWeaponToken, 3);
    panel->Setup();
    Place("target");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"target", kWeaponToken}));
    Place(kWeaponToken);
    Place(kWeaponToken);
    // Three held less two picked leaves one. The stack can still be tapped, so it must not be
    // marked as selected before the count reaches zero.
    EXPECT_EQ(SlotOf(kWeaponToken).Count(), 1);
    EXPECT_FALSE(SlotOf(kWeaponToken).Selected());
    Place(kWeaponToken);
    EXPECT_EQ(SlotOf(kWeaponToken).Count(), 0);
    EXPECT_TRUE(SlotOf(kWeaponToken).Selected());
}

TEST_F(MergePanelTest, TapsDuringTheFlightAreIgnoredAndSmallDevicesCollectOnArrival) {
    struct Case {
        int memory;
        int collections;
    };
    // 3499 and 3500 pin the limit from both sides: memory below 3500 triggers a collection when
    // the piece lands, 3500 itself does not. 2048 is well inside the small range.
    for (const Case c : {Case{3499, 1}, Case{3500, 0}, Case{2048, 1}}) {
        engine::GraphicsDevice::SetSystemMemorySize(c.memory);
        // The device counts over the whole test, so each round compares with the count at its
        // start.
        const int before = device.Collections();
        // Closing the selection consumes nothing, so the shirts of the first round are still held;
        // giving them again would repeat their ids.
        if (crafting.inventory.FindItem("shirt-1") == nullptr) {
            GiveShirts(3);
        }
        panel->Setup();
        Tap("shirt-1");
        // The first piece is now in the air. The tap on shirt-2 must be lost, and the 0.2 s that
        // follow let shirt-1 land.
        Run(0.1F);
        Tap("shirt-2");
        EXPECT_EQ(panel->Selection()->SelectedItems().size(), 1U) << c.memory;
        Run(0.2F);
        EXPECT_EQ(device.Collections() - before, c.collections) << c.memory;
        EXPECT_THAT(MergeSlotIds(), ElementsAre("shirt-1", "", "")) << c.memory;
        // Drops the target, so the next round starts with an empty selection.
        panel->closeButton->ForceClick();
    }
}

TEST_F(MergePanelTest, CloseWithATargetCancelsAndStaysOpenASecondCloseCloses) {
    GiveShirts(3);
    panel->Setup();
    Place("shirt-1");
    panel->closeButton->ForceClick();
    EXPECT_FALSE(panel->MergeIsActive());
    EXPECT_TRUE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(panel->mergeAllButton->gameObject()->ActiveSelf());
    panel->closeButton->ForceClick();
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(closes, 1);
}

TEST_F(MergePanelTest, MergeAllIsOffWhenOnlyPowerfulOrBetterCouldMerge) {
    UseTokenRule();
    crafting.Give("target", kPistol, kPowerfulI, 1);
    crafting.Give(kWeaponToken, 4);
    panel->Setup();
    EXPECT_TRUE(SlotOf("target").Available()) << "a selection may still merge it";
    // Four tokens are enough for the target's slot to count as available, yet this check leaves
    // Powerful pieces out, and the merge-all button follows it.
    EXPECT_FALSE(panel->CheckForMergeables());
    EXPECT_FALSE(panel->mergeAllButton->Interactable());
    crafting.SetRules({GradeUpRule(kCommon, 2)});
    GiveShirts(3);
    // The panel is not set up a second time: the check has to see the new rule and the shirts
    // given since.
    EXPECT_TRUE(panel->CheckForMergeables());
    EXPECT_TRUE(panel->mergeAllButton->Interactable());
}

TEST_F(MergePanelTest, AMergeShowsItsResultAndReopensARefusedOneKeepsTheSelection) {
    sounds.events.mergeSeq = "seq";
    sounds.events.mergeResult = "result";
    GiveShirts(4);
    panel->Setup();
    Place("shirt-1");
    Place("shirt-2");
    Place("shirt-3");
    // The picked shirt changed after it was picked: the builder refuses.
    crafting.Piece("shirt-3").SetUpgradeLevel(2);
    // A refusal has to leave the picks in their slots, show no result and play neither sound.
    panel->mergeButton->ForceClick();
    EXPECT_TRUE(panel->MergeIsActive());
    EXPECT_THAT(MergeSlotIds(), ElementsAre("shirt-1", "shirt-2", "shirt-3"));
    EXPECT_FALSE(result->gameObject()->ActiveSelf());
    EXPECT_EQ(sounds.Plays("seq"), 0);
    EXPECT_EQ(sounds.Plays("result"), 0);
    crafting.Piece("shirt-3").SetUpgradeLevel(1);
    // The level is back to what it was, so the same selection now merges without a new pick.
    panel->mergeButton->ForceClick();
    EXPECT_FALSE(panel->MergeIsActive());
    EXPECT_TRUE(result->gameObject()->ActiveSelf());
    EXPECT_EQ(sounds.Plays("seq"), 1);
    EXPECT_EQ(sounds.Plays("result"), 1);
    // The target keeps its id and rises a grade, while its ingredients leave the inventory.
    EXPECT_EQ(crafting.Piece("shirt-1").Quality(), kFine);
    EXPECT_EQ(crafting.inventory.FindItem("shirt-2"), nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"shirt-1", "shirt-4"}));
}

TEST_F(MergePanelTest, MergeAllMergesWhatItCanAndShowsTheBatch) {
    sounds.events.mergeAllSeq = "all";
    GiveShirts(6);
    panel->Setup();
    panel->mergeAllButton->ForceClick();
    EXPECT_EQ(sounds.Plays("all"), 1);
    EXPECT_TRUE(resultAll->gameObject()->ActiveSelf());
    int fine = 0;
    for (const Equipment& piece : crafting.inventory.Items()) {
        fine += piece.Quality() == kFine ? 1 : 0;
    }
    // Six Common shirts form two groups of three, and each group leaves one Fine shirt. Two Fine
    // shirts are one short of another merge, so the batch ends there.
    EXPECT_EQ(fine, 2);
    EXPECT_EQ(crafting.inventory.Items().size(), 2U);
}

}  // namespace merge_panel_test

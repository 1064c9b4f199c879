/*
 * Checks the two screens that follow a merge, one for a single merge and one for a batch, and the
 * line that compares an old stat value with a new one. The tests reach the screens through the
 * panel's buttons or set them up directly, then let frames pass or tap to move on. The single
 * screen goes from the animation to the result, then to the stats, then closes. The batch screen
 * scatters consumed pieces, pops in the grid of results, then closes. A tap skips to the end of
 * the running stage, so the order of taps matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/MergeRulesConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "items/equipment/EquipmentMergeStats.h"
#include "items/equipment/MergeBuilder.h"
#include "items/inventory/ItemGrid.h"
#include "items/merge/MergeAllItemPreview.h"
#include "items/merge/MergeStatsWidget.h"
#include "items/ui/InventoryGridSlot.h"
#include "items/ui/ItemPreview.h"
#include "persistence/records/ItemRecords.h"
#include "tests/items/merge/MergeScreenFixture.h"
#include "ui/core/Button.h"

namespace merge_results_test {

using namespace crafting_test;
using merge_test::MergeScreenFixture;

constexpr game::QualityGrade kEpicI{game::ItemQuality::Epic, game::Grade::GradeI};
constexpr game::QualityGrade kEpicII{game::ItemQuality::Epic, game::Grade::GradeII};
constexpr game::QualityGrade kREpicI{game::ItemQuality::R_Grade_Epic, game::Grade::GradeI};

class MergeResultsTest : public MergeScreenFixture {
protected:
    // A Common shirt rule of `ingredients` Common shirts into `result`.
    void UseRule(int ingredients, QualityGrade result) {
        auto rule = std::make_shared<MergeRulesConfig>();
        rule->firstItemQuality = {kCommon, MergeArgs::SameQuality, false};
        rule->result = result;
        // The target is not counted here: UseRule(2, kFine) turns three Common shirts into one
        // Fine shirt.
        rule->mergeQualites.assign(static_cast<std::size_t>(ingredients), MergeRule{kCommon});
        crafting.SetRules({rule});
    }
    void GiveShirts(int count, QualityGrade quality = kCommon, int level = 1) {
        for (int n = 1; n <= count; ++n) {
            crafting.Give("shirt-" + std::to_string(n), kShirt, quality, level);
        }
    }
    // Opens the panel, places the target and `ingredients` more shirts and merges.
    void MergeShirts(int ingredients) {
        panel->Setup();
        // The extra round is for the target, which has to be tapped first: shirt-1 is the target
        // and the ingredients start at shirt-2.
        for (int n = 1; n <= ingredients + 1; ++n) {
            Tap("shirt-" + std::to_string(n));
            Run(0.3F);
        }
        panel->mergeButton->ForceClick();
    }
    static bool Showing(engine::Component* component) {
        return component->gameObject()->ActiveSelf();
    }
    // Reads the horizontal scale of the active result slots in pool order. Spare slots are
    // inactive and skipped, so the length of the list is also the number of results shown.
    std::vector<float> PopScales() const {
        std::vector<float> scales;
        auto* pool = resultAll->itemGrid->GetPool(typeid(InventoryGridSlot));
        for (const auto& pooled : pool->pooledObjects) {
            auto* slot = dynamic_cast<InventoryGridSlot*>(pooled.Get());
            if (slot->gameObject()->ActiveSelf()) {
                scales.push_back(slot->transform()->LocalScale().x);
            }
        }
        return scales;
    }
};

TEST_F(MergeResultsTest, OneIngredientPlaysTheSoloLayoutTwoShowTheSecondAndThirdPicks) {
    struct Case {
        int ingredients;
        bool secondShown;
    };
    // The cases share one widget and one inventory, so a round also checks that the layout of the
    // round before does not linger.
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        UseRule(c.ingredients, kFine);
        if (crafting.inventory.Items().empty()) {
            GiveShirts(3);
        }
        // The round before raised shirt-1 to Fine, and the rule takes Common pieces, so the
        // qualities are put back first.
        for (Equipment& piece : crafting.inventory.Items()) {
            piece.SetQuality(kCommon);
        }
        MergeShirts(c.ingredients);
        ASSERT_TRUE(Showing(result)) << c.ingredients;
        EXPECT_TRUE(Showing(result->itemPreview_1.Get())) << c.ingredients;
        // shirt-1 is the target, so the first preview belongs to the second pick.
        EXPECT_EQ(result->itemPreview_1->TargetItem()->UniqueId(), "shirt-2");
        EXPECT_EQ(Showing(result->itemPreview_2.Get()), c.secondShown) << c.ingredients;
        if (c.secondShown) {
            EXPECT_EQ(result->itemPreview_2->TargetItem()->UniqueId(), "shirt-3");
        }
        // No frame has run since the merge, so the widget must still show the target as it was
        // before; the new quality appears after the animation.
        EXPECT_EQ(result->resultItem->TargetItem()->Quality(), kCommon) << "the target before";
        Run(3.0F);
        EXPECT_TRUE(result->ResultShowed()) << c.ingredients;
        EXPECT_EQ(result->resultItem->TargetItem()->Quality(), kFine) << c.ingredients;
        EXPECT_FALSE(Showing(result->itemPreview_1.Get())) << c.ingredients;
        // How many taps it takes depends on the stages that have already played, so it taps until
        // the widget is gone.
        while (Showing(result)) {
            result->closeButton->ForceClick();
        }
        crafting.Give("shirt-2", kShirt, kCommon, 1);
        crafting.Give("shirt-3", kShirt, kCommon, 1);
    }
}

TEST_F(MergeResultsTest, OnlyTheFirstGradeOfABonusQualityShowsTheNewBonus) {
    struct Case {
        QualityGrade result;
        bool bonus;
    };
    for (const Case c : {Case{kREpicI, false}, Case{kEpicII, false}, Case{kEpicI, true}}) {
        // Starts from an empty inventory, so the ids shirt-1 and shirt-2 can be given again as
        // fresh Common pieces.
        crafting.inventory.Items().clear();
        UseRule(1, c.result);
        GiveShirts(2);
        MergeShirts(1);
        // The terms add up to 2.85 s plus the bonus delay. With a shorter run the bonus could
        // still be hidden in the row that expects it, and the rows that expect none would prove
        // nothing.
        Run(1.0F + 0.3F + 0.3F + 0.5F + 0.2F + 0.35F + result->bonusDelay + 0.2F);
        EXPECT_EQ(result->bonusParent->ActiveSelf(), c.bonus)
            << static_cast<int>(c.result.quality) << "/" << static_cast<int>(c.result.grade);
        EXPECT_TRUE(result->StatsShowed());
    }
}

TEST_F(MergeResultsTest, ThreeQuickTapsSkipToTheResultThenTheStatsThenClose) {
    GiveShirts(3);
    bool closed = false;
    MergeShirts(2);
    // The widget is set up again with a close callback of the test's.
    result->gameObject()->SetActive(false);
    // A builder of the test's own, over the fixture's services, lets the test hand its close
    // callback to Setup and see it run.
    auto builder = std::make_shared<MergeBuilder>(
        crafting.inventory, crafting.factory, crafting.configs.service, crafting.challenges,
        crafting.analytics, crafting.refunds, crafting.saves);
    crafting.Give("a", kShirt, kCommon, 1);
    crafting.Give("b", kShirt, kCommon, 1);
    crafting.Give("c", kShirt, kCommon, 1);
    MergeResult picked = MergeResult::Failed;
    // The order of the ids matters: a becomes the target, b and c its two ingredients.
    for (const char* id : {"a", "b", "c"}) {
        builder->TryAddItem(crafting.Piece(id), false, picked);
    }
    // Setup has to come before Merge. Nothing hands the outcome to the widget afterwards, so it
    // must already be tied to the builder when the merge happens.
    result->Setup(builder, [&closed] { closed = true; });
    builder->Merge();
    struct Step {
        bool resultShowed;
        bool statsShowed;
        bool open;
    };
    // One row for each tap: the first finishes the animation, the second brings up the stats, the
    // third closes.
    const std::vector<Step> steps = {{true, false, true}, {true, true, true}, {true, true, false}};
    for (std::size_t tap = 0; tap < steps.size(); ++tap) {
        result->closeButton->ForceClick();
        EXPECT_EQ(result->ResultShowed(), steps[tap].resultShowed) << tap;
        EXPECT_EQ(result->StatsShowed(), steps[tap].statsShowed) << tap;
        EXPECT_EQ(Showing(result), steps[tap].open) << tap;
        // One frame is far shorter than the 0.3 s animation steps, so the progress seen has to
        // come from the taps and not from time passing.
        scene.Step(1.0F / 60.0F);
    }
    EXPECT_TRUE(closed);
    // Skipping must still leave the moved parts at their final places, as if the animation had
    // played to its end.
    EXPECT_EQ(result->stats->AnchoredPosition().y, MergeResultWidget::STATS_END_POSITION);
    EXPECT_EQ(result->blueprint->AnchoredPosition().y, MergeResultWidget::BLUEPRINT_POSITION);
    EXPECT_TRUE(Showing(result->levelStats.Get()));
}

TEST_F(MergeResultsTest, ABatchScattersOnlyTheFiveBestConsumedPieces) {
    struct Given {
        const char* id;
        QualityGrade quality;
        int level;
    };
    const std::vector<Given> consumed = {
        {"c1", kCommon, 1}, {"f2", kFine, 2},      {"f5", kFine, 5},  {"c9", kCommon, 9},
        {"kept", kFine, 7}, {"p1", kPowerfulI, 1}, {"c3", kCommon, 3}};
    ItemList items;
    // These pieces come straight from the factory and do not enter the inventory, which is what
    // makes them count as consumed.
    for (const Given& given : consumed) {
        Equipment piece =
            *crafting.factory.CreateEquipment(kShirt, given.quality, given.level, given.id);
        items.push_back(std::make_shared<Equipment>(piece));
    }
    // A piece still held at its grade was a target, not consumed.
    crafting.Give("kept", kShirt, kFine, 7);
    std::vector<std::string> scattered;
    for (const auto& item : MergeAllResultWidget::Scattered(items, crafting.inventory)) {
        scattered.push_back(item->UniqueId());
    }
    // Seven go in and kept drops out. The other six sort by quality, then by level, both from the
    // top: p1, then f5 and f2, then c9 and c3. c1 comes sixth and is cut.
    EXPECT_EQ(scattered, (std::vector<std::string>{"p1", "f5", "f2", "c9", "c3"}));
}

TEST_F(MergeResultsTest, TheGridPopsInOneByOneAndAnEmptyBatchStartsItAtOnce) {
    GiveShirts(3, kFine);
    ItemList results;
    for (const Equipment& piece : crafting.inventory.Items()) {
        results.push_back(std::make_shared<Equipment>(piece));
    }
    // The second argument is the list of consumed pieces; with it empty there is no scatter to
    // wait for.
    resultAll->Setup(results, {});
    EXPECT_TRUE(resultAll->AnimationShowed()) << "nothing to scatter";
    EXPECT_EQ(PopScales(), (std::vector<float>{0.0F, 0.0F, 0.0F}));
    // The starts are staggered: after 0.05 s the first slot has begun to grow while the third has
    // not started.
    Run(0.05F);
    std::vector<float> early = PopScales();
    EXPECT_GT(early[0], 0.0F);
    EXPECT_EQ(early[2], 0.0F);
    Run(0.7F);
    // The scales are compared exactly, so the pop has to end on 1 and not merely near it.
    EXPECT_EQ(PopScales(), (std::vector<float>{1.0F, 1.0F, 1.0F}));
    EXPECT_TRUE(resultAll->GridShowed());
    resultAll->closeButton->ForceClick();
    EXPECT_FALSE(Showing(resultAll));
}

TEST_F(MergeResultsTest, TapsSkipTheScatterThenThePopAndThenClose) {
    GiveShirts(6);
    panel->Setup();
    panel->mergeAllButton->ForceClick();
    ASSERT_TRUE(Showing(resultAll));
    EXPECT_FALSE(resultAll->AnimationShowed());
    // Six shirts went in (the targets changed grade): the five previews scatter.
    for (const auto& preview : resultAll->itemPreviews) {
        EXPECT_TRUE(Showing(preview.Get()));
    }
    // The background button skips just as the close button does, so both are used here.
    resultAll->closeBackgroundButton->ForceClick();
    EXPECT_TRUE(resultAll->AnimationShowed());
    EXPECT_FALSE(Showing(resultAll->itemPreviews[0].Get()));
    resultAll->closeButton->ForceClick();
    EXPECT_TRUE(resultAll->GridShowed());
    // Six shirts give two results, and the skip has to put both at full size without another
    // frame.
    EXPECT_EQ(PopScales(), (std::vector<float>{1.0F, 1.0F}));
    resultAll->closeButton->ForceClick();
    EXPECT_FALSE(Showing(resultAll));
}

TEST_F(MergeResultsTest, AStatsLineWritesSmallValuesInFullAndHidesWithoutStats) {
    // Header returns a reference, so the text has to live in a member and not in a temporary.
    struct Line : IMergeStats {
        std::string header = "Level";
        int oldValue = 0;
        int newValue = 0;
        const std::string& Header() const override { return header; }
        int OldValue() const override { return oldValue; }
        int NewValue() const override { return newValue; }
    };
    // The panel's own line is used because the fixture gives it a header text; the lines of the
    // single result screen are built without one.
    MergeStatsWidget& widget = *panel->levelStats.Get();
    struct Case {
        int oldValue, newValue;
        const char* oldText;
        const char* newText;
    };
    // The pair sits on the edge of the short form: 9999 is still written in full, 10000 becomes
    // 10.0K with one decimal.
    for (const Case c : {Case{9999, 10000, "9999", "10.0K"}, Case{12, 15, "12", "15"}}) {
        Line line;
        line.oldValue = c.oldValue;
        line.newValue = c.newValue;
        widget.Setup(&line, true);
        EXPECT_TRUE(Showing(&widget));
        EXPECT_EQ(widget.oldValueText->GetText(), c.oldText);
        EXPECT_EQ(widget.newValueText->GetText(), c.newText);
    }
    // A null pointer is a valid argument and hides the line that the rounds before left visible.
    widget.Setup(nullptr, true);
    EXPECT_FALSE(Showing(&widget));
}

}  // namespace merge_results_test

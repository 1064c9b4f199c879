/*
 * Exercises merging from the first pick to the finished piece. The first item picked becomes the
 * target, the builder then offers candidates under the matching rule, further picks fill its
 * ingredient slots, and the merge is ready once all are filled. Merge works from picks made
 * earlier, so it compares them with the inventory again before consuming anything. MergeAll
 * repeats merges over the inventory, and EquipmentMergeStats supplies the before and after values
 * of one. Some tests set their own rules; the others use those the rig starts with.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/equipment/EquipmentMergeStats.h"
#include "items/equipment/MergeAll.h"
#include "support/FakeLocalization.h"
#include "tests/items/equipment/CraftingRig.h"

namespace game {
namespace {

using namespace crafting_test;
using ::testing::ElementsAre;

std::vector<std::string> Ids(const ItemList& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        // A resource's id is its key, so a token appears in these lists as kWeaponToken.
        ids.push_back(item->UniqueId());
    }
    return ids;
}

class MergeBuilderTest : public ::testing::Test, protected crafting_test::CraftingRig {
protected:
    // One rule for Powerful I pistols: `ingredients` entries of `entry`, into `result`.
    void UsePowerfulRule(int ingredients, bool sameItem = false, QualityGrade entry = kPowerfulI,
                         QualityGrade result = kPowerfulII) {
        auto rule = std::make_shared<MergeRulesConfig>();
        rule->firstItemQuality = {kPowerfulI, MergeArgs::SameQuality, sameItem};
        rule->result = result;
        // One entry is one slot to fill, so a rule with n entries is ready at n + 1 selected
        // items, the target included.
        rule->mergeQualites.assign(static_cast<std::size_t>(ingredients), MergeRule{entry});
        SetRules({rule});
    }
    MergeResult Pick(const std::string& idOrKey, bool excludeEquiped = false) {
        MergeResult result = MergeResult::Failed;
        // Pieces are looked up first, so any other name passed in has to be the key of a resource
        // the inventory knows.
        if (Equipment* piece = inventory.FindItem(idOrKey)) {
            builder.TryAddItem(*piece, excludeEquiped, result);
        } else {
            builder.TryAddItem(*inventory.GetResource(idOrKey), excludeEquiped, result);
        }
        return result;
    }
    void GiveShirts(int count, QualityGrade quality = kCommon) {
        for (int n = 1; n <= count; ++n) {
            Give("shirt-" + std::to_string(n), kShirt, quality, 1);
        }
    }
};

TEST_F(MergeBuilderTest, PicksFillTheShippedTwoIngredientRuleAndUnpicksUndoOneOrAll) {
    GiveShirts(4);
    struct Step {
        const char* pick;
        MergeResult result;
        std::vector<std::string> selected;
    };
    // The steps build on each other. Picking a selected ingredient again takes out that one, a
    // pick beyond two ingredients fails, and picking the target again empties the whole selection.
    const std::vector<Step> steps = {
        {"shirt-1", MergeResult::Added, {"shirt-1"}},
        {"shirt-2", MergeResult::Added, {"shirt-1", "shirt-2"}},
        {"shirt-2", MergeResult::Removed, {"shirt-1"}},
        {"shirt-3", MergeResult::Added, {"shirt-1", "shirt-3"}},
        {"shirt-4", MergeResult::Added, {"shirt-1", "shirt-3", "shirt-4"}},
        {"shirt-2", MergeResult::Failed, {"shirt-1", "shirt-3", "shirt-4"}},
        {"shirt-1", MergeResult::Removed, {}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(Pick(step.pick), step.result) << step.pick;
        EXPECT_EQ(Ids(builder.SelectedItems()), step.selected) << step.pick;
        EXPECT_EQ(builder.ReadyToMerge(), step.selected.size() == 3) << step.pick;
    }
}

TEST_F(MergeBuilderTest, ATokenStandsOncePerOwnedUnitUpToFourAndIsPickedOneUnitAtATime) {
    UsePowerfulRule(4);
    Give("target", kPistol, kPowerfulI, 1);
    Give(kWeaponToken, 6);
    Pick("target");
    // Of six owned units four are listed, as many as the rule has ingredient slots.
    EXPECT_EQ(Ids(builder.Ingridients()), std::vector<std::string>(4, kWeaponToken));

    CraftingRig three;
    three.Rules() = Rules();
    three.Give("target", kPistol, kPowerfulI, 1);
    three.Give(kWeaponToken, 3);
    MergeResult result = MergeResult::Failed;
    three.builder.TryAddItem(three.Piece("target"), false, result);
    Resource& token = *three.inventory.GetResource(kWeaponToken);
    std::vector<MergeResult> picks;
    // Three units allow three picks. The fourth click fails although one slot is still open,
    // because no unit is left, and it does not take a token out.
    for (int click = 0; click < 4; ++click) {
        three.builder.TryAddItem(token, false, result);
        picks.push_back(result);
    }
    EXPECT_THAT(picks, ElementsAre(MergeResult::Added, MergeResult::Added, MergeResult::Added,
                                   MergeResult::Failed));
    EXPECT_EQ(three.builder.SelectedItems().size(), 4U);
    for (std::size_t n = 1; n < 4; ++n) {
        EXPECT_EQ(three.builder.SelectedItems()[n]->Count(), 1) << "one unit per entry";
    }

    CraftingRig one;
    one.Rules() = Rules();
    one.Give("target", kPistol, kPowerfulI, 1);
    one.Give(kWeaponToken, 1);
    one.builder.TryAddItem(one.Piece("target"), false, result);
    Resource& single = *one.inventory.GetResource(kWeaponToken);
    one.builder.TryAddItem(single, false, result);
    EXPECT_EQ(result, MergeResult::Added);
    // With a single unit the second click is an unpick, unlike the stack of three above, where it
    // adds the next unit.
    one.builder.TryAddItem(single, false, result);
    EXPECT_EQ(result, MergeResult::Removed);
    EXPECT_EQ(Ids(one.builder.SelectedItems()), std::vector<std::string>{"target"});
}

TEST_F(MergeBuilderTest, CandidatesFollowTheRuleTokensTheFirstItemAndWornPiecesTheCaller) {
    struct Case {
        const char* name;
        bool sameItem;
        QualityGrade entry;
        QualityGrade result;
        std::vector<std::string> candidates;
    };
    const std::vector<Case> cases = {
        {"ingredients of the target's grade and tokens",
         false,
         kPowerfulI,
         kPowerfulII,
         {"same", kWeaponToken}},
        {"no tokens when the first item forbids them", true, kPowerfulI, kPowerfulII, {"same"}},
        {"a candidate at the result's grade", false, kPowerfulII, kPowerfulII, {kWeaponToken}},
        {"a candidate above the result's grade",
         false,
         {ItemQuality::Powerful, Grade::GradeIII},
         kPowerfulII,
         {kWeaponToken}},
        {"a candidate below the result's grade",
         false,
         kPowerfulII,
         {ItemQuality::Powerful, Grade::GradeIII},
         {"second", kWeaponToken}},
    };
    // The stock is the same for each case, so the lists differ only by rule. With entry and result
    // both at Powerful II, second matches the entry but is dropped for already having the result's
    // grade; with the result at III it is listed. The shirt has the right grade in the first two
    // cases but is another kind of item, and the target is not its own candidate.
    for (const Case& c : cases) {
        CraftingRig rig;
        auto rule = std::make_shared<MergeRulesConfig>();
        rule->firstItemQuality = {kPowerfulI, MergeArgs::SameQuality, c.sameItem};
        rule->result = c.result;
        rule->mergeQualites = {MergeRule{c.entry}};
        rig.SetRules({rule});
        rig.Give("target", kPistol, kPowerfulI, 1);
        rig.Give("same", kPistol, kPowerfulI, 1);
        rig.Give("second", kPistol, kPowerfulII, 1);
        rig.Give("third", kPistol, {ItemQuality::Powerful, Grade::GradeIII}, 1);
        rig.Give("shirt", kShirt, kPowerfulI, 1);
        rig.Give(kWeaponToken, 1);
        MergeResult result = MergeResult::Failed;
        rig.builder.TryAddItem(rig.Piece("target"), false, result);
        EXPECT_EQ(Ids(rig.builder.Ingridients()), c.candidates) << c.name;
    }
}

TEST_F(MergeBuilderTest, AWornFinePieceIsNoIngredientButStillABatchTarget) {
    GiveShirts(3, kFine);
    Wear(Piece("shirt-2"));
    Pick("shirt-1", true);
    EXPECT_EQ(Ids(builder.Ingridients()), std::vector<std::string>{"shirt-3"});
    // Takes the target out again, so the next pick selects it afresh with worn pieces allowed; the
    // flag passed with the target decides whether shirt-2 is offered.
    Pick("shirt-1", true);
    Pick("shirt-1", false);
    EXPECT_EQ(Ids(builder.Ingridients()), (std::vector<std::string>{"shirt-2", "shirt-3"}));
    // Gathering goes by quality alone, so the worn shirt-2 and the already selected shirt-1 are
    // both included.
    EXPECT_EQ(Ids(builder.GatherAllItemsByQuality(ItemQuality::Fine)),
              (std::vector<std::string>{"shirt-1", "shirt-2", "shirt-3"}));
    EXPECT_TRUE(builder.GatherAllItemsByQuality(ItemQuality::Powerful).empty());
}

TEST_F(MergeBuilderTest, AMergeSettlesTheIngredientsThenAddsTheResultInPlaceOfTheTarget) {
    UsePowerfulRule(3);
    Give("base", kPistol, kPowerfulI, 7);
    Give("ingredient", kPistol, kPowerfulI, 3);
    Give(kWeaponToken, 2);
    Wear(Piece("base"));
    for (const char* pick : {"base", "ingredient", kWeaponToken.c_str(), kWeaponToken.c_str()}) {
        EXPECT_EQ(Pick(pick), MergeResult::Added) << pick;
    }
    ASSERT_TRUE(builder.ReadyToMerge());
    journal.clear();

    EXPECT_TRUE(builder.Merge());
    // Everything consumed leaves first, and the result, which takes over the id base, is added
    // after that. The refund covers the ingredient alone: level 3 gives 500 + 750 coins and 2 + 3
    // scrap. Nothing is paid for the target's levels because the result keeps level 7. Each token
    // unit is a separate spend, and the final report names only the pieces.
    EXPECT_THAT(
        journal,
        ElementsAre("remove base", "remove ingredient", "spend 1 token_weapon_powerful",
                    "spend 1 token_weapon_powerful", "add 1250 currency_coins merge_refund",
                    "add 5 material_scrap_weapon merge_refund", "refunded 3", "trigger 18 1",
                    "add piece base", "sent merged base from base ingredient"));
    ASSERT_EQ(inventory.Items().size(), 1U);
    const Equipment& result = inventory.Items().front();
    EXPECT_EQ(result.UniqueId(), "base");
    EXPECT_EQ(result.Level(), 7);
    EXPECT_EQ(result.Quality(), kPowerfulII);
    // The old piece was removed and another added under its id, so being worn has to survive the
    // exchange.
    EXPECT_TRUE(Record().playerEquipmentData.IsItemEquipped(&result)) << "still worn";
    EXPECT_EQ(Held(kWeaponToken), 0);
    EXPECT_EQ(Ids(builder.SelectedItems()).size(), 4U) << "the selection stays for the result";
}

TEST_F(MergeBuilderTest, AMergeWhoseIngredientsAreGoneIsRefusedWhole) {
    UsePowerfulRule(2);
    Give("base", kPistol, kPowerfulI, 7);
    Give("ingredient", kPistol, kPowerfulI, 3);
    Give(kWeaponToken, 1);
    Pick("base");
    Pick("ingredient");
    Pick(kWeaponToken);
    // Spends the token outside the builder: the selection still lists it, but the inventory no
    // longer has it.
    inventory.GetResource(kWeaponToken)->TrySpend(1, "elsewhere");
    journal.clear();
    EXPECT_FALSE(builder.Merge());
    EXPECT_TRUE(log.Contains("the merge is refused, token_weapon_powerful is no longer held"));

    // Returning the token removes the first obstacle, so the next refusal comes from the
    // ingredient's level, which moves from 3 to 9 after the pick.
    Give(kWeaponToken, 1);
    Piece("ingredient").SetUpgradeLevel(9);
    EXPECT_FALSE(builder.Merge()) << "its refund would be priced at the picked level";
    EXPECT_TRUE(log.Contains("ingredient changed since it was picked"));
    journal.clear();
    inventory.RemoveItem("ingredient", "elsewhere");
    EXPECT_FALSE(builder.Merge());
    EXPECT_TRUE(log.Contains("ingredient is no longer held"));
    // The one line is the test's own removal; the refused merge added none, so the base and the
    // token are untouched.
    EXPECT_EQ(journal, std::vector<std::string>{"remove ingredient"});
    ASSERT_EQ(inventory.Items().size(), 1U);
    EXPECT_EQ(Piece("base").Quality(), kPowerfulI);
    EXPECT_EQ(Held(kWeaponToken), 1);
}

TEST_F(MergeBuilderTest, MergeAllMergesFourCommonsOnceAndKeepsTheLeftover) {
    GiveShirts(4);
    Wear(Piece("shirt-4"));
    // A target and two ingredients use three of the four shirts, and the one Common left is too
    // few for another merge. The consumed list includes the target, whose id the result carries
    // on.
    const MergeAllOutcome outcome = MergeAll(inventory, builder);
    EXPECT_EQ(Ids(outcome.results), std::vector<std::string>{"shirt-1"});
    EXPECT_EQ(Ids(outcome.consumed), (std::vector<std::string>{"shirt-1", "shirt-2", "shirt-3"}));
    EXPECT_EQ(challenges.raised, 1);
    ASSERT_EQ(inventory.Items().size(), 2U);
    EXPECT_EQ(Piece("shirt-1").Quality(), kFine);
    EXPECT_EQ(Piece("shirt-4").Quality(), kCommon);
}

TEST_F(MergeBuilderTest, MergeAllStopsAtItsPassCapWhenARuleNeverEnds) {
    auto endless = std::make_shared<MergeRulesConfig>();
    // With no ingredient entries and a result equal to its input, the shirt qualifies again after
    // every merge. Each pass makes one merge, so the challenge count equals the pass cap.
    endless->firstItemQuality = {kCommon};
    endless->result = kCommon;
    SetRules({endless});
    Give("shirt", kShirt, kCommon, 1);
    MergeAll(inventory, builder);
    EXPECT_EQ(challenges.raised, kMaxMergeAllPasses);
}

TEST_F(MergeBuilderTest, MergeStatsShowTheNextGradesMaximumLevelAndTheKindsStat) {
    test_support::FakeLocalization texts;
    texts.texts = {{"MAX_LEVEL", "Max level"}, {"ATK", "ATK"}, {"HP", "HP"}};
    Give("pistol", kPistol, kCommon, 3);
    Give("shirt", kShirt, kCommon, 3);
    struct Case {
        const char* piece;
        EquipmentStats kind;
        std::string header;
        int oldValue;
        int newValue;
    };
    // The Level row compares maximum levels, 10 and 20, whatever level the piece has. The Stats
    // rows take a base plus growth for the two levels above 1: the pistol goes from 10 + 3 * 2 =
    // 16 to 20 + 4 * 2 = 28 and the shirt from 32 to 56. Both sides use level 3, since a merge
    // keeps the level.
    const std::vector<Case> cases = {
        {"pistol", EquipmentStats::Level, "Max level", 10, 20},
        {"pistol", EquipmentStats::Stats, "ATK", 10 + 3 * 2, 20 + 4 * 2},
        {"shirt", EquipmentStats::Stats, "HP", 20 + 6 * 2, 40 + 8 * 2},
    };
    for (const Case& c : cases) {
        const EquipmentMergeStats stats(Piece(c.piece), c.kind, configs.service, texts);
        EXPECT_EQ(stats.Header(), c.header) << c.piece;
        EXPECT_EQ(stats.OldValue(), c.oldValue) << c.piece;
        EXPECT_EQ(stats.NewValue(), c.newValue) << c.piece;
    }
}

}  // namespace
}  // namespace game

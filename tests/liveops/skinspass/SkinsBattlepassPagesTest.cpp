/*
 * Checks the skins pass rules beneath the UI: what each level costs in mutagen, which levels and
 * pages a held amount opens, and which page has work left. Each test builds its own SkinsPassRig,
 * sets balance, resources, ownership or edited config data, then asks the calculator and page
 * services. Level indices run through the whole track, ten to a page, so 39 is the last level of
 * four pages.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "tests/liveops/skinspass/SkinsBattlepassRig.h"

namespace game::skinspass_test {
namespace {

// cumulative[i] is the total needed to reach level i, so a case checks as many levels as it has
// entries.
struct RequirementCase {
    int first;
    int step;
    int increase;
    std::vector<int> cumulative;
};

TEST(SkinsBattlepassRequirements, CumulativeSumsFollowTheBalance) {
    // Without an increase the cost grows by 10 a level: 50, 60, 70, summing to 50, 110, 180. With
    // an increase of 2 the growth itself rises, 14, 16, 18, 20, giving costs of 50, 64, 80, 98,
    // 118 and a sum of 410 at level 4.
    const std::vector<RequirementCase> cases{
        {50, 10, 0, {50, 110, 180, 260, 350, 450, 560, 680, 810, 950}},
        {50, 10, 2, {50, 114, 194, 292, 410}},
    };
    for (const auto& c : cases) {
        SkinsPassRig rig;
        rig.Balance().firstRewardRequirement = c.first;
        rig.Balance().requirementStep = c.step;
        rig.Balance().requirementStepIncrease = c.increase;
        for (std::size_t level = 0; level < c.cumulative.size(); ++level) {
            EXPECT_EQ(rig.calculator.CalculateRequiredAccumulativeMutagenForLevel(
                          static_cast<int>(level)),
                      c.cumulative[level])
                << "increase " << c.increase << ", level " << level;
        }
    }
}

TEST(SkinsBattlepassRequirements, HugeRemoteStepsClampInsteadOfWrapping) {
    SkinsPassRig rig;
    // Both values fit an int, but combining them over a few levels does not, so the expected
    // answer is the int maximum.
    rig.Balance().requirementStep = std::numeric_limits<int>::max() / 2;
    rig.Balance().requirementStepIncrease = std::numeric_limits<int>::max();
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_EQ(rig.calculator.CalculateRequiredMutagenForLevel(3), kMax);
    EXPECT_EQ(rig.calculator.CalculateRequiredAccumulativeMutagenForLevel(39), kMax);
    EXPECT_EQ(rig.calculator.CalculateRequirementStepIncrease(5), kMax);
    rig.Hold("Mutagen", kMax);
    // Every level needs all the 32-bit range holds, so the whole track opens, never a negative.
    EXPECT_EQ(rig.pages.GetLastUnlockedLevelIndex(), 39);
}

// lastUnlocked is -1 while even level 0 is out of reach; one page is shown all the same.
struct UnlockCase {
    int mutagen;
    int lastUnlocked;
    int shownPages;
};

TEST(SkinsBattlepassPages, MutagenHeldUnlocksLevelsAndPagesOneAtATime) {
    // The cases sit on both sides of the thresholds, which are inclusive: 109 is one short of 50 +
    // 60, and 110 reaches level 1. At 950 the tenth level opens and a second page shows. 1000000
    // is past the whole track and stays at level 39 and 4 pages.
    const std::vector<UnlockCase> cases{
        {0, -1, 1},  {49, -1, 1}, {109, 0, 1},      {110, 1, 1},
        {949, 8, 1}, {950, 9, 2}, {1000000, 39, 4},
    };
    for (const auto& c : cases) {
        SkinsPassRig rig;
        rig.Hold("Mutagen", c.mutagen);
        EXPECT_EQ(rig.pages.GetLastUnlockedLevelIndex(), c.lastUnlocked) << c.mutagen;
        EXPECT_EQ(rig.pages.GetTotalPageCount(), c.shownPages) << c.mutagen;
    }
}

TEST(SkinsBattlepassPages, PageTwoLevelsContinueTheFirstPagesNumbering) {
    SkinsPassRig rig;
    const SkinsBattlepassPageInfo second = rig.pages.GetPageInfo(1);
    ASSERT_EQ(second.levels.size(), 10U);
    EXPECT_EQ(second.levels.front().levelIndex, 10);
    EXPECT_EQ(second.levels.back().premiumLevelReward.levelIndex, 19);
    EXPECT_EQ(second.levels.front().premiumLevelReward.storeProductTypeId,
              StoreProductTypeId::SkinsBattlepass_Outfit_02);
    EXPECT_EQ(second.levels.front().freeLevelReward.storeProductTypeId,
              StoreProductTypeId::Unknown);
    // Page 2, level 3 is 2 * 10 + 3 = 23.
    EXPECT_EQ(rig.pages.GetGlobalLevelIndex(2, 3), 23);
    EXPECT_TRUE(rig.pages.IsLastLevel(1, 9));
    EXPECT_FALSE(rig.pages.IsLastLevel(1, 8));
    EXPECT_EQ(second.GetPageReward(SkinsBattlepassRewardTypeId::Free).skinTypeId,
              SkinTypeId::Barbarian);
    EXPECT_EQ(second.GetPageReward(SkinsBattlepassRewardTypeId::Premium).skinTypeId,
              SkinTypeId::Fire);
}

TEST(SkinsBattlepassPages, ASkinsPageOpensOnceThePageBeforeIsComplete) {
    SkinsPassRig rig;
    EXPECT_TRUE(rig.pages.IsPageWithSkinUnlocked(SkinTypeId::Cowboy));
    EXPECT_TRUE(rig.pages.IsPageWithSkinUnlocked(SkinTypeId::Swimsuit));
    EXPECT_FALSE(rig.pages.IsPageWithSkinUnlocked(SkinTypeId::Barbarian));
    // One short of the 950 that completes page 0, then exactly enough. Toxic's page also needs the
    // ten levels of page 1.
    rig.Hold("Mutagen", 949);
    EXPECT_FALSE(rig.pages.IsPageWithSkinUnlocked(SkinTypeId::Fire));
    rig.Hold("Mutagen", 950);
    EXPECT_TRUE(rig.pages.IsPageWithSkinUnlocked(SkinTypeId::Fire));
    EXPECT_FALSE(rig.pages.IsPageWithSkinUnlocked(SkinTypeId::Toxic));
    EXPECT_EQ(rig.pages.GetPageIndexWithSkin(SkinTypeId::Electric), 3);
}

TEST(SkinsBattlepassPages, ASkinInNoPageOrAMissingRewardTypeIsLoggedWithASoundAnswer) {
    SkinsPassRig rig;
    engine::LogCapture log;
    EXPECT_EQ(rig.pages.GetPageIndexWithSkin(SkinTypeId::Default), -1);
    EXPECT_FALSE(rig.pages.IsSkinClaimed(SkinTypeId::Default));
    // Each of the two lookups above logs once, hence 2.
    EXPECT_EQ(log.Count("SkinTypeId Default not found in any page"), 2);
    const SkinsBattlepassPageRewardInfo none =
        rig.pages.GetPageInfo(0).GetPageReward(SkinsBattlepassRewardTypeId::Unknown);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Page reward with type Unknown not found"));
    EXPECT_EQ(none.skinTypeId, SkinTypeId::Unknown);
    EXPECT_EQ(none.storeProductTypeId, StoreProductTypeId::Unknown);
    EXPECT_EQ(none.pageIndex, 0);
}

TEST(SkinsBattlepassPages, APageWithAShortOrMissingColumnIsLeftOutSoIndicesStayInRange) {
    // The edits have to be on disk before the rig is built, because its constructor loads the
    // configs from this folder.
    config_test::DataCopy data;
    // Swimsuit (page 0's premium skin) loses its last level; Toxic's column goes.
    data.Edit("configs/skincolumns/SkinColumnSwimsuit.json",
              R"(,
    {
      "rewardType": 0,
      "amount": 2,
      "resourceConfig": "Resource SkinPuzzlePieceSwimsuit"
    }
  ])",
              "\n  ]");
    data.Edit("configs/AssetCollectionConfig.json", "\"Skin Column Toxic\",", "");
    engine::LogCapture log;
    SkinsPassRig rig(data.Root());
    rig.Hold("Mutagen", 1000000);
    EXPECT_EQ(rig.pages.GetTotalPageCount(), 2);
    // Pages 1 and 3 remain and close up to indices 0 and 1, so twenty levels end at index 19. The
    // log still names pages by their original positions, 0 and 2, and reports each once however
    // often the pages are read.
    EXPECT_EQ(rig.pages.GetPageInfo(0).pageType.freeSkinTypeId, SkinTypeId::Barbarian);
    EXPECT_EQ(rig.pages.GetPageInfo(1).pageType.freeSkinTypeId, SkinTypeId::Cyber);
    EXPECT_EQ(rig.pages.GetLastUnlockedLevelIndex(), 19);
    EXPECT_EQ(rig.pages.GetPageIndexWithSkin(SkinTypeId::Cowboy), -1);
    EXPECT_EQ(log.Count("Page 0 (skin Swimsuit) is left out"), 1);
    EXPECT_EQ(log.Count("Page 2 (skin Toxic) is left out"), 1);
    EXPECT_TRUE(rig.pages.GetPageInfo(5).levels.empty());
}

TEST(SkinsBattlepassPages, TheFirstPageWithWorkIsWhereTheDialogOpens) {
    SkinsPassRig rig;
    EXPECT_EQ(rig.pages.GetLastNotClaimedPageIndex(), 0);
    EXPECT_EQ(rig.pages.GetLastNotClaimedLevelIndex(0), 0);
    rig.Hold("Mutagen", 950);
    const SkinsBattlepassPageInfo first = rig.pages.GetPageInfo(0);
    // 950 opens the ten levels of page 0. Claiming free rewards 0 to 3 moves the first one left to
    // 4.
    for (int level = 0; level < 4; ++level) {
        ASSERT_EQ(
            rig.levels.TryClaim(first.levels[static_cast<std::size_t>(level)].freeLevelReward),
            SkinsBattlepassClaimResultTypeId::Success);
    }
    EXPECT_EQ(rig.pages.GetLastNotClaimedPageIndex(), 0);
    EXPECT_EQ(rig.pages.GetLastNotClaimedLevelIndex(0), 4);
    // Levels 0 to 3 are already claimed, so the result is ignored here; 4 to 9 are the new claims.
    for (const auto& level : first.levels) {
        rig.levels.TryClaim(level.freeLevelReward);
    }
    // Premium rewards locked behind the unbought outfit do not hold the dialog on page 0.
    EXPECT_EQ(rig.pages.GetLastNotClaimedPageIndex(), 1);
    // Page 1 was picked with nothing claimable on it, as its levels are still out of reach.
    EXPECT_FALSE(rig.pages.IsAnyRewardCanBeClaimed());
    // Owning the outfit makes page 0's premium rewards claimable, which pulls the dialog back to
    // its first level.
    rig.store.owned.insert(StoreProductTypeId::SkinsBattlepass_Outfit_01);
    EXPECT_TRUE(rig.pages.IsAnyRewardCanBeClaimed());
    EXPECT_EQ(rig.pages.GetLastNotClaimedPageIndex(), 0);
    EXPECT_EQ(rig.pages.GetLastNotClaimedLevelIndex(0), 0);
}

}  // namespace
}  // namespace game::skinspass_test
